/*
 * Drives a vertical list nested in a horizontal pager with simulated touches, to check which of
 * the two takes a gesture and that buttons under a scrolling finger do not click. The fixture
 * records button clicks by row and page changes by number, and the tests compare both with exact
 * lists. Motion goes on after the release, so the tests step the runtime before they look at the
 * resting place.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "support/engine_test.h"
#include "support/touch.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Three pages side by side; the first holds a list of twenty buttons, 2000 long in a view of 400.
class ScrollViewTest : public EngineTest {
  protected:
    ScrollViewTest() {
        for (const Handle<Button>& button : root.GetComponentsInChildren<Button>()) {
            button->clicked.Add(nullptr, [this, button] { clicked.push_back(button->GetNode().SiblingIndex()); });
        }
        pager.pageChanged.Add(nullptr, [this](int page) { pages.push_back(page); });
        // One frame lets the table and the grid place their children before a test measures or
        // touches anything.
        runtime.Step();
    }

    // The distance from the start of the list: 0 with the first row at the top, 2000 - 400 = 1600
    // at the end.
    float Scrolled() const { return list.Offset() - list.Ends().min; }

    Node& root = Spawn(R"(<Panel name="Pager" clip="600 600"><ScrollView direction="Horizontal" paging="true"/>
        <Grid name="Pages" cell="600">
          <Panel name="List" clip="400 400"><ScrollView/>
            <Table name="Rows" columns="1">
              <for each="i" in="1..20"><Widget name="Row" size="300 100"><Button/></Widget></for>
            </Table>
          </Panel>
          <node name="Second"/><node name="Third"/>
        </Grid></Panel>)");
    ScrollView& pager = *root.GetComponent<ScrollView>();
    ScrollView& list = *root.Find("List")->GetComponent<ScrollView>();
    std::vector<int> clicked;
    std::vector<int> pages;
};

TEST_F(ScrollViewTest, ADragOnAButtonScrollsAndDoesNotClick) {
    // The view reaches from 200 down to -200 and rows are 100 high, so y 150 is the middle of the
    // first row.
    touch::Tap({0, 150});
    touch::Drag({0, -150}, {20, 150});
    runtime.StepFor(1);
    EXPECT_NEAR(Scrolled(), 300, 1);
    // After scrolling by 300, row 3 lies where row 0 was. The next tap, at 250, is outside the
    // clip and must not reach a row that is scrolled out of sight.
    touch::Tap({0, 150});
    touch::Tap({0, 250});
    EXPECT_THAT(clicked, ElementsAre(0, 3));
    EXPECT_THAT(pages, ElementsAre());
}

TEST_F(ScrollViewTest, AFlickGlidesUntilATouchCatchesIt) {
    int stops = 0;
    list.stopped.Add(nullptr, [&] { ++stops; });
    // The rows are 300 wide and end at x 150, so this starts beside the buttons, yet still inside
    // the view.
    touch::Flick({180, 0}, {180, 150});
    runtime.StepFor(0.2f);
    touch::Tap({0, 0});
    const float caught = Scrolled();
    runtime.StepFor(1);
    // The finger itself moved only 150, so the rest of the way is the glide.
    EXPECT_GT(caught, 300);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_EQ(stops, 1);
    EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(ScrollViewTest, ItResistsBeyondAnEndAndSpringsBack) {
    touch::Drag({0, 150}, {0, -150});
    // The finger pulls 300 past the start, but the list follows only by between 50 and 150.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    runtime.StepFor(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    list.SetFraction(1);
    EXPECT_NEAR(Scrolled(), 1600, 0.01);
    // Removes rows while the list stands at its end, which leaves 200 units of content in a view
    // of 400. The list must then settle with its first row at the top, at y 150.
    while (list.Content().ChildCount() > 2) {
        list.Content().Child(0).Destroy();
        runtime.Step();
    }
    runtime.StepFor(1.5f);
    EXPECT_NEAR(list.Content().Child(0).WorldPosition().y * kLayoutUnitsPerWorldUnit, 150, 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEnds) {
    Input::QueueWheel(3);
    Input::QueueWheel(-2);
    runtime.StepFor(1);
    EXPECT_NEAR(Scrolled(), 240, 0.01);
}

TEST_F(ScrollViewTest, ASidewaysSwipeOnTheListTurnsThePage) {
    // A slow drag over 200 of the page's 600 falls back. The flick below covers only 100 but turns
    // the page by its speed.
    touch::Drag({100, 0}, {-100, 10});
    runtime.StepFor(1);
    EXPECT_THAT(pages, ElementsAre());

    touch::Flick({100, 0}, {0, 10});
    runtime.StepFor(1);
    EXPECT_NEAR(root.Find("Second")->WorldPosition().x, 0, 1e-4);
    // The 10 units upward in the swipes belong to the pager's gesture and must not scroll the
    // list.
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    // Page 9 does not exist, so the pager goes to the last one, number 2. The flick after it has
    // no page to turn to and reports none.
    pager.SpringToPage(9);
    runtime.StepFor(1);
    touch::Flick({100, 0}, {0, 0});
    runtime.StepFor(1);
    EXPECT_NEAR(root.Find("Third")->WorldPosition().x, 0, 1e-4);
    EXPECT_THAT(pages, ElementsAre(1, 2));
    EXPECT_THAT(clicked, ElementsAre());
}

// What comes up over the finger takes its touch away: a page half turned goes back, and the release clicks nothing.
TEST_F(ScrollViewTest, ATouchTakenAwayMidwayPutsThePageBack) {
    touch::Press({200, 0});
    // 350 units are more than half a page, and still the page has to go back once the touch is
    // cancelled.
    touch::MoveTo({-150, 0}, 5);
    EXPECT_TRUE(pager.IsDragging());
    Input::CancelTouch();
    // Moves and the release of a cancelled touch must not take the drag up again.
    touch::MoveTo({-250, 0}, 5);
    touch::Release();
    runtime.StepFor(1);
    EXPECT_NEAR(root.Find("List")->WorldPosition().x, 0, 1e-4);
    EXPECT_THAT(pages, ElementsAre());

    touch::Press({0, 150});
    Input::CancelTouch();
    touch::Release();
    EXPECT_THAT(clicked, ElementsAre());
}

}  // namespace
}  // namespace engine
