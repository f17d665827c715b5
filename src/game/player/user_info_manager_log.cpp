// The player and the stage as analytics events describe them.
#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info_manager.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {

// Puts the player's pairs behind the caller's own, which keep their order. A loaded scene must
// hold the manager.
LogPairs WithUserInfo(LogPairs pairs) {
    std::ranges::move(FrizoUserInfoManager::Instance()->GetUserInfoForLog(), std::back_inserter(pairs));
    return pairs;
}

LogPairs FrizoUserInfoManager::GetUserInfoForLog() const {
    const FrizoGoods& wallet = UserInfo.GoodsInfo;
    const int level = UserInfo.StageInfo.nLastStageID;
    LogPairs pairs;
    // Without a network manager in a loaded scene the user ID is left out, and the other pairs are
    // still built.
    if (const auto network = SceneInstance<FrizoNetworkManager>()) {
        pairs.emplace_back("UserInfo_UserID", network->userSeq);
    }
    pairs.emplace_back("UserInfo_Level", level);
    pairs.emplace_back("UserInfo_Episode", FrizoUserStageInfo::GetEpisodeIndex(level));
    for (const auto& [type, count] : wallet.GetInstantItems()) {
        // The type's string value becomes part of the pair's name. value() throws when there is
        // none, so a new instant item needs its string before it can be logged.
        pairs.emplace_back(fmt::format("UserInfo_{}", GetStringValue(type).value()), count);
    }
    pairs.emplace_back("UserInfo_Coin", wallet.GetGold());
    // This counts the heart boxes in the wallet; the next pair counts the hearts that are ready to
    // spend.
    pairs.emplace_back("UserInfo_Lives_Life", std::ssize(wallet.heartBoxes));
    pairs.emplace_back("UserInfo_Life", wallet.Count(eGoodsType_HEART_NOW));
    pairs.emplace_back("UserInfo_Platform",
                       std::string(GetStringValue(FrizoConnectionState::CurrentPlatform()).value_or("")));
    pairs.emplace_back("UserInfo_Stage", UserInfo.ChampionsLeagueInfo.nChampionLeagueLevel);
    pairs.emplace_back("UserInfo_PlayTime", ServerSyncTimeManager::NowMs());
    return pairs;
}

void TarvolinAnalyticsManager::AddGlobalParameters() {
    for (const auto& [name, value] : FrizoUserInfoManager::Instance()->GetUserInfoForTarvolin()) {
        // Assigning by name replaces the value of an earlier call, so the parameters are as fresh
        // as the last call of this method.
        localEventData[name] = ToAnalyticsValue(value);
    }
}

// The parameter names are the names of the enum's constants, so renaming a constant also renames
// what analytics receives.
LogPairs FrizoUserInfoManager::GetUserInfoForTarvolin() const {
    using enum TarvolinAnalyticsManager::TarvolinAnalyticsGlobal;
    // The totals come from the analytics record, while level, hearts and gold are read as they
    // stand now.
    const FrizoLogInfo& totals = UserInfo.AnalyticsInfo;
    const int level = UserInfo.StageInfo.nLastStageID;
    return {
        {EnumName(worlds_unlocked), FrizoUserStageInfo::GetEpisodeIndex(level)},
        {EnumName(current_level), level},
        {EnumName(current_lifes), UserInfo.GoodsInfo.Count(eGoodsType_HEART_NOW)},
        {EnumName(current_coins), UserInfo.GoodsInfo.GetGold()},
        {EnumName(total_coins_gained), totals.GetUserAnalytics(COIN_GAIN)},
        {EnumName(total_coins_spent), totals.GetUserAnalytics(COIN_SPEND)},
        {EnumName(total_stars_gained), totals.GetUserAnalytics(STAR_GAIN)},
        {EnumName(paying), totals.GetUserAnalytics(PAY) > 0},
        {EnumName(total_boosters_refilled), totals.GetUserAnalytics(BOOSTER_GAIN)},
        {EnumName(total_boosters_used), totals.GetUserAnalytics(BOOSTER_USED)},
    };
}

}  // namespace frizo
