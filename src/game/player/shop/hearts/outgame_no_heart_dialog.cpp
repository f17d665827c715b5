/*
 * Lets a player without hearts refill for gold, open a gift heart or wait for the next heart.
 * Refresh fills the labels from the wallet and starts a countdown, and the end of the countdown
 * calls Refresh again, heart after heart until the hearts are full. The buttons leave the sale
 * itself to the shared heart functions, then log it and close. A lack of gold opens the shop
 * instead and leaves the dialog open.
 */
#include "game/player/shop/hearts/outgame_no_heart_dialog.h"

#include "engine/draw/label.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/text_util.h"
#include "game/player/shop/hearts/heart_sale.h"
#include "game/player/shop/hearts/heart_storage.h"
#include "game/player/shop/shop_shelf.h"
#include "game/player/user_info.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

// The wallet regains the heart within this time of its being due.
constexpr int64_t kShortestCountdownMs = 100;

}  // namespace

COMPONENT(FrizoUIOutGameNoHeartDialog) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(HeartTimeLabel, timer, HeartCountLabel, HeartBoxCountLabel, UseBoxButton_dimmed, UseBoxButton);
    HANDLERS(OnRefillButtonDown, OnUseBoxButtonDown, ShowToast);
}

void FrizoUIOutGameNoHeartDialog::Refresh() {
    const FrizoGoods& wallet = Player().GoodsInfo;
    HeartCountLabel->SetText(std::to_string(wallet.Count(eGoodsType_HEART_NOW)));
    HeartBoxCountLabel->SetText(std::to_string(wallet.heartBoxes.size()));
    UseBoxButton_dimmed->SetActive(wallet.heartBoxes.empty());
    UseBoxButton->SetActive(!wallet.heartBoxes.empty());
    if (wallet.IsHeartMax()) {
        // A countdown from an earlier Refresh may still be running, and its next tick would write
        // over the text set below.
        timer->StopTimer();
        HeartTimeLabel->SetText(Localized(OutGame, "Lobby_Lives_Full"));
        return;
    }
    // A heart that is already due but not yet in the wallet would end the countdown at once, and
    // CompleteTimer would restart it again and again. If it was due 20 ms ago, the timer now ends
    // 100 ms ahead.
    const int64_t due = std::max(wallet.NextHeartDueMs(), ServerSyncTimeManager::NowMs() + kShortestCountdownMs);
    timer->Setup(false, due, [this](float remain) { UpdateTimer(remain); }, [this] { CompleteTimer(); });
    timer->StartTimer();
}

void FrizoUIOutGameNoHeartDialog::UpdateTimer(float remain) {
    if (remain > 0) {
        HeartTimeLabel->SetText(TextUtil::GetTimeNumber(std::chrono::seconds(static_cast<int>(remain)), 2));
    }
}

void FrizoUIOutGameNoHeartDialog::OnRefillButtonDown() {
    if (!IsHeartRefillAllowed()) {
        return;
    }
    const FrizoGoods& wallet = Player().GoodsInfo;
    // Both numbers must be read before the sale, because the wallet is a reference and shows the
    // new values afterwards. Going from 1 heart to 5 is logged as 4 added.
    const int64_t gold = wallet.GetGold();
    const int hearts = wallet.Count(eGoodsType_HEART_NOW);
    const SaleResult result = RefillHearts();
    if (result == SaleResult::TooLittleGold) {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_OutGameShop);
        // OnEnable refreshes the dialog when the player returns from the shop.
        return;
    }
    if (result == SaleResult::Sold) {
        CountGoldFrom(gold);
        const int added = wallet.Count(eGoodsType_HEART_NOW) - hearts;
        FrizoFirebaseManager::LogCustomEvent("RechargeLife", WithUserInfo({{"Refill", added}}));
    }
    OnClickClose();
}

void FrizoUIOutGameNoHeartDialog::OnUseBoxButtonDown() {
    if (Player().GoodsInfo.heartBoxes.empty()) {
        return;
    }
    const Handle<FrizoUIHeartStorage> storage = FrizoUIHeartStorage::Instance();
    // The gift is used first and the storage asked second, since the gift works without the lives
    // tab. If the tab exists, it loads again so that the used gift leaves its list.
    if (UseGiftHeart() && storage) {
        storage->LoadHeartStorage();
    }
    FrizoFirebaseManager::LogCustomEvent("RechargeLife", WithUserInfo({{"FreeLife", 1}}));
    OnClickClose();
}

void FrizoUIOutGameNoHeartDialog::OnClickClose() {
    // The callback runs before the dialog is closed, while its option can still be read.
    if (const auto option = OptionAs<FrizoUIOutGameNoHeartOption>(OpenOption()); option && option->callback) {
        option->callback();
    }
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

void FrizoUIOutGameNoHeartDialog::ShowToast() {
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // arguments and hides the free function.
    frizo::ShowToast(FrizoUIToastMessage::kBottom, "Toast_NoLives");
}

}  // namespace frizo
