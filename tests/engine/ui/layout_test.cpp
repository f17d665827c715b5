/*
 * Checks where grids, tables and anchors put and size their children. Each test spawns a scene,
 * lets a frame run or calls Reposition, and compares local positions with sums that can be done by
 * hand.
 */
#include "engine/ui/layout.h"

#include "engine/draw/panel.h"
#include "engine/draw/screen.h"
#include "engine/input/collider.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, AGridCentresAShortRowAndClosesGaps) {
    // The hidden B takes no cell, so A and C fill the first row and D is centred alone in the
    // second. Without A, C and D share a single row, which is centred on 0.
    Node& grid = Spawn(R"(<Grid name="Grid" columns="2" cell="100 50">
        <node name="A"/><node name="B" active="false"/><node name="C"/><node name="D"/></Grid>)");
    runtime.Step();
    EXPECT_EQ(grid.Find("C")->position, Vec2(50, 25));
    EXPECT_EQ(grid.Find("D")->position, Vec2(0, -25));
    grid.Find("A")->SetActive(false);
    runtime.Step();
    EXPECT_EQ(grid.Find("C")->position, Vec2(-50, 0));
}

TEST_F(LayoutTest, ATableMeasuresItsChildrenAfterTheirOwnLayout) {
    // The inner grid must be laid out first, as its two cells make it 80 high; unplaced, X and Y
    // would lie on each other. B then starts at -80 - 10 = -90 and is 30 * 2 = 60 high, so its
    // bottom left corner is at -150.
    Node& table = Spawn(R"(<Table name="Table" columns="1" pivot="TopLeft" spacing="10">
        <Grid name="A" columns="1" cell="40"><Widget name="X" size="40"/><Widget name="Y" size="40"/></Grid>
        <Widget name="B" size="100 30" pivot="BottomLeft" scale="2"/></Table>)");
    table.GetComponent<Table>()->Reposition();
    EXPECT_EQ(table.Find("A")->position, Vec2(20, -40));
    EXPECT_EQ(table.Find("B")->position, Vec2(0, -150));
}

TEST_F(LayoutTest, AnchorsFitATallScreenWithANotchWhereverTheirParentIs) {
    // The layout is 720 wide, so 1080 pixels give 1.5 per unit and a height of 1600. The notch
    // takes 90 pixels, or 60 units.
    Install<Screen>(std::make_unique<Screen>(Vec2(1080, 2400), Rect{{0, 0}, {1080, 2310}}));
    Node& page = Spawn(R"(<node pos="720 0" scale="0.1">
        <Anchor name="Bar" pos="30 0" side="Top" offset="0 -50" safeArea="true"/>
        <Panel name="List" clip="600 100"><Anchor stretch="Height" top="300" bottom="100"/></Panel>
        <Collider name="Blocker"><Anchor stretch="Both"/></Collider>
        <Widget name="Sky" size="720 1280"><Anchor cover="true"/></Widget></node>)");
    // Half the height less the notch and the offset: 800 - 60 - 50 = 690. The page's own shift and
    // scale do not enter into it.
    EXPECT_NEAR(Distance(page.Find("Bar")->position, {30, 690}), 0, 0.01);
    // The margins leave 1600 - 300 - 100 = 1200, with the centre at (100 - 300) / 2 = -100.
    EXPECT_NEAR(Distance(page.Find("List")->position, {0, -100}), 0, 0.01);
    EXPECT_NEAR(Distance(*page.Find("List")->GetComponent<Panel>()->clip, {600, 1200}), 0, 0.01);
    EXPECT_NEAR(Distance(page.Find("Blocker")->GetComponent<Collider>()->Box().Size(), {720, 1600}), 0, 0.01);
    // To cover the screen the larger ratio wins: 1600 / 1280 = 1.25 against 720 / 720 = 1.
    EXPECT_FLOAT_EQ(page.Find("Sky")->scale.y, 1.25f);
}

}  // namespace
}  // namespace engine
