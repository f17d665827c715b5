/*
 * Counts how often a lobby button wakes and activates while its node is switched off and on, and
 * checks that a feature's permission can keep the button hidden.
 */
#include "game/lobby/components/lobby_component_base.h"

#include "support/game_test.h"

namespace frizo {
namespace {

class CountingButton : public LobbyComponentBase {
  public:
    int wakes = 0;
    int activations = 0;

    void Awake() override { ++wakes; }

  protected:
    void OnActive() override { ++activations; }
};

using LobbyComponentBaseTest = GameTest;

TEST_F(LobbyComponentBaseTest, HidingAndShowingInOneFrameActivatesAgainButWakesOnce) {
    Node& button = Spawn("<node/>");
    const CountingButton& component = button.AddComponent<CountingButton>();
    button.SetActive(false);
    button.SetActive(true);
    runtime.Step();
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_EQ(component.wakes, 1);
    // One activation comes from being added to an active node and one from each of the two times
    // it is shown again.
    EXPECT_EQ(component.activations, 3);
}

TEST_F(LobbyComponentBaseTest, AButtonWhoseFeatureIsSwitchedOffHidesItself) {
    Spawn("<node><UserPermission/></node>");
    SceneInstance<UserPermission>()->SetPermissions({{"dailymission", "0"}});
    // Starts inactive so that the permission is set before the first activation reads it.
    Node& button = Spawn("<node active=\"false\"/>");
    CountingButton& component = button.AddComponent<CountingButton>();
    component.permission = UserPermission::Permission::DailyMission;
    button.SetActive(true);
    EXPECT_FALSE(button.IsActive());
    // The button hides before OnActive is reached, so the count stays at zero.
    EXPECT_EQ(component.activations, 0);
}

}  // namespace
}  // namespace frizo
