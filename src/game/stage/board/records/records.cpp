/*
 * Holds the longer methods of the stage records: resetting and copying them, and working out what
 * they imply. Walls and large objects are stored as an anchor with sizes or a direction, and the
 * geometry here turns that into board cells. CoveredPoints() builds on the two wall corners, so a
 * new wall shape needs both of them.
 */
#include "game/stage/board/records/stage_info.h"

namespace frizo {

void FrizoBlockInfo::Init(const FrizoBlockInfo& info) {
    type = info.type;
    special = info.special;
    colorType = info.colorType;
    bIsLast = info.bIsLast;
    bIsLarge = info.bIsLarge;
    bIsGravity = info.bIsGravity;
    nXScale = info.nXScale;
    nYScale = info.nYScale;
    nGroupIndex = info.nGroupIndex;
    bIsLargeStart = info.bIsLargeStart;
    // Links and the matching state are cleared, not copied, even when the source has them.
    lLinkDirection.clear();
    eMathing = eMathingState_NONE;
}

bool FrizoBlockInfo::FallsWhenFreed() const {
    constexpr eBlockType kFixedKinds[] = {
        eBlockType_PIGEON,     eBlockType_BUBBLE_GUM,  eBlockType_COLOR_BOX,   eBlockType_LAYERBOX,
        eBlockType_CHOCOLATE,  eBlockType_KING_PINATA, eBlockType_BOWLINGPIN,  eBlockType_METALBOX,
        eBlockType_BUBBLE_GUN, eBlockType_BILLBOARD,   eBlockType_BALL_BASKET, eBlockType_CLAWCRANE,
        eBlockType_CRAZYCOW,   eBlockType_SODA_BOTTLE, eBlockType_CAKE,        eBlockType_STONE_WALL,
        eBlockType_BERRYBUSH,  eBlockType_CHEESE,      eBlockType_BUTTON,      eBlockType_TOXIC_SLIME};
    switch (type) {
        case eBlockType_JAR:
            return nHP > 1;
        case eBlockType_MONEY_JAR:
            // A shut money jar stays put; an open one follows its own setting.
            return nHP <= 1 && bAfterGravity;
        default:
            return std::ranges::count(kFixedKinds, type) == 0;
    }
}

FrizoCellInfo FrizoCellInfo::Clone() const {
    FrizoCellInfo copy = *this;
    copy.FrizoLinkCell = {};
    return copy;
}

void CreateMatchBlockInfo::Default() {
    constexpr int kDefaultWeight = 100;
    blockDataList.clear();
    // Relies on the six colours being consecutive in eBlockType.
    for (int type = eBlockType_RED; type <= eBlockType_PURPLE; ++type) {
        blockDataList.push_back({static_cast<eBlockType>(type), kDefaultWeight});
    }
}

Point FrizoWallInfo::TopLeft() const {
    switch (eType) {
        case eWallType_ICEWALL:
            return pCoord + Point(-nLeftXCount, -nUpYCount);
        case eWallType_CONCREREWALL:
            return pCoord + Point(-1, -1);
        default:
            return pCoord;
    }
}

// The corner is inclusive. An ice wall at (5, 5) with all four counts at 1 runs from (4, 4) to (7,
// 7), and with all at 0 it still covers two by two cells. The default shape is a column of nHP
// cells.
Point FrizoWallInfo::BottomRight() const {
    switch (eType) {
        case eWallType_ICEWALL:
            return pCoord + Point(nRightXCount, nDownYCount) + Point::One;
        case eWallType_CONCREREWALL:
            return pCoord + Point::One;
        default:
            return pCoord + kStepDown * (nHP - 1);
    }
}

// Lists the cells column by column. They are not clipped to the board, so callers must check that
// before using them as indexes.
std::vector<Point> FrizoWallInfo::CoveredPoints() const {
    std::vector<Point> points;
    for (int x = TopLeft().x; x <= BottomRight().x; ++x) {
        for (int y = TopLeft().y; y <= BottomRight().y; ++y) {
            points.push_back({x, y});
        }
    }
    return points;
}

// The star scores, the walls and the alignment are left as they were.
void FrizoStageInfo::Init() {
    const FrizoStageInfo defaults;
    turn = defaults.turn;
    startFillBlock = defaults.startFillBlock;
    bIsTutorial = false;
    bIsBoss = false;
    nBossIntervalTurn = 0;
    nBossSummonCount = 0;
    missionInfo.Init();
    createMatchBlockInfo.Default();
    lTutorialInfo.clear();
}

std::vector<Point> FollowerOffsets(const FrizoBlockInfo& anchor) {
    switch (anchor.type) {
        case eBlockType_BILLBOARD:
        case eBlockType_STONE_WALL:
        case eBlockType_BUTTON:
            return {};
        case eBlockType_SODA_BOTTLE:
            break;
        default:
            // A two by two object with its anchor at the top left. Small blocks would land here
            // too, so pass only anchors of large objects.
            return {kStepRight, Point::One, kStepDown};
    }
    // The anchor is the bottle's mouth.
    switch (anchor.eSodaType) {
        case eSodaBottleDirection_LEFT:
            return {kStepRight};
        case eSodaBottleDirection_RIGHT:
            return {kStepLeft};
        case eSodaBottleDirection_UP:
            return {kStepDown};
        default:
            return {};
    }
}

float FrizoBlockState::LegSeconds(int cells) const {
    constexpr float kSecondsPerMillisecond = 0.001f;
    // With the default settings, 3 cells take 1000 + 3 * 1000 = 4000 ms, or 4 seconds, while 12
    // cells are capped at 10. Negative settings give 0.
    const int milliseconds = std::min(nBlockDropDefaultTime + nBlockDropAddTime * cells, nBlockDropMaxTime);
    return std::max(milliseconds, 0) * kSecondsPerMillisecond;
}

}  // namespace frizo
