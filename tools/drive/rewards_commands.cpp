// The commands that set up the lobby's local rewards: the star safe, today's mission and today's magic.
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "game/player/user_info_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo::drive {
namespace {

constexpr int64_t kMsPerHour = 3'600'000;

FrizoUserInfo& LoadedPlayer(Driver& driver) {
    driver.NeedGame();
    if (!FrizoUserInfoManager::Instance() || !Player().isInitialized) {
        throw CommandError("the player is not loaded yet");
    }
    return Player();
}

void Save() {
    FrizoUserInfoManager::Instance()->SyncData();
}

// "safe 600"; "safe 1000 25" is a safe that filled 25 hours ago.
void Safe(Driver& driver, Arguments& arguments, Json&) {
    FrizoStarSafeInfo& safe = LoadedPlayer(driver).starsafeInfo;
    const int coins = arguments.Int();
    const int hoursAgo = arguments.IsEmpty() ? 0 : arguments.Int();
    if (coins < 0 || coins > FrizoStarSafeInfo::MAX_COIN) {
        throw CommandError("a safe holds 0 to 1000 coins");
    }
    safe.coinAmount = coins;
    const bool full = coins == FrizoStarSafeInfo::MAX_COIN;
    safe.state = full ? StarSafeState::Full : StarSafeState::NotFull;
    safe.starsafeFullChargedTime = full ? ServerSyncTimeManager::NowMs() - hoursAgo * kMsPerHour : 0;
    safe.SaveStarSafeInfo();
    Save();
}

// Today's mission with that much done, and not yet paid.
void Mission(Driver& driver, Arguments& arguments, Json&) {
    FrizoDailyMissionInfo& mission = LoadedPlayer(driver).dailyMissionInfo;
    mission.RefreshEventDay();
    mission.missionCurrentFigure = arguments.Int();
    mission.SaveInfo();
    Save();
}

// Adds to the state: the safe, today's mission, and whether today's magic has been seen.
void State(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
    if (!FrizoUserInfoManager::Instance() || !Player().isInitialized) {
        return;
    }
    const FrizoUserInfo& player = Player();
    answer["safe"] = {{"coins", player.starsafeInfo.coinAmount},
                      {"state", static_cast<int>(player.starsafeInfo.state)}};
    const FrizoDailyMissionInfo& mission = player.dailyMissionInfo;
    answer["mission"] = {{"figure", mission.missionCurrentFigure},
                         {"target", mission.missionMaxFigure},
                         {"rewarded", mission.isRewarded},
                         {"dirty", mission.IsDirty}};
    answer["magicTaken"] = player.dailyBonusInfo.isRewarded;
}

const Driver::Commands kCommands{{"safe", Safe}, {"mission", Mission}, {"state", State}};

}  // namespace
}  // namespace frizo::drive
