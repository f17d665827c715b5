/*
 * Turns the goals of a drafted stage into the game's mission data and refuses a stage that breaks
 * the rules for winning it. AddGoals works out what the board can supply for each goal and stores
 * the count that the player must reach; CheckStage then tests the finished draft. AddGoals has to
 * run first, once the grid, the settings and the spawn cells are in place, because CheckStage
 * looks up the mission data it fills. The draft is the state they share, and the checks change
 * nothing in it. The first mistake ends the work through Fail, on the line to blame.
 */
#include <fmt/format.h>

#include <set>

#include "bake/stages/kinds.h"
#include "bake/stages/stage_draft.h"

namespace bake {
namespace {

using namespace frizo;

constexpr size_t kMaxGoals = 4;
constexpr int kPeasInCan = 3;
constexpr int kCakeSlices = 4;

// What a goal could get from a stage: so much from what starts on the board, and perhaps any amount more.
struct Supply {
    int onBoard = 0;
    bool isEndless = false;
    bool goalGrows = false;  // The game raises the goal itself, so it may start at 0.
};

// How much one block adds to a goal of its own type. A billboard with an nHP of 3 counts three
// times, a plain block once and a block with a special not at all. Pigeons and berry bushes give 0
// because SupplyOf treats them as endless instead.
int YieldOf(const FrizoBlockInfo& block) {
    switch (block.type) {
        case eBlockType_CHOCOLATE:
        case eBlockType_BOWLINGPIN:
        case eBlockType_BILLBOARD:
            return block.nHP;
        case eBlockType_PEA:
            return kPeasInCan;
        case eBlockType_CAKE:
            return kCakeSlices;
        case eBlockType_PIGEON:
        case eBlockType_BERRYBUSH:
            return 0;
        default:
            return block.special == eSpecial_NONE;
    }
}

bool Draws(const CreateMatchBlockInfo& table, eBlockType colour) {
    return std::ranges::count(table.blockDataList, colour, &CreateMatchBlockInfo::BlockData::type) > 0;
}

// A CREATE cell draws from its own table if bIndependent is set and from the stage's table
// otherwise. Without a CREATE cell nothing spawns, whatever the stage's table lists.
bool Spawns(const StageDraft& stage, eBlockType colour) {
    return std::ranges::any_of(stage.file.stageDisposeInfos.values, [&](const FrizoStageDisposeInfo& place) {
        const FrizoCellInfo& cell = place.frizoCellInfo;
        return cell.type == eCellType_CREATE &&
               Draws(cell.bIndependent ? cell.createMatchBlockInfo : stage.file.stageInfo.createMatchBlockInfo, colour);
    });
}

Supply SupplyOf(const StageDraft& stage, eBlockType type) {
    // Pairs of what a goal names and the block that hands it out. One claw crane on the board is
    // enough to make a doll goal endless; a pigeon or a berry bush is its own maker.
    constexpr std::pair<eBlockType, eBlockType> kMakers[] = {{eBlockType_BALL, eBlockType_BALL_BASKET},
                                                             {eBlockType_DOLL, eBlockType_CLAWCRANE},
                                                             {eBlockType_PIGEON, eBlockType_PIGEON},
                                                             {eBlockType_BERRYBUSH, eBlockType_BERRYBUSH}};
    Supply supply;
    // These blocks add nothing to onBoard, however many there are, so a goal that names one and
    // gives no number fails in CountOf.
    const bool isMaker =
        type == eBlockType_BALL_BASKET || type == eBlockType_CLAWCRANE || type == eBlockType_BUBBLE_GUN;
    for (const FrizoStageDisposeInfo& place : stage.file.stageDisposeInfos.values) {
        supply.onBoard += place.blockInfo.type == type && !isMaker ? YieldOf(place.blockInfo) : 0;
    }
    supply.isEndless = Spawns(stage, type) || std::ranges::any_of(kMakers, [&](const auto& maker) {
                           return maker.first == type && stage.Count(maker.second) > 0;
                       });
    supply.goalGrows = type == eBlockType_TOXIC_SLIME && stage.file.stageInfo.bIsBoss;
    return supply;
}

Supply SupplyOf(const StageDraft& stage, eSubCellType front) {
    const auto frontOf = [](const FrizoStageDisposeInfo& place) { return place.frizoCellInfo.subType; };
    const bool isBubble = front == eSubCellType_BUBBLE;
    // The values follow the order of Supply's fields. Bubbles are endless if there is a gun and
    // their goal grows if there is a crab; other fronts are limited to the cells that start with
    // them.
    return {static_cast<int>(std::ranges::count(stage.file.stageDisposeInfos.values, front, frontOf)),
            isBubble && stage.Count(eBlockType_BUBBLE_GUN) > 0, isBubble && stage.Count(eBlockType_CRAB) > 0};
}

// A goal without a number asks for all that starts on the board: with two pea cans that is 2 * 3 =
// 6. The least count is 1, or 0 if the game raises the goal itself.
int CountOf(const StageDraft& stage, const StageDraft::Goal& goal, Supply supply) {
    const int count = goal.what.number.value_or(supply.onBoard);
    if (count < (supply.goalGrows ? 0 : 1)) {
        goal.line.Fail(supply.isEndless ? "this goal needs a number"
                                        : "a goal names something that is not on the board");
    }
    // Only the upper limit is waived for test boards. With two pea cans a goal of 7 fails here
    // under Enforced, while an endless supply has no limit.
    if (stage.rules == StageRules::Enforced && count > supply.onBoard && !supply.isEndless) {
        goal.line.Fail(fmt::format("a goal asks for {}, but the board yields only {}", count, supply.onBoard));
    }
    return count;
}

bool HasGoal(const StageDraft& stage, eBlockType type) {
    return std::ranges::any_of(stage.file.stageInfo.missionInfo.lBlockData,
                               [type](const auto& goal) { return goal.Info.type == type; });
}

// The icon of such a goal shows its colour, yet the goal counts every colour.
void CheckGoalColour(const StageDraft& stage, const StageDraft::Goal& goal) {
    const eBlockType type = goal.what.BlockType();
    if (type != eBlockType_COLOR_BALL && type != eBlockType_COLOR_BOX && type != eBlockType_COLORBULB) {
        return;
    }
    std::set<eColorType> colours;
    for (const FrizoStageDisposeInfo& place : stage.file.stageDisposeInfos.values) {
        if (place.blockInfo.type == type) {
            colours.insert(place.blockInfo.colorType);
        }
    }
    // Anything but exactly one colour gives NONE, also when no such obstacle is on the board. A
    // goal that lists no colour at all fails too, as the count below is then 0.
    const eColorType shown = colours.size() == 1 ? *colours.begin() : eColorType_NONE;
    if (!std::ranges::count(goal.what.colours, shown)) {
        goal.line.Fail("a goal has the one colour of its obstacles, or is \"mixed\" if they have several");
    }
}

// Where a block that leaves the cell downwards comes to a portal, if it does.
std::optional<Point> NextPortalEntry(StageDraft& stage, Point at) {
    for (; at.IsOnBoard(); ++at.y) {
        if (stage.Cell(at).type == eCellType_WARPIN) {
            return at;
        }
    }
    return std::nullopt;
}

// Needs a WARPOUT cell of the entry's group, since the result of the search is used untested.
// ReadPortal keeps this true by writing both ends of a pair with one group number.
Point PortalExit(StageDraft& stage, Point entry) {
    return *std::ranges::find_if(kAllPoints, [&](Point at) {
        return stage.Cell(at).type == eCellType_WARPOUT && stage.Cell(at).nWarpGroup == stage.Cell(entry).nWarpGroup;
    });
}

void CheckNoPortalLoop(StageDraft& stage) {
    for (const Point start : kAllPoints) {
        CellSet passed;
        for (auto entry = NextPortalEntry(stage, start); entry;
             entry = NextPortalEntry(stage, PortalExit(stage, *entry))) {
            // Coming to the same entry twice from one start means that the path repeats. Each
            // round either adds a new entry or fails, so the walk ends on a board with a finite
            // number of portals.
            if (!passed.insert(*entry).second) {
                stage.heading.Fail(
                    fmt::format("blocks would fall through the portal at {} for ever", entry->ToString()));
            }
        }
    }
}

// Follows one block through the cells and portals below it. It would never return on a portal loop
// without an exit, so CheckNoPortalLoop must have passed before.
bool FallsToAnExit(StageDraft& stage, Point at) {
    while (at.IsOnBoard() && stage.Cell(at).type != eCellType_OUT) {
        at = stage.Cell(at).type == eCellType_WARPIN ? PortalExit(stage, at) : at + kStepDown;
    }
    // The walk stops on an exit, which is on the board, or below the last row, which is not.
    return at.IsOnBoard();
}

void CheckBlocks(StageDraft& stage) {
    for (const Point at : kAllPoints) {
        const FrizoBlockInfo& block = stage.Block(at);
        if (LeavesThroughExit(block.type) && !FallsToAnExit(stage, at)) {
            stage.heading.Fail(fmt::format("what starts at {} never comes to an exit", at.ToString()));
        }
        // The bottle keeps its colour as an eColorType, and the cast needs both enums to give a
        // colour the same number. CheckWalls depends on this as well.
        if (block.type == eBlockType_SODA_BOTTLE && !Spawns(stage, static_cast<eBlockType>(block.colorType))) {
            stage.heading.Fail(fmt::format("no block ever spawns that fills the bottle at {}", at.ToString()));
        }
    }
}

// A lesson takes taps on colour blocks only, so a finger on anything else would hold the player for ever.
void CheckFingers(StageDraft& stage) {
    for (const FrizoNewTutorialInfo& step : stage.file.stageInfo.lTutorialInfo) {
        for (const auto& [key, lit] : step.dHighlightCellInfo) {
            // The comparison relies on the order of eBlockType, where what comes after PURPLE is
            // no colour block.
            if (lit.bIsTouch && stage.Block(lit.pPos).type > eBlockType_PURPLE) {
                stage.heading.Fail(fmt::format("the finger of {} is not on a colour block", step.strMSG));
            }
        }
    }
}

void CheckWalls(StageDraft& stage) {
    CellSet covered;
    for (size_t index = 0; const FrizoWallInfo& wall : stage.file.stageInfo.lWallInfo) {
        // Walls and their lines are matched by position, so ReadWall has to add to both lists
        // together.
        const Line& line = stage.wallLines.at(index++);
        for (const Point at : wall.CoveredPoints()) {
            if (!stage.IsReal(at) || !covered.insert(at).second) {
                line.Fail(fmt::format("the wall covers {}, which is a hole or under another wall", at.ToString()));
            }
        }
        // A blind has no colour, so there is nothing to spawn for it.
        if (wall.eType != eWallType_BLIND && !Spawns(stage, static_cast<eBlockType>(wall.eColorType))) {
            line.Fail("no block of the wall's colour ever spawns");
        }
    }
}

}  // namespace

void AddGoals(StageDraft& stage) {
    FrizoMissionInfo& goals = stage.file.stageInfo.missionInfo;
    for (const StageDraft::Goal& goal : stage.goals) {
        bool isRepeated = false;
        if (const eSubCellType front = goal.what.front; front != eSubCellType_None) {
            // The search comes before the new goal is added, or each goal would find itself and
            // count as repeated.
            isRepeated = std::ranges::any_of(goals.lCellData,
                                             [front](const auto& other) { return other.Info.subType == front; });
            FrizoCellInfo cell;
            cell.subType = front;
            goals.lCellData.emplace_back(cell, CountOf(stage, goal, SupplyOf(stage, front)));
        } else if (FrizoBlockInfo block(goal.what.BlockType()); block.type != eBlockType_NONE) {
            isRepeated = HasGoal(stage, block.type);
            // The first colour is only for the icon. HasGoal compares types alone, so a red and a
            // blue goal for one obstacle count as a repeat.
            block.colorType = goal.what.colours.empty() ? eColorType_NONE : goal.what.colours.front();
            goals.lBlockData.emplace_back(block, CountOf(stage, goal, SupplyOf(stage, block.type)));
        } else {
            goal.line.Fail("a goal names no kind");
        }
        if (isRepeated) {
            goal.line.Fail("two goals are of one kind; goals do not tell an obstacle's colours apart");
        }
    }
}

void CheckStage(StageDraft& stage) {
    if (stage.goals.empty() || stage.goals.size() > kMaxGoals) {
        (stage.goals.empty() ? stage.heading : stage.goals.back().line).Fail("a stage has one to four goals");
    }
    if (stage.Count(eBlockType_PEA) > 0 && !HasGoal(stage, eBlockType_PEA)) {
        stage.heading.Fail("pea cans need a pea goal");
    }
    if (stage.NeedsExit() && !stage.HasCell(eCellType_OUT)) {
        stage.heading.Fail("the stage needs an exit");
    }
    for (const StageDraft::Goal& goal : stage.goals) {
        CheckGoalColour(stage, goal);
    }
    // This must stay ahead of CheckBlocks, whose walk down to an exit ends only if no portals form
    // a loop.
    CheckNoPortalLoop(stage);
    CheckBlocks(stage);
    CheckWalls(stage);
    CheckFingers(stage);
}

}  // namespace bake
