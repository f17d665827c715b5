/*
 * Builds the plan of a stage from rows of symbols or from stage source, then installs it and plays
 * it through the stage player. Lay and LaySource replace the whole plan, so single cells, blocks
 * and goals have to be changed after them and before Install or Play.
 */
#include "support/stage_test.h"

#include "bake/stages/stage_source.h"
#include "drive/stage_source.h"

namespace frizo {
namespace {

// The position in each string is added to the first enum value, so the order must match the enum:
// G is at 3 and becomes eBlockType_RED + 3.
constexpr std::string_view kColours = "ROYGBP";
constexpr std::string_view kSpecials = "|-*@";

}  // namespace

void StageTest::Lay(std::initializer_list<std::string_view> rows) {
    plan = {};
    plan.stageInfo.turn = 20;
    plan.stageInfo.startFillBlock = false;
    plan.stageInfo.nStarGetScore = {1000, 5000, 20000};
    plan.stageInfo.createMatchBlockInfo.Default();
    int y = 0;
    for (const std::string_view row : rows) {
        ++y;
        for (int x = 1; x <= std::ssize(row); ++x) {
            // Only a space makes a hole. A '.' keeps its base cell and merely gets no block.
            PlannedCell({x, y}).type = row[x - 1] == ' ' ? eCellType_EMPTY : eCellType_BASE;
            Plan({x, y}, row[x - 1]);
        }
    }
}

void StageTest::LaySource(std::string_view source) {
    std::vector<bake::Line> lines{{"stage 1", "test"}};
    for (const std::string& line : Split(source, ';')) {
        lines.push_back({Trim(line), "test"});
    }
    plan = bake::CompileStage(lines, bake::StageRules::Waived).file;
}

void StageTest::LayFullBoard() {
    constexpr auto kOdd = "YBYBYBYBY";
    constexpr auto kEven = "BYBYBYBYB";
    // The last row would start with Y and B in the pattern; two O blocks there make the one group.
    Lay({kOdd, kEven, kOdd, kEven, kOdd, kEven, kOdd, kEven, "OOYBYBYBY"});
    for (int x = 1; x <= 9; ++x) {
        // Lay makes these base cells, so they become spawn cells only afterwards.
        PlannedCell({x, 1}).type = eCellType_CREATE;
    }
}

void StageTest::Plan(Point at, char symbol) {
    // The block is cleared first, so a symbol that matches no branch leaves the cell empty.
    FrizoBlockInfo& block = PlannedBlock(at) = {};
    if (const size_t colour = kColours.find(static_cast<char>(std::toupper(symbol))); colour != kColours.npos) {
        block = FrizoBlockInfo(static_cast<eBlockType>(eBlockType_RED + colour));
        PlannedCell(at).subType = std::islower(symbol) ? eSubCellType_JAIL : eSubCellType_None;
    } else if (const size_t special = kSpecials.find(symbol); special != kSpecials.npos) {
        block = FrizoBlockInfo(eBlockType_RED);
        block.special = static_cast<eSpecial>(eSpecial_VERTICAL + special);
    } else if (symbol == '#') {
        block = FrizoBlockInfo(eBlockType_LAYERBOX);
        block.bIsGravity = false;
    }
}

void StageTest::PlanGoal(eBlockType type, int count) {
    plan.stageInfo.missionInfo.lBlockData.emplace_back(FrizoBlockInfo(type), count);
}

void StageTest::Install(int number) {
    const FrizoMissionInfo& goals = plan.stageInfo.missionInfo;
    // The added goal stays in the plan, so installing again does not add a second one.
    if (goals.lBlockData.empty() && goals.lCellData.empty()) {
        PlanGoal(eBlockType_PURPLE, 999);
    }
    drive::UseStage(plan, number);
}

void StageTest::Play(int number) {
    Install(number);
    player.Open(number);
}

void StageTest::Move(Point at) {
    player.Tap(at);
    player.Settle();
}

FrizoBlockInfo StageTest::Block(Point at) {
    // A cell without a block has a null link.
    return Cell(at).linkBlock ? Cell(at).linkBlock->blockInfo : FrizoBlockInfo();
}

}  // namespace frizo
