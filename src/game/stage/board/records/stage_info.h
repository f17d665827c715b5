#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/stage/board/records/mission_info.h"
#include "game/stage/board/records/tutorial_info.h"
#include "game/stage/board/records/wall_info.h"

namespace frizo {

// The first line of a stage file.
struct FrizoStageDataFileHeader {
    std::string headerType = "SDFH";
    int creatorId = 0;
    int version = 4;

    JSON_FIELDS(headerType, creatorId, version)
};

// The settings of a stage: the second line of its file.
struct FrizoStageInfo {
    int turn = 60;
    bool startFillBlock = true;  // Cells that start without a block get a random one.
    bool alignToCenter = false;
    FrizoMissionInfo missionInfo;
    CreateMatchBlockInfo createMatchBlockInfo;
    std::array<int, 3> nStarGetScore{};
    bool bIsTutorial = false;
    std::vector<FrizoNewTutorialInfo> lTutorialInfo;
    std::vector<FrizoWallInfo> lWallInfo;
    // The files carry these six, but nothing acts on them.
    int nBlockDropSpeed = 1000;
    int nPinpongMaxCount = 1;
    int nPinpongTime = 1000;
    int nPinpongPower = 1000;
    int nBonusMaxTime = 60;
    int nBonusAppearLevel = 0;
    bool bIsBoss = false;
    int nBossIntervalTurn = 0;
    int nBossSummonCount = 0;

    // Resets the moves, the goals, the colours, the tutorial and the boss.
    void Init();

    JSON_FIELDS(turn, startFillBlock, alignToCenter, missionInfo, createMatchBlockInfo, nStarGetScore, bIsTutorial,
                lTutorialInfo, lWallInfo, nBlockDropSpeed, nPinpongMaxCount, nPinpongTime, nPinpongPower, nBonusMaxTime,
                nBonusAppearLevel, bIsBoss, nBossIntervalTurn, nBossSummonCount)
};

// What stands in one cell at the start. The third line of a stage file lists them.
struct FrizoStageDisposeInfo {
    FrizoCellInfo frizoCellInfo;
    FrizoBlockInfo blockInfo;
    bool bIsCheck = false;

    FrizoStageDisposeInfo Clone() const { return {frizoCellInfo.Clone(), blockInfo}; }

    JSON_FIELDS(frizoCellInfo, blockInfo, bIsCheck)
};

using StartGrid = BoardGrid<FrizoStageDisposeInfo>;

// Where the other pieces of the large object lie whose anchor this is. Hedges, stone walls and buttons have none:
// their files list every piece.
std::vector<Point> FollowerOffsets(const FrizoBlockInfo& anchor);

// How blocks fall. A leg of n cells takes the default time plus n times the added one, in milliseconds.
struct FrizoBlockState {
    int nBlockDropDefaultTime = 1000;
    int nBlockDropDelayTime = 1000;  // Between two blocks of a spawn cell, in tenths of a millisecond.
    int nBlockDropAddTime = 1000;
    int nBlockDropMaxTime = 10000;
    int nBlockBoundPower = 50;  // The height of the bounce for each cell fallen.

    void Init() { *this = {}; }
    float LegSeconds(int cells) const;

    JSON_FIELDS(nBlockDropDefaultTime, nBlockDropDelayTime, nBlockDropAddTime, nBlockDropMaxTime, nBlockBoundPower)
};

}  // namespace frizo
