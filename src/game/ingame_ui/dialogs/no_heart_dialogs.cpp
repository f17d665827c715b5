/*
 * Runs the two dialogs that refill hearts for gold, one for normal hearts and one for evil hearts.
 * Both build on RefillDialog, whose Pay either takes the gold or opens the shop, and hearts are
 * bought only when it returns true. The normal dialog redraws its count and clock on each Update,
 * while the evil one follows a countdown to midnight. When either is dismissed, the fail dialog of
 * the mode opens.
 */
#include "game/ingame_ui/dialogs/no_heart_dialogs.h"

#include "engine/draw/label.h"
#include "game/analytics/firebase_manager.h"
#include "game/events/countdown_timer.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/foundation/user_permission.h"
#include "game/ingame_ui/dialogs/dialog_tools.h"
#include "game/ingame_ui/game_ui_manager.h"
#include "game/outgame/overlays/toast_message.h"
#include "game/player/user_info_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

// One price for both dialogs: it fills the normal hearts to their maximum, but buys a single evil
// heart.
constexpr int kRefillPrice = 100;

void AddHearts(int count) {
    Player().GoodsInfo.AddUserGoods(eGoodsType_HEART_NOW, count);
    FrizoUserInfoManager::Instance()->SyncData();
}

std::string ClockText(double seconds, std::string_view pattern) {
    // Adds the whole seconds to a default DateTime and prints it as a clock, so 125.9 with "mm:ss"
    // reads 02:05. The floor keeps a started second from being rounded up.
    return DateTime().AddSeconds(std::floor(seconds)).ToString(pattern);
}

}  // namespace

COMPONENT(RefillDialog) {
    schema.Inherit<StageDialog>();
}

void RefillDialog::OnEscapeClick() {
    GameSoundManager::I()->PlaySound("FX/02");  // The buttons click by themselves.
    OnCloseButtonDown();
}

void RefillDialog::OnDismissed() {
    OpenFailDialogOfMode();
}

// True means that the gold has been taken, so the caller must hand over the goods. With too little
// gold the dialog is disabled, the shop opens for `opener`, and the answer is false.
bool RefillDialog::Pay(std::string_view reason, ShopOpener opener) {
    FrizoGoods& wallet = Player().GoodsInfo;
    if (wallet.GetGold() >= kRefillPrice) {
        return wallet.ConsumeGoods(eGoodsType_GOLD, kRefillPrice, reason);
    }
    Enable(false);
    FrizoGameUIManager::I()->OpenIngameShop(opener);
    return false;
}

COMPONENT(FrizoUIStageNoHeartDialog) {
    schema.Inherit<RefillDialog>();
    FIELDS(HeartCountLabel, HeartTimeLabel, objUseBox, objUseBoxDimmed);
    HANDLERS(OnRefillButtonDown, OnUseBoxButtonDown, ShowToast);
}

void FrizoUIStageNoHeartDialog::OnOpened() {
    const bool hasBox = !Player().GoodsInfo.heartBoxes.empty();
    objUseBox->SetActive(hasBox);
    objUseBoxDimmed->SetActive(!hasBox);
    ShowHearts();
}

void FrizoUIStageNoHeartDialog::Update() {
    RefillDialog::Update();
    ShowHearts();
}

void FrizoUIStageNoHeartDialog::ShowHearts() const {
    const FrizoGoods& wallet = Player().GoodsInfo;
    HeartCountLabel->SetText(std::to_string(wallet.Count(eGoodsType_HEART_NOW)));
    HeartTimeLabel->SetText(ClockText(wallet.fRemainHeartChargeTime, "mm:ss"));
}

