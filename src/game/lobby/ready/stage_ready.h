#pragma once

#include <functional>

#include "game/lobby/ready/booster_dialog.h"
#include "game/screens/bases/screen_base.h"
#include "game/server/error_type.h"

namespace engine {
class Label;
}

namespace frizo {

class FriendsArea;

struct FrizoStageReadyControlOption : FrizoOutGameUIOptionBase {
    std::function<void()> StartEndCallback;  // Takes the place of the hand-off to the stage.
};

// The dialog before a stage: the player picks boosters, sees how friends did, and starts if there is a heart to spend.
class FrizoStageReady : public FrizoOutGameSubUIBase, public BoosterDialog {
  public:
    static void Describe(Schema<FrizoStageReady>& schema);

    eOutGameSubUIType GetUIType() const override { return eOutGameSubUIType_Ready; }
    void OnOpened(UIOption option) override;
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }
    void OnPlayReverseFinished();
    void OnClickStartBtn();
    void CheckRecommendItem() override;

    // The buttons of the two steps of the booster tutorial.
    void CloseTutorialPopup();
    void CloseFreeBossterTutorialPopup();

    void Awake() override;
    void Update() override;

  private:
    void OpenNormalStage();
    void OpenBossStage();
    void ShowStage(int stage);
    void HideTutorial();
    void ShowFreeBoosterTip();
    bool ShowLinkGift();
    void ShowLinkError(ErrorType type);
    void StartStage(std::function<void()> handOff);

    Handle<Label> titleLabel;
    Handle<Node> objHardLevel;
    Handle<Node> objBackRect;
    Handle<FriendsArea> friends;
    Handle<Node> objBackTuto;
    Handle<Node> objBackTutoFreeBooster;
    Handle<Node> objFreeItem;
    Handle<Animator> aniFreeItem;
    std::shared_ptr<const FrizoStageReadyControlOption> uidata;
    bool bIsTutoAni = false;  // The tutorial's animation is due, and holds the recommendation back.
    bool isStarting = false;
};

}  // namespace frizo
