/*
 * Checks the path of a touch from the queue to whatever it lands on. Input gives out queued
 * presses, releases and back keys over successive frames, and the raycasts choose the collider
 * under a point by draw order, panels and group. FindControls and ReachableControls use the same
 * rules to tell where a button can be touched. The last test joins both halves and follows the
 * touches that are held back after a popup closes. Raycasts and queued taps take world units,
 * while markup and touch::Tap use layout units.
 */
#include "engine/input/input.h"

#include "engine/draw/panel.h"
#include "engine/input/controls.h"
#include "engine/input/raycast.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"
#include "support/touch.h"

namespace engine {
namespace {

class InputTest : public EngineTest {
  protected:
    // Names the node of the topmost UI collider at a point in layout units, or gives an empty
    // string when nothing is hit.
    static std::string HitAt(Vec2 at) {
        const Handle<Collider> hit = RaycastUi(at / kLayoutUnitsPerWorldUnit);
        return hit ? hit->GetNode().Name() : "";
    }
};

TEST_F(InputTest, EachPressReleaseAndBackKeyGetsAFrameOfItsOwn) {
    Input::QueueTap({0.5f, 0});
    Input::QueueTap({0, 0.5f});
    Input::QueueBack();
    Input::QueueBack();
    std::string seen;
    for (int frame = 0; frame < 7; ++frame) {
        runtime.Step();
        // Two taps and two back keys need 2 * 2 + 2 = 6 frames; the seventh shows that nothing is
        // left in the queue.
        seen += Input::PointerDown() ? 'd' : Input::PointerUp() ? 'u' : Input::BackDown() ? 'b' : '-';
        EXPECT_EQ(Input::PointerHeld(), Input::PointerDown());
        if (frame == 1) {
            // The pointer keeps its place in the frame of the release. Half a world unit is 320
            // layout units, and the centre of the screen lies at 360.
            EXPECT_NEAR(Input::PointerPixel().x, 680, 0.01);
        }
    }
    EXPECT_EQ(seen, "dudubb-");
}

TEST_F(InputTest, TouchesFollowTheDrawOrderAndThePanels) {
    Node& root = Spawn(R"(<node>
        <Panel name="Popup" layer="Popup" clip="100 100"><Collider name="Clipped" size="400"/></Panel>
        <Panel name="Ui" layer="UI">
          <Widget name="Deep" pos="150 0" size="40" depth="3"><Collider/></Widget>
          <Widget name="Back" size="400"><Collider/></Widget>
          <Collider name="Flat" scale="0" size="900"/>
        </Panel></node>)");
    EXPECT_EQ(HitAt({0, 0}), "Clipped");
    // The clip ends at 50, so the popup's collider does not take this touch although it is 400
    // wide.
    EXPECT_EQ(HitAt({100, 0}), "Back");
    EXPECT_EQ(HitAt({150, 0}), "Deep");
    // Flat would reach out to 450, but a scale of 0 leaves it nothing to hit.
    EXPECT_EQ(HitAt({300, 0}), "");

    // A panel that cannot be seen takes no touches.
    root.Find("Popup")->GetComponent<Panel>()->alpha = 0;
    EXPECT_EQ(HitAt({0, 0}), "Back");
    root.Find("Back")->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(HitAt({0, 0}), "");
}

TEST_F(InputTest, OtherGroupsAreNotUiAndGiveTheNearestCentreFirst) {
    Spawn(R"(<node><Collider name="A" size="80" group="Cell"/>
                   <Collider name="B" pos="76 0" size="80" group="Cell"/></node>)");
    touch::Tap({39, 0});
    EXPECT_FALSE(Input::IsPointerOverUi());
    EXPECT_EQ(RaycastAll(Input::PointerWorld(), "Cell").size(), 2u);
    // Both contain x = 39, which is 39 from the centre of A and 37 from that of B.
    EXPECT_EQ(Raycast(Input::PointerWorld(), "Cell")->GetNode().Name(), "B");
}

TEST_F(InputTest, ControlsTellWhereToTouchThemOrWhatCoversThem) {
    Spawn(R"(<node>
        <Widget name="Half" size="200"><Button/></Widget>
        <Widget name="Hidden" size="40"><Button/></Widget>
        <Widget name="Away" pos="900 0" size="40"><Button/></Widget>
        <Widget name="Grey" pos="0 300" size="40"><Button interactable="false"/></Widget>
        <Collider name="Cover" size="120"/></node>)");
    const std::vector<Control> controls = FindControls();
    // Grey is not interactable and is left out altogether. The cover reaches 60 from the centre:
    // Half reaches 100 and keeps a free rim, Hidden lies wholly beneath it, and Away is off the
    // screen, so it has neither a point nor a cover.
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(RaycastUi(controls[0].point.value())->GetNode().Name(), "Half");
    EXPECT_EQ(controls[1].cover->Name(), "Cover");
    EXPECT_FALSE(controls[2].point || controls[2].cover);
    EXPECT_EQ(ReachableControls().size(), 1u);
}

// The second tap of a double tap on a popup's cross falls on the closing popup: neither the button it uncovered nor the
// game hears of it. A tap that leaves its button standing lets the next one through, and so does the popup once gone.
TEST_F(InputTest, ATapThatClosesWhatItHitKeepsTheNextTouchFromWhatLayBeneath) {
    Node& root = Spawn(R"(<node>
        <Panel name="Below" layer="UI"><Widget name="Magic" size="200"><Button/></Widget></Panel>
        <Panel name="Popup" layer="Popup"><Widget name="Cross" size="100"><Button/></Widget></Panel></node>)");
    int magic = 0;
    root.Find("Below/Magic")->GetComponent<Button>()->clicked.Add(nullptr, [&magic] { ++magic; });
    Node& popup = *root.Find("Popup");
    popup.Find("Cross")->GetComponent<Button>()->clicked.Add(nullptr, [&popup] { popup.SetActive(false); });

    touch::Tap({0, 0});
    runtime.StepFor(0.1f);
    EXPECT_TRUE(Input::AreTouchesHeld());
    touch::Press({0, 0});
    // The whole touch is swallowed, press and release alike; a release let through on its own
    // would reach the game without its press.
    EXPECT_FALSE(Input::PointerDown() || Input::PointerHeld());
    touch::Release();
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(magic, 0);

    // The hold has run out by now, 0.4 seconds after the tap that closed the popup.
    runtime.StepFor(0.3f);
    for (int tap = 0; tap < 2; ++tap) {
        touch::Tap({0, 0});
        EXPECT_TRUE(Input::PointerUp());
    }
    EXPECT_EQ(magic, 2);
}

}  // namespace
}  // namespace engine
