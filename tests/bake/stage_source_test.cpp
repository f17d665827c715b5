#include "bake/stages/stage_source.h"

#include <gmock/gmock.h>

#include "engine/content/markup.h"
#include "engine/text/strings.h"

namespace bake {
namespace {

using namespace frizo;

// The heading is line 1.
StageFile Compile(std::string_view source) {
    std::vector<Line> lines{{"stage 1", "s.txt:1"}};
    for (const std::string& text : engine::Split(source, "; ")) {
        // The size is read before the push: with only the heading in the list, the first piece
        // gets s.txt:2.
        lines.push_back({text, "s.txt:" + std::to_string(lines.size() + 1)});
    }
    return CompileStage(lines).file;
}

TEST(StageSource, AStageThatBreaksARuleIsRefusedAtItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {": . . . . . . . . . .; goals red 1", ":2: a grid has at most 9"},
        {": . .; : .; goals red 1", ":3: this row has 1 cells"},
        {": . ?; goals red 1", ":2: the legend has no symbol '?'"},
        {": . .", ":1: a stage has one to four goals"},
        {": . x; goals red 1, blue 1, green 1, yellow 1, box", ":3: a stage has one to four goals"},
        {": xR xB; goals red box, blue box", ":3: two goals are of one kind"},
        {": . x; goals box 2", ":3: a goal asks for 2"},
        {": . .; goals purple 5", ":3: a goal asks for 5"},
        {": . .; goals doll", ":3: a goal names something that is not on the board"},
        {"h = pigeon; : . h; goals pigeon", ":4: this goal needs a number"},
        {": . .; goals red 1; spawn 1,0 R", ":4: expected a cell from 1,1 to 9,9"},
        {": . .; goals red 1; stars 5 5 6", ":4: expected a number from 6"},
        {": . .; goals red 1; colours", ":4: the line ends too early"},
        {": . .; goals red 1; colours R0", ":4: a colour table lists R O Y G B P"},
        {"X = box falls; : . X; goals box", ":3: eBlockType_LAYERBOX is fixed"},
        {": . x5; goals box", ":2: eBlockType_LAYERBOX has 1 to 4"},
        {": . .; : . .; portal 1,1 2,1; goals red 1", ":4: the portal entry (1, 1) needs a hole"},
        {": . .; : . .; portal 1,2 1,1; goals red 1", ":1: blocks would fall through"},
        {"q = pea; : . q; goals red 1", ":1: pea cans need a pea goal"},
        {"S = soda_bottle red; : S +; goals red 1", ":3: a soda bottle needs a direction"},
        {"K = cake; : K +; : + .; goals cake", ":3: the large object at (1, 1) needs a \"+\" at (2, 2)"},
        {": . .; : . .; ice 1,1-2,3 red 5; goals red 1", ":4: the wall covers (1, 3)"},
        {": . .; goals red 1; step Key", ":4: a step needs"},
        {": R x; goals box; step Key hammer tap 2,1", ":1: the finger of Key is not on a colour block"},
        {": .; : .; : .; : .; : .; : .; : .; : .; : .; : .; goals red 1", ":11: a grid has at most 9"},
        {": xR xB; goals red box", ":3: a goal has the one colour of its obstacles"},
        {": bR bR; goals mixed ball", ":3: a goal has the one colour of its obstacles"},
        {": d .; : . !; goals doll", ":1: what starts at (1, 1) never comes to an exit"},
        {"S = soda_bottle red left; : S + .; colours Y B; goals soda_bottle", ":1: no block ever spawns that fills"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { Compile(broken.first); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("s.txt" + broken.second)));
    }
}

TEST(StageSource, SpawnCellsExitsAndGoalCountsFollowFromTheGrid) {
    // Points are column first, then row, both from 1. The portal's entry (4, 2) has the hole (4,
    // 3) below it, and its exit (1, 2) has the hole (1, 1) above it.
    const StageFile stage =
        Compile("H = billboard; : _ ~ . .; : . d H2 .; : . . H _; portal 4,2 1,2; goals billboard, doll");
    const auto typeAt = [&](Point at) { return stage.stageDisposeInfos[at].frizoCellInfo.type; };
    EXPECT_EQ(typeAt({1, 2}), eCellType_WARPOUT);
    // Both this cell and (3, 1) are in the top row, but "~" keeps this one from spawning blocks,
    // while "." lets the other do so.
    EXPECT_EQ(typeAt({2, 1}), eCellType_BASE);
    EXPECT_EQ(typeAt({3, 1}), eCellType_CREATE);
    // The doll starts at (2, 2), so the lowest cell of its column becomes its exit.
    EXPECT_EQ(typeAt({2, 3}), eCellType_OUT);
    // The billboard goal gives no number, so it is counted from the grid: 2 for H2 and 1 for H.
    EXPECT_EQ(stage.stageInfo.missionInfo.lBlockData.at(0).count, 3);
}

TEST(StageSource, TutorialStepsGetGroupsOfTheirOwn) {
    const auto steps =
        Compile(": R R R; goals red 3; step A bottom 1,1-3,1 tap 2,1; step B result").stageInfo.lTutorialInfo;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_NE(steps[0].nGroupIndex, steps[1].nGroupIndex);
    // The range 1,1-3,1 covers three cells, and the tap marks just the middle one to be touched.
    EXPECT_EQ(steps[0].dHighlightCellInfo.size(), 3u);
    EXPECT_TRUE(steps[0].dHighlightCellInfo.at("FrizoHighlightCell_0(2,1)").bIsTouch);
    // A step can have its highlight on without naming a cell.
    EXPECT_TRUE(steps[1].bIsHightCell && steps[1].dHighlightCellInfo.empty());
}

}  // namespace
}  // namespace bake