void FrizoUIStageNoHeartDialog::OnRefillButtonDown() {
    if (!bIsEnable) {
        return;
    }
    if (!UserPermission::Allows(UserPermission::Permission::HeartRefill)) {
        // The return leaves the dialog open. The frizo:: is needed because this class has a method
        // of the same name, which hides the free function.
        frizo::ShowToast(FrizoUIToastMessage::kMiddle, "Toast_HeartRefillBlocked");
        return;
    }
    // Hearts may have come back, or become infinite, while the dialog was open.
    const FrizoGoods& wallet = Player().GoodsInfo;
    // Room is tested before Pay, so full hearts cost nothing. With 2 hearts of 5, the purchase
    // adds 3.
    if (wallet.HasRoomFor(eGoodsType_HEART_NOW) && Pay("Heart Refill", ShopOpener::NoHeart)) {
        AddHearts(wallet.GetMaxUserGoods(eGoodsType_HEART_NOW) - wallet.Count(eGoodsType_HEART_NOW));
    }
    OnCloseButtonDown();
}

void FrizoUIStageNoHeartDialog::OnUseBoxButtonDown() {
    FrizoGoods& wallet = Player().GoodsInfo;
    if (!bIsEnable || wallet.heartBoxes.empty()) {
        return;
    }
    if (wallet.HasRoomFor(eGoodsType_HEART_NOW)) {
        // The box is removed and that is saved before its heart is added and synced. Without room
        // for a heart the box is kept and the dialog just closes.
        wallet.heartBoxes.erase(wallet.heartBoxes.begin());
        wallet.SaveLocalHeartInfo();
        AddHearts(1);
    }
    OnCloseButtonDown();
}

void FrizoUIStageNoHeartDialog::ShowToast() {
    frizo::ShowToast(FrizoUIToastMessage::kBottom, "Toast_NoLives");
}

COMPONENT(FrizoUINoEvilHeartPopUp) {
    schema.Inherit<RefillDialog>();
    FIELDS(EvilHeartCountLabel, EvilHeartTimeLabel, timer);
    HANDLERS(OnRefillButtonDown);
}

void FrizoUINoEvilHeartPopUp::OnOpened() {
    ShowCount();
    StartCountdown();
}

void FrizoUINoEvilHeartPopUp::ShowCount() const {
    EvilHeartCountLabel->SetText(std::to_string(Player().GoodsInfo.Count(eGoodsType_EVIL_HEART)));
}

void FrizoUINoEvilHeartPopUp::StartCountdown() {
    // Date() drops the time of day, so one day more is the coming midnight on the synced EST
    // clock: at 22:15 the countdown starts at 01:45:00.
    const DateTime midnight = ServerSyncTimeManager::GetSyncTimeEST().Date().AddDays(1);
    timer->Setup(true, midnight.UnixMs(), Bind([this](float remain) { UpdateTimer(remain); }),
                 Bind([this] { CompleteTimer(); }));
    timer->StartTimer();
}

void FrizoUINoEvilHeartPopUp::UpdateTimer(float remain) const {
    if (remain > 0) {
        EvilHeartTimeLabel->SetText(ClockText(remain, "HH:mm:ss"));
    }
}

void FrizoUINoEvilHeartPopUp::CompleteTimer() {
    FrizoGoods& wallet = Player().GoodsInfo;
    // Midnight charges with the full maximum, where a purchase charges 1. The count is drawn again
    // here because the timer's ticks only touch the clock label.
    wallet.EvilHeartCharge(wallet.GetMaxUserGoods(eGoodsType_EVIL_HEART));
    ShowCount();
}

void FrizoUINoEvilHeartPopUp::OnRefillButtonDown() {
    if (!bIsEnable) {
        return;
    }
    FrizoGoods& wallet = Player().GoodsInfo;
    if (wallet.HasRoomFor(eGoodsType_EVIL_HEART) && Pay("EvilHeart Refill", ShopOpener::NoEvilHeart)) {
        wallet.EvilHeartCharge(1);
        FrizoUserInfoManager::Instance()->SyncData();
        FrizoFirebaseManager::LogCustomEvent("RechargeEvilHeart", WithUserInfo({{"Evil Refill", 1}}));
    }
    OnCloseButtonDown();
}

}  // namespace frizo
