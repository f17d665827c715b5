/*
 * Checks how a stage's text is read and what a board makes of it. FileOf builds a file with
 * enciphered settings and cells, and CellsEndingIn supplies a grid in which a single cell can
 * carry data. Two tests hand such text to StageFile::Read, for its defaults and for its refusals.
 * Two more look at how colours are drawn by weight and how an opening board is filled, and the
 * last one reads the stages in three bundles.
 */
#include <gmock/gmock.h>

#include "bake/stages/stage_source.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/util.h"
#include "game/stage/board/board_test.h"

namespace frizo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using StageFiles = BoardTest;

std::string FileOf(std::string_view settings, std::string_view cells) {
    return "header\r\n" + Util::Encrypt(settings, VALUE::SECRET_KEY) + "\r" + Util::Encrypt(cells, VALUE::SECRET_KEY) +
           "\nmore";
}

// 121 cells, of which the last, at 10,10, is that one.
std::string CellsEndingIn(std::string_view last) {
    // Every # turns into an empty cell with its comma, so 120 of them stand before the last cell
    // and no comma is left over at the end.
    return "[" + ReplaceAll(std::string(120, '#'), "#", "{},") + std::string(last) + "]";
}

constexpr std::string_view kRealCell =
    R"({"frizoCellInfo":{"type":1,"FrizoLinkCell":{"linkType":1}},"blockInfo":{"type":17}})";

// The real cell asks for linkType 1 and must still read back as none. It names no nHP, so the 1
// expected below is a default, as are the 60 turns.
TEST_F(StageFiles, AbsentKeysKeepTheirDefaultsAndLinksAreDropped) {
    const StageFile file = StageFile::Read("a.txt", FileOf("{}", CellsEndingIn(kRealCell)));
    EXPECT_EQ(file.stageInfo.turn, 60);
    EXPECT_TRUE(file.stageInfo.createMatchBlockInfo.blockDataList.empty());
    const FrizoStageDisposeInfo& last = file.stageDisposeInfos[{10, 10}];
    EXPECT_EQ(last.blockInfo.nHP, 1);
    EXPECT_EQ(last.frizoCellInfo.FrizoLinkCell.linkType, eLinkType_None);
}

TEST_F(StageFiles, ABrokenFileIsRefusedByNameAndReason) {
    const std::string cells = CellsEndingIn(kRealCell);
    // The cases fail at later and later points: a missing line, text that does not decipher, JSON
    // that breaks off, 1 cell in place of 121, and then values that parse but make no valid stage.
    // The large block starts in the last cell, at (10, 10), so the rest of it would lie off the
    // grid.
    const std::pair<std::string, std::string> cases[] = {
        {"header", "line 2 is missing"},
        {"header\nnot base 64\n", "line 2 does not decipher"},
        {FileOf("{}", "[{"), "line 3 does not parse"},
        {FileOf("{}", "[{}]"), "1 cells"},
        {FileOf("{}", CellsEndingIn("{}")), "no real cell"},
        {FileOf("{}", CellsEndingIn(R"({"frizoCellInfo":{"type":1},"blockInfo":{"type":34,"bIsLargeStart":true}})")),
         "off the grid"},
        {FileOf("{}", CellsEndingIn(R"({"frizoCellInfo":{"type":1},"blockInfo":{"type":3,"special":7}})")),
         "at (10, 10) is of no known kind"},
        {FileOf("{}", CellsEndingIn(R"({"frizoCellInfo":{"type":6}})")), "at (10, 10) is of no known kind"},
        {FileOf(R"({"lWallInfo":[{"eType":3,"pCoord":{"x":0,"y":5}}]})", cells), "wall at (0, 5)"},
        {FileOf(R"({"lWallInfo":[{"eType":2,"nHP":4,"pCoord":{"x":1,"y":8}}]})", cells), "wall at (1, 8)"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { StageFile::Read("a.txt", broken.first); },
                    ThrowsMessage<StageFileError>(AllOf(HasSubstr("a.txt"), HasSubstr(broken.second))));
    }
}

TEST_F(StageFiles, ColoursAreDrawnByWeight) {
    // The weights add up to 4, so green is due 3 of 4 draws, or 750 of 1000. The standard
    // deviation is about 14, which puts the margin of 60 more than four of them away. Yellow
    // weighs 0 and must not turn up, hence two colours in the map.
    const CreateMatchBlockInfo table{{{eBlockType_YELLOW, 0}, {eBlockType_GREEN, 3}, {eBlockType_BLUE, 1}}};
    std::map<eBlockType, int> drawn;
    for (int draw = 0; draw < 1000; ++draw) {
        ++drawn[table.GetBlockType()];
    }
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[eBlockType_GREEN], 750, 60);
    EXPECT_EQ(CreateMatchBlockInfo().GetBlockType(), eBlockType_RED);
}

TEST_F(StageFiles, TheFillRepeatsUntilThereIsAMoveAndCentresTheBoard) {
    // With six colours a single random fill would seldom give the two cells the same one, so a
    // match in three openings running shows that the fill is repeated until a move exists.
    LaySource("colours R O Y G B P; : . .");
    for (int opening = 0; opening < 3; ++opening) {
        Play();
        EXPECT_EQ(Block({1, 1}).type, Block({2, 1}).type);
    }
    EXPECT_EQ(Cell({1, 1}).Position(), Vec2(-38, 0));
}

TEST_F(StageFiles, EveryShippedStageIsReadAndItsTutorialHasItsTexts) {
    for (const std::string_view name : {"frizostage", "bossstage", "checkmate"}) {
        const Bundle bundle = Bundle::Open(name).value();
        for (const std::string& asset : bundle.AssetNames()) {
            // BlockState.txt lies among the stages but is not read as one, so it counts as having
            // no tutorial steps.
            const auto steps = asset == "BlockState.txt"
                                   ? std::vector<FrizoNewTutorialInfo>()
                                   : StageFile::Read(asset, *bundle.Read(asset)).stageInfo.lTutorialInfo;
            for (const FrizoNewTutorialInfo& step : steps) {
                EXPECT_NE(Localized(Tutorial, step.strMSG), "") << asset << " " << step.strMSG;
            }
        }
    }
}

}  // namespace
}  // namespace frizo
