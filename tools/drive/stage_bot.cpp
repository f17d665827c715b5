/*
 * Rates the moves on the current board and picks the one with the highest rating. The constructor
 * fills a grid with the worth of each cell: first for what it holds, then for blocking a way out,
 * last for being close to a goal. Choosing a move only reads that grid: a colour group adds up the
 * cells it removes or hits from beside, a special the cells it strikes. The groups and strikes
 * themselves are read from the live game, so a bot kept after the board has changed would mix old
 * worths with new blocks.
 */
#include "drive/stage_bot.h"

#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/gameflow/rules/colour_group.h"
#include "game/stage/gameflow/rules/special_reach.h"

namespace frizo::drive {

using namespace flow;

namespace {

constexpr float kAnyBlock = 1;
constexpr float kPerRow = 0.02f;  // A low move stirs more of the board.
constexpr float kWantedColour = 4;
constexpr float kObstacle = 4;
// Also the threshold from which the constructor takes a cell for a goal. A wanted colour block in
// a cage comes to 4 + 1 + 4 = 9 and 0.02 per row, which stays below it; check that sum before
// changing the other weights.
constexpr float kGoalObstacle = 10;
constexpr float kInTheWayOut = 7;
constexpr float kNextToAGoal = 2;
constexpr float kMirrorCombination = 150;
// By eMathingState.
constexpr float kMakingASpecial[] = {0, 12, 18, 28};
// A special that waits may yet get a partner, so it has to be clearly the better move.
constexpr float kPatienceWithSpecials = 0.7f;

// Takes the type of a block or of a cell's layer. A kind without a row on the mission board, or
// whose count has run down to 0, is not wanted.
bool IsWanted(auto kind) {
    const auto* const row = Game().bMissionBoard->FindRow(kind);
    return row && row->snRemainCount > 0;
}

bool LeavesAtTheBottom(eBlockType type) {
    return type == eBlockType_DOLL || type == eBlockType_GIANT_DOLL || type == eBlockType_TOYROCKET ||
           type == eBlockType_VIMP || type == eBlockType_DOLLBOX;
}

bool FeedsWallOrBottle(eColorType colour) {
    const auto feedsWall = [colour](Handle<FrizoWall> wall) { return wall && wall->wallInfo.eColorType == colour; };
    const auto feedsBottle = [colour](Handle<FrizoCell> cell) {
        return Is(BlockIn(cell), eBlockType_SODA_BOTTLE) && cell->linkBlock->blockInfo.colorType == colour;
    };
    return std::ranges::any_of(Game().lIceWall, feedsWall) || std::ranges::any_of(Game().lConcreteWall, feedsWall) ||
           std::ranges::any_of(Game().lSodaBottle, feedsBottle);
}

// What hits no longer change, for now or for good.
bool IsSpent(const FrizoBlockBase& block) {
    const FrizoBlockInfo& info = block.blockInfo;
    // nHP does not read the same way for each type: a cake is spent below 1, a safe above 1. The
    // doll box needs its own case, since the default would call it spent at any nHP through
    // LeavesAtTheBottom.
    switch (info.type) {
        case eBlockType_BILLBOARD:
        case eBlockType_CAKE:
            return info.nHP < 1;
        case eBlockType_DOLLBOX:
            return info.nHP == 1;
        case eBlockType_SAFE:
            return info.nHP > 1;
        case eBlockType_PIGEON:
            return !IsWanted(info.type);
        case eBlockType_BUBBLE_GUN:
        case eBlockType_BALL_BASKET:
        case eBlockType_CLAWCRANE:
            return block.bIsEndAnimation;
        default:
            return info.type == eBlockType_SODA_BOTTLE || LeavesAtTheBottom(info.type);
    }
}

float WorthOfObstacle(const FrizoBlockBase& block) {
    const eBlockType type = block.blockInfo.type;
    if (IsSpent(block)) {
        return 0;
    }
    const bool isSpawner =
        type == eBlockType_BUBBLE_GUN || type == eBlockType_BALL_BASKET || type == eBlockType_CLAWCRANE;
    const bool isAboutToHide = (type == eBlockType_SNAILBRO || type == eBlockType_CHEESE) && block.blockInfo.nHP == 1;
    // An obstacle gives 4, or 10 if it is wanted or a spawner. A snailbro or cheese at nHP 1 gets
    // 10 more, so an unwanted one comes to 14 and counts as a goal.
    return (IsWanted(type) || isSpawner ? kGoalObstacle : kObstacle) + isAboutToHide * kGoalObstacle;
}

float WorthOf(Handle<FrizoCell> cell) {
    const FrizoBlockBase* const block = BlockIn(cell);
    // A front wall is rated without regard to the block type behind it, and an empty cell is worth
    // nothing.
    if (!block || block->bIsFrontWall) {
        return block && Game().GetFrontBlindCell(cell) ? kObstacle : 0;
    }
    const eBlockType type = cell->BlockType();
    // A wanted layer replaces the worth of a cage and does not add to it; either is added to the
    // worth of the block.
    const float front = IsWanted(cell->cellInfo.subType) ? kGoalObstacle : cell->IsCaged() * kObstacle;
    if (!IsColour(block)) {
        return front + WorthOfObstacle(*block);
    }
    const bool isWanted = IsWanted(type) || FeedsWallOrBottle(ColourOf(type));
    return front + kAnyBlock + cell->pCoord.y * kPerRow + isWanted * kWantedColour;
}

// The cells, through portals too, that have to be cleared for something to reach its exit.
CellSet WaysOut() {
    CellSet ways;
    for (Handle<FrizoCell> cell : AllCells()) {
        if (!LeavesAtTheBottom(cell->BlockType())) {
            continue;
        }
        // The step comes before the test of the block, so a block on the exit cell itself is
        // included. The walk also ends where no next cell is found. Others that leave at the
        // bottom are not counted as blockers.
        while (cell->cellInfo.type != eCellType_OUT && (cell = Game().CheckNextRealCell(cell))) {
            if (OpenBlockIn(cell) && !LeavesAtTheBottom(cell->BlockType())) {
                ways.insert(cell->pCoord);
            }
        }
    }
    return ways;
}

// When no move reaches a goal, one close to it may bring other colours there.
float Nearness(Point at, const std::vector<Point>& goals) {
    float nearness = 0;
    for (const Point goal : goals) {
        // Only the nearest goal counts, by columns plus rows: 2 at distance 1, 0.5 at distance 4.
        // The lower bound of 1 keeps a cell that is itself a goal from dividing by zero.
        nearness = std::max(nearness, kNextToAGoal / std::max(std::abs(goal.x - at.x) + std::abs(goal.y - at.y), 1));
    }
    return nearness;
}

bool HasPin(const FrizoCell& cell, eColorType colour) {
    // Asks every part of the pin's group, so a hit on one part counts when the colour is found in
    // another.
    return std::ranges::any_of(Board().GroupCells(cell.linkBlock->blockInfo.nGroupIndex), [colour](auto part) {
        const FrizoBlockBase& block = *part->linkBlock;
        return block.blockInfo.colorType == colour ||
               std::ranges::count(block.lColorBottleInfo, colour, &cColorBottleInfo::eColor) > 0;
    });
}

bool IsHitFromBeside(const FrizoCell& cell, eColorType colour) {
    const FrizoBlockInfo& info = cell.linkBlock->blockInfo;
    // The cage or front wall takes the hit, so it decides before the block type is looked at. The
    // caller has to make sure that the cell holds a block.
    if (cell.IsCaged() || cell.linkBlock->bIsFrontWall) {
        return cell.cellInfo.subType != eSubCellType_GOLDCAGE;
    }
    switch (info.type) {
        case eBlockType_COLOR_BALL:
        case eBlockType_COLOR_BOX:
        case eBlockType_COLORBULB:
        case eBlockType_PAINT:
        case eBlockType_PIGEON:
            return info.colorType == eColorType_NONE || info.colorType == colour;
        case eBlockType_MONEY_JAR:
            return info.nHP == 1 || info.colorType == colour;
        case eBlockType_BOWLINGPIN:
            return HasPin(cell, colour);
        case eBlockType_METALBOX:
        case eBlockType_PINATA:
        case eBlockType_KING_PINATA:
            return false;
        default:
            return !info.IsMatchBlock();
    }
}

}  // namespace

StageBot::StageBot() {
    std::vector<Point> goals;
    for (const Handle<FrizoCell> cell : AllCells()) {
        worth[cell->pCoord] = WorthOf(cell);
        if (worth[cell->pCoord] >= kGoalObstacle) {
            goals.push_back(cell->pCoord);
        }
    }
    for (const Point at : WaysOut()) {
        worth[at] += kInTheWayOut;
        goals.push_back(at);
    }
    // A pass of its own, because nearness needs the full list of goals. A cell listed twice does
    // no harm, since Nearness takes the largest value.
    for (const Handle<FrizoCell> cell : AllCells()) {
        worth[cell->pCoord] += IsColour(FreeBlockIn(cell)) * Nearness(cell->pCoord, goals);
    }
}

std::optional<Point> StageBot::ChooseMove() const {
    // A colour block whose group has size 0 is rated 0, and this filter drops it.
    return ChooseAmong(
        CellsWhere([this](Handle<FrizoCell> cell) { return IsColour(BlockIn(cell)) && Rate(cell) > 0; }));
}

std::optional<Point> StageBot::ChooseAmong(const CellList& cells) const {
    std::optional<Point> best;
    float bestRating = 0;
    for (const Handle<FrizoCell> cell : cells) {
        if (!IsColour(BlockIn(cell))) {
            continue;
        }
        // On a tie the later cell wins. As the best starts at 0, equality also lets a block rated
        // 0 be chosen, which ChooseAmong needs for cells that are no move.
        if (const float rating = Rate(cell); rating >= bestRating) {
            best = cell->pCoord;
            bestRating = rating;
        }
    }
    return best;
}

float StageBot::Rate(Handle<FrizoCell> cell) const {
    return Stage().IsSpecialBlock(cell) ? RateSpecial(cell) : RateGroup(cell);
}

float StageBot::RateGroup(Handle<FrizoCell> cell) const {
    const ColourGroup group(cell);
    if (group.Size() == 0) {
        return 0;
    }
    // A set, so that an obstacle beside several members of the group is counted once.
    CellSet touched;
    for (const FrizoCell* const member : group.Members()) {
        touched.insert(member->pCoord);
        for (const Handle<FrizoCell> neighbour : member->Neighbours()) {
            if (BlockIn(neighbour) && IsHitFromBeside(*neighbour, ColourOf(cell->BlockType()))) {
                touched.insert(neighbour->pCoord);
            }
        }
    }
    // The hint is used as an index, so it has to stay within 0 to 3.
    float rating = kMakingASpecial[group.Hint()];
    for (const Point point : touched) {
        rating += worth[point];
    }
    return rating;
}

float StageBot::RateSpecial(Handle<FrizoCell> cell) const {
    const eSpecialMatchType kind = Stage().GetSpecialMatchType(cell);
    if (kind == eSpecialMatchType_MIRRORCROSS || kind == eSpecialMatchType_MIRRORBOMB) {
        return kMirrorCombination;
    }
    // Blocks that no goal wants are not worth a special.
    float rating = kAnyBlock;
    for (const Handle<FrizoCell> target : AllCells()) {
        if (BlockIn(target) && Strikes(kind, *cell, *target)) {
            // The worth of a plain block is taken off, and cells worth less than that add nothing.
            // Striking worths 10 and 5 gives 1 + 9 + 4 = 14, and 9.8 after the factor below.
            rating += std::max(worth[target->pCoord] - kAnyBlock, 0.0f);
        }
    }
    return rating * kPatienceWithSpecials;
}

}  // namespace frizo::drive
