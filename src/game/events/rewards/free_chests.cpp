/*
 * Each Open function checks that the chest is due and can be filled, then asks the contents
 * manager for the reward, passing it a Grant function and the caller's `claim`. The Grant function
 * pays the goods, records on the player that the chest was given, syncs, and reports the chest to
 * analytics. The stars are spent before the reward is asked for, while the what-is-next chest
 * moves on to its next level only in its Grant function.
 */
#include "game/events/rewards/free_chests.h"

#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/events/reward_grant.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

void ReportFreeChest(ContentType contentType) {
    // Without an analytics manager in the scene the report is dropped, and the chest counts as
    // granted all the same.
    if (const Handle<TarvolinAnalyticsManager> analytics = SceneInstance<TarvolinAnalyticsManager>()) {
        analytics->LogEvent_CHEST_NEW_OPENED("free_chest", contentType, 0);
    }
}

}  // namespace

bool OpenStarChest(std::string_view origin, const FrizoContentsManager::RewardCallback& claim) {
    const Handle<FrizoContentsManager> contents = FrizoContentsManager::Instance();
    // The table is checked first, so that no stars are spent on a chest that cannot be filled.
    if (!contents || !FrizoContentsManager::CanGetReward(ContentType::StarCollect) ||
        !Player().GoodsInfo.ConsumeGoods(eGoodsType_STAR, kStarsForAChest, origin)) {
        return false;
    }
    contents->GetReward(ContentType::StarCollect, GrantStarChest, claim);
    return true;
}

bool OpenWhatIsNextChest(const FrizoContentsManager::RewardCallback& claim) {
    const Handle<FrizoContentsManager> contents = FrizoContentsManager::Instance();
    if (!contents || !Player().whatIsNextInfo.IsRewardAvailable() ||
        !FrizoContentsManager::CanGetReward(ContentType::WhatIsNext)) {
        return false;
    }
    contents->GetReward(ContentType::WhatIsNext, GrantWhatIsNextChest, claim);
    return true;
}

void GrantStarChest(const ChestGoods& goods) {
    GrantGoods(goods, ContentType::StarCollect);
    Player().starChestRewardDt = ServerSyncTimeManager::NowMs();
    FrizoUserInfoManager::Instance()->SyncData();
    ReportFreeChest(ContentType::StarCollect);
}

void GrantWhatIsNextChest(const ChestGoods& goods) {
    GrantGoods(goods, ContentType::WhatIsNext);
    // The next level is set before SyncData, so that the goods and the level that paid for them go
    // out in the same sync.
    Player().whatIsNextInfo.SetNextRewardLevel();
    FrizoUserInfoManager::Instance()->SyncData();
    ReportFreeChest(ContentType::WhatIsNext);
}

void PlayLobbyFlyIns() {
    FrizoUILobbyItemGet::OnShowAsked().Raise();
}

}  // namespace frizo
