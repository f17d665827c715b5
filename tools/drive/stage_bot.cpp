#include "drive/stage_bot.h"

#include "game/gameflow/board_queries.h"
#include "game/gameflow/mission_board.h"
#include "game/gameflow/rules/colour_group.h"
#include "game/gameflow/rules/special_reach.h"

namespace frizo::drive {

using namespace flow;

namespace {

constexpr float kAnyBlock = 1;
constexpr float kPerRow = 0.02f;  // A low move stirs more of the board.
constexpr float kWantedColour = 4;
constexpr float kObstacle = 4;
constexpr float kGoalObstacle = 10;
constexpr float kInTheWayOut = 7;
constexpr float kMirrorCombination = 150;
// By eMathingState.
constexpr float kMakingASpecial[] = {0, 12, 18, 28};
// A special that waits may yet get a partner, so it has to be clearly the better move.
constexpr float kPatienceWithSpecials = 0.7f;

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

float WorthOfColour(const FrizoCell& cell) {
    const auto [x, y] = cell.pCoord;
    const bool isWanted = IsWanted(cell.BlockType()) || FeedsWallOrBottle(ColourOf(cell.BlockType()));
    const bool isInTheWay = std::ranges::any_of(
        CellsIn(x, 0, x, y), [](Handle<FrizoCell> above) { return LeavesAtTheBottom(above->BlockType()); });
    return kAnyBlock + y * kPerRow + isWanted * kWantedColour + isInTheWay * kInTheWayOut;
}

float WorthOf(Handle<FrizoCell> cell) {
    const FrizoBlockBase* const block = BlockIn(cell);
    if (!block || block->bIsFrontWall) {
        return block && Game().GetFrontBlindCell(cell) ? kObstacle : 0;
    }
    const eBlockType type = cell->BlockType();
    const float front = IsWanted(cell->cellInfo.subType) ? kGoalObstacle : cell->IsCaged() * kObstacle;
    if (IsColour(block)) {
        return front + WorthOfColour(*cell);
    }
    if (LeavesAtTheBottom(type) && type != eBlockType_DOLLBOX) {
        return front;
    }
    const bool isSpawner =
        type == eBlockType_BUBBLE_GUN || type == eBlockType_BALL_BASKET || type == eBlockType_CLAWCRANE;
    return front + (IsWanted(type) || (isSpawner && !block->bIsEndAnimation) ? kGoalObstacle : kObstacle);
}

bool IsHitFromBeside(const FrizoCell& cell, eBlockType colour) {
    const FrizoBlockInfo& info = cell.linkBlock->blockInfo;
    if (cell.IsCaged() || cell.linkBlock->bIsFrontWall) {
        return true;
    }
    switch (info.type) {
        case eBlockType_COLOR_BALL:
        case eBlockType_COLOR_BOX:
            return info.colorType == ColourOf(colour);
        case eBlockType_COLORBULB:
            return info.colorTypeBulb == ColourOf(colour);
        case eBlockType_METALBOX:
        case eBlockType_PINATA:
        case eBlockType_KING_PINATA:
        case eBlockType_SODA_BOTTLE:
            return false;
        default:
            return !info.IsMatchBlock();
    }
}

}  // namespace

StageBot::StageBot() {
    for (const Handle<FrizoCell> cell : AllCells()) {
        worth[cell->pCoord] = WorthOf(cell);
    }
}

std::optional<Point> StageBot::ChooseMove() const {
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
    CellSet touched;
    for (const FrizoCell* const member : group.Members()) {
        touched.insert(member->pCoord);
        for (const Handle<FrizoCell> neighbour : member->Neighbours()) {
            if (BlockIn(neighbour) && IsHitFromBeside(*neighbour, cell->BlockType())) {
                touched.insert(neighbour->pCoord);
            }
        }
    }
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
    float rating = 0;
    for (const Handle<FrizoCell> target : AllCells()) {
        if (BlockIn(target) && Strikes(kind, *cell, *target)) {
            rating += worth[target->pCoord];
        }
    }
    return rating * kPatienceWithSpecials;
}

}  // namespace frizo::drive
