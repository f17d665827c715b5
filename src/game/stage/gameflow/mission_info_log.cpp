// The goals of the stage in play, as analytics events describe them. The player's half of these lists is in
// player/user_info_manager_log.cpp; this one reads the game flow, so it stands with it.
#include "game/player/user_info_manager.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/mission_board.h"

namespace frizo {

LogPairs FrizoUserInfoManager::GetMissionInfoForLog() {
    const Handle<FrizoGameManager> game = FrizoGameManager::I();
    if (!game || !game->bMissionBoard) {
        return {};
    }
    LogPairs pairs;
    int index = 0;
    for (const FrizoMissionBoard::MissionBoardInfo& goal : game->bMissionBoard->lMissionBoardInfo) {
        pairs.emplace_back(fmt::format("MISSION_{}_TYPE", index),
                           goal.BlockInfo ? EnumName(goal.BlockInfo->type) : EnumName(goal.CellInfo.value().subType));
        pairs.emplace_back(fmt::format("MISSION_{}_COUNT", index), goal.snRemainCount);
        ++index;
    }
    return pairs;
}

}  // namespace frizo
