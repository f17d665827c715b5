/*
 * Carries out the ways to get hearts back: a refill for gold, a gift heart, a bought boss heart
 * and the daily refill of boss hearts. Both purchases go through Sell, which checks for room,
 * takes the gold, adds the hearts and syncs, in that order. The callers handle the result, such as
 * opening the shop when the gold falls short.
 */
#include "game/player/shop/hearts/heart_sale.h"

#include "engine/draw/label.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/text_util.h"
#include "game/foundation/user_permission.h"
#include "game/player/user_info_manager.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/overlays/toast_message.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

// A flat price for a purchase: a refill of one heart costs as much as a refill of four.
constexpr int kPrice = 100;

SaleResult Sell(eGoodsType hearts, int count, std::string_view reason) {
    FrizoGoods& wallet = Player().GoodsInfo;
    if (!wallet.HasRoomFor(hearts)) {
        ShowToast(FrizoUIToastMessage::kTop, "Toast_LivesFull");
        return SaleResult::NoRoom;
    }
    if (!wallet.ConsumeGoods(eGoodsType_GOLD, kPrice, reason)) {
        return SaleResult::TooLittleGold;
    }
    wallet.AddUserGoods(hearts, count);
    FrizoUserInfoManager::Instance()->SyncData();
    return SaleResult::Sold;
}

}  // namespace

bool IsHeartRefillAllowed() {
    const bool isAllowed = UserPermission::Allows(UserPermission::Permission::HeartRefill);
    if (!isAllowed) {
        ShowToast(FrizoUIToastMessage::kMiddle, "Toast_HeartRefillBlocked");
    }
    return isAllowed;
}

SaleResult RefillHearts() {
    const FrizoGoods& wallet = Player().GoodsInfo;
    const int missing = wallet.GetMaxUserGoods(eGoodsType_HEART_NOW) - wallet.Count(eGoodsType_HEART_NOW);
    return Sell(eGoodsType_HEART_NOW, missing, "Heart Refill");
}

bool UseGiftHeart() {
    FrizoGoods& wallet = Player().GoodsInfo;
    // The order matters: without a gift no heart may be added, and the gift is removed below only
    // after the wallet has taken the heart. A refused heart leaves the gift in storage.
    if (wallet.heartBoxes.empty() || !wallet.AddUserGoods(eGoodsType_HEART_NOW, 1)) {
        return false;
    }
    wallet.heartBoxes.erase(wallet.heartBoxes.begin());
    wallet.SaveLocalHeartInfo();
    FrizoUserInfoManager::Instance()->SyncData();
    return true;
}

SaleResult BuyEvilHeart() {
    const SaleResult result = Sell(eGoodsType_EVIL_HEART, 1, "EvilHeart Refill");
    if (result == SaleResult::Sold) {
        FrizoFirebaseManager::LogCustomEvent("RechargeEvilHeart", WithUserInfo({{"Evil Refill", 1}}));
    }
    return result;
}

// Midnight is never more than a day away, so the time needs no days.
void CountDownToEvilHearts(CountdownTimer& timer, Handle<Label> label, std::function<void()> onRefilled) {
    // The label is captured by value, because the timer calls this after the function has
    // returned. The clamp keeps a late tick from showing a negative time.
    const auto show = [label](float remain) {
        label->SetText(TextUtil::GetTimeNumber(std::chrono::seconds(std::max(static_cast<int>(remain), 0)), 3));
    };
    const auto refill = [show, onRefilled] {
        show(0);
        FrizoGoods& wallet = Player().GoodsInfo;
        wallet.EvilHeartCharge(wallet.GetMaxUserGoods(eGoodsType_EVIL_HEART));
        onRefilled();
    };
    // Date() drops the time of day, so adding a day gives the coming midnight, Eastern time. At
    // 21:30 the countdown starts from two and a half hours.
    const DateTime midnight = ServerSyncTimeManager::GetSyncTimeEST().Date().AddDays(1);
    timer.Setup(true, midnight.UnixMs(), show, refill);
    timer.StartTimer();
}

}  // namespace frizo
