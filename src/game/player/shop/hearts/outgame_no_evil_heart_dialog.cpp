/*
 * Offers a boss heart for gold and counts down to the daily refill at midnight. Opening the dialog
 * starts the timer, whose end charges the wallet and redraws the counts. The refill button sells
 * one heart and closes the dialog, or opens the shop when the gold falls short. Closing passes the
 * new count to the boss map, if there is one, and then runs the opener's callback.
 */
#include "game/player/shop/hearts/outgame_no_evil_heart_dialog.h"

#include "engine/draw/label.h"
#include "game/analytics/firebase_manager.h"
#include "game/events/countdown_timer.h"
#include "game/foundation/localization/text_util.h"
#include "game/outgame/boss/evil_spider.h"
#include "game/outgame/overlays/toast_message.h"
#include "game/outgame/ui_manager.h"
#include "game/player/user_info_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

constexpr int kPrice = 100;

int EvilHearts() {
    return Player().GoodsInfo.Count(eGoodsType_EVIL_HEART);
}

}  // namespace

COMPONENT(FrizoUIOutGameNoEvilHeartDialog) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(EvilHeartTimeLabel, timer, EvilHeartCountLabel, objEvilHeart, GoldCountLabel);
    HANDLERS(OnRefillButtonDown);
}

void FrizoUIOutGameNoEvilHeartDialog::OnOpened(UIOption option) {
    // The option is moved into the base class here, so nothing below may read it.
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    // The start of the next day, Eastern time, by the server's clock rather than the device's.
    const DateTime midnight = ServerSyncTimeManager::GetSyncTimeEST().Date().AddDays(1);
    timer->Setup(true, midnight.UnixMs(), [this](float remain) { UpdateTimer(remain); }, [this] { CompleteTimer(); });
    timer->StartTimer();
}

void FrizoUIOutGameNoEvilHeartDialog::ShowCounts() {
    // Lights one icon per heart from the left: with three icons and two hearts, the third is off.
    // Hearts beyond the last icon appear in the number alone.
    for (int i = 0; i < std::ssize(objEvilHeart); ++i) {
        objEvilHeart[i]->SetActive(i < EvilHearts());
    }
    EvilHeartCountLabel->SetText(std::to_string(EvilHearts()));
    GoldCountLabel->SetText(FormatNumber(Player().GoodsInfo.GetGold(), "N0"));
}

// Midnight is never more than a day away.
void FrizoUIOutGameNoEvilHeartDialog::UpdateTimer(float remain) {
    if (remain > 0) {
        EvilHeartTimeLabel->SetText(TextUtil::GetTimeNumber(std::chrono::seconds(static_cast<int>(remain)), 3));
    }
}

void FrizoUIOutGameNoEvilHeartDialog::CompleteTimer() {
    FrizoGoods& wallet = Player().GoodsInfo;
    // Charges by the full maximum, so the result does not depend on how many hearts were left.
    wallet.EvilHeartCharge(wallet.GetMaxUserGoods(eGoodsType_EVIL_HEART));
    ShowCounts();
}

void FrizoUIOutGameNoEvilHeartDialog::OnRefillButtonDown() {
    FrizoGoods& wallet = Player().GoodsInfo;
    // Room is checked before the gold is taken, so a player with full hearts pays nothing. Both a
    // sale and full hearts go on to close the dialog.
    if (!wallet.HasRoomFor(eGoodsType_EVIL_HEART)) {
        ShowToast(FrizoUIToastMessage::kTop, "Toast_LivesFull");
    } else if (wallet.ConsumeGoods(eGoodsType_GOLD, kPrice, "EvilHeart Refill")) {
        wallet.EvilHeartCharge(1);
        FrizoUserInfoManager::Instance()->SyncData();
        FrizoFirebaseManager::LogCustomEvent("RechargeEvilHeart", WithUserInfo({{"Evil Refill", 1}}));
    } else {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_OutGameShop);
        // The dialog stays open beneath the shop, so the player can come back and try again, and
        // the callback waits until it really closes.
        return;
    }
    OnClickClose();
}

void FrizoUIOutGameNoEvilHeartDialog::OnClickClose() {
    // The map is updated before the callback runs, so that whatever the callback starts finds the
    // new count on show.
    if (const auto map = FrizoOutGameEvilSpider::Instance()) {
        map->ShowEvilHearts(EvilHearts());
    }
    if (const auto option = OptionAs<FrizoUIOutGameNoEvilHeartOption>(OpenOption()); option && option->callback) {
        option->callback();
    }
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, false);
}

}  // namespace frizo
