/*
 * Pays event prizes into the player's wallet and has the lobby show them. Each grant reads the
 * counter, adds the goods and then queues a fly-in with the old value, so the lobby can count up
 * from it. Chests and rank rewards then sync the player's data; the fly-ins are display only, as
 * the goods are already in the wallet.
 */
#include "game/events/reward_grant.h"

#include "game/analytics/firebase_manager.h"
#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"

namespace frizo {
namespace {

// What the lobby's counter for these goods shows.
int64_t CounterOf(eGoodsType type) {
    const FrizoGoods& wallet = Player().GoodsInfo;
    // Heart keeps are counted in boxes, so their counter is the number of boxes held.
    if (type == eGoodsType_HEART_KEEP) {
        return std::ssize(wallet.heartBoxes);
    }
    return type == eGoodsType_GOLD_FREE ? wallet.GetGold() : wallet.Count(type);
}

bool AddToWallet(const FrizoGoodsInfo& goods, ContentType contentType) {
    FrizoGoods& wallet = Player().GoodsInfo;
    if (goods.eType == eGoodsType_HEART_KEEP) {
        return wallet.AddHeartKeep(contentType, goods.nCount);
    }
    return wallet.AddUserGoods(goods.eType, goods.nCount, EnumName(contentType));
}

bool IsNeverAPrize(eGoodsType type) {
    // Plain and paid gold are refused, so a gold prize has to come as GOLD_FREE.
    return type == eGoodsType_GOLD_PAID || type == eGoodsType_HEART_NOW || type == eGoodsType_GOLD ||
           type == eGoodsType_STAR;
}

bool IsRanked(ContentType type) {
    return type == ContentType::ChampionsLeague || type == ContentType::StarRace || type == ContentType::TeamRace;
}

void PlayFlyIns() {
    FrizoUILobbyItemGet::OnShowAsked().Raise();
}

}  // namespace

void GrantGoods(std::span<const FrizoGoodsInfo> goods, ContentType contentType) {
    for (const FrizoGoodsInfo& each : goods) {
        // Must be read before the wallet changes. With 300 gold, two entries of 50 queue 300 and
        // then 350 as their starting values.
        const int64_t before = CounterOf(each.eType);
        if (AddToWallet(each, contentType)) {
            FrizoUILobbyItemGet::EnqueueReward(each.eType, before, each.nCount);
        }
    }
}

void PayEventChest(std::span<const FrizoGoodsInfo> goods, ContentType contentType) {
    GrantGoods(goods, contentType);
    // One sync after the loop covers all the goods of the chest.
    FrizoUserInfoManager::Instance()->SyncData();
    if (const Handle<TarvolinAnalyticsManager> analytics = TarvolinAnalyticsManager::Instance()) {
        analytics->LogEvent_CHEST_NEW_OPENED("free_chest", contentType, 0);
    }
}

void GrantEventChest(std::span<const FrizoGoodsInfo> goods, ContentType contentType) {
    PayEventChest(goods, contentType);
    PlayFlyIns();
}

void GrantRankReward(const FrizoGoodsInfo& reward, ContentType contentType) {
    if (IsNeverAPrize(reward.eType)) {
        LogError("!!!!!!!!!");
        return;
    }
    const bool hasCounter = reward.eType == eGoodsType_GOLD_FREE || reward.eType == eGoodsType_HEART_KEEP;
    // Other goods start their fly-in from 0, whatever the wallet holds.
    const int64_t before = hasCounter ? CounterOf(reward.eType) : 0;
    if (!AddToWallet(reward, contentType)) {
        return;
    }
    FrizoUserInfoManager::Instance()->SyncData();
    FrizoUILobbyItemGet::EnqueueReward(reward.eType, before, reward.nCount);
    PlayFlyIns();
    // Only the three ranked events are logged, with the goods' name as the key and the amount as
    // its value.
    if (IsRanked(contentType)) {
        const std::string goodsName(GetStringValue(reward.eType).value_or(""));
        FrizoFirebaseManager::LogCustomEvent(EnumName(contentType),
                                             WithUserInfo({{goodsName, int64_t{reward.nCount}}}));
    }
}

}  // namespace frizo
