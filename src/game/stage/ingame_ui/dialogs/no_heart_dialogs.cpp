/*
 * Sells the hearts that a retry lacks, during a stage. Both dialogs show the current count and the
 * time to the next refill, and pass the result of a purchase to CloseAfter. That either closes the
 * dialog, after which the fail dialog returns, or opens the gold shop. The normal heart dialog
 * polls its labels on each update, while the boss heart one relies on a timer.
 */
#include "game/stage/ingame_ui/dialogs/no_heart_dialogs.h"

#include "engine/draw/label.h"
#include "game/foundation/localization/text_util.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/player/shop/hearts/heart_sale.h"
#include "game/player/user_info.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/overlays/toast_message.h"
#include "game/stage/ingame_ui/dialogs/dialog_tools.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo {

COMPONENT(RefillDialog) {
    schema.Inherit<StageDialog>();
}

void RefillDialog::OnBackKey() {
    GameSoundManager::I()->PlaySound("FX/02");  // The buttons click by themselves.
    OnCloseButtonDown();
}

void RefillDialog::OnDismissed() {
    OpenFailDialogOfMode();
}

// Too little gold is the one result that keeps the dialog, disabled beneath the shop. The opener
// tells the shop which dialog it was called from.
void RefillDialog::CloseAfter(SaleResult result, ShopOpener opener) {
    if (result == SaleResult::TooLittleGold) {
        Enable(false);
        FrizoGameUIManager::I()->OpenIngameShop(opener);
    } else {
        OnCloseButtonDown();
    }
}

COMPONENT(FrizoUIStageNoHeartDialog) {
    schema.Inherit<RefillDialog>();
    FIELDS(HeartCountLabel, HeartTimeLabel, objUseBox, objUseBoxDimmed);
    HANDLERS(OnRefillButtonDown, OnUseBoxButtonDown, ShowToast);
}

void FrizoUIStageNoHeartDialog::OnOpened() {
    // Read once on opening: exactly one of the two box buttons is shown, the usable or the dimmed
    // one.
    const bool hasBox = !Player().GoodsInfo.heartBoxes.empty();
    objUseBox->SetActive(hasBox);
    objUseBoxDimmed->SetActive(!hasBox);
    ShowHearts();
}

void FrizoUIStageNoHeartDialog::Update() {
    RefillDialog::Update();
    // Repeated on each update, so a heart that recharges while the dialog is open appears at once.
    ShowHearts();
}

void FrizoUIStageNoHeartDialog::ShowHearts() const {
    const FrizoGoods& wallet = Player().GoodsInfo;
    HeartCountLabel->SetText(std::to_string(wallet.Count(eGoodsType_HEART_NOW)));
    // The cast drops the fraction: 59.9 seconds are shown as 59.
    const std::chrono::seconds remaining(static_cast<int>(wallet.fRemainHeartChargeTime));
    HeartTimeLabel->SetText(TextUtil::GetTimeNumber(remaining, 2));
}

void FrizoUIStageNoHeartDialog::OnRefillButtonDown() {
    if (bIsEnable && IsHeartRefillAllowed()) {
        CloseAfter(RefillHearts(), ShopOpener::NoHeart);
    }
}

void FrizoUIStageNoHeartDialog::OnUseBoxButtonDown() {
    // Checked again at the tap, because the buttons were set when the dialog opened.
    if (bIsEnable && !Player().GoodsInfo.heartBoxes.empty()) {
        UseGiftHeart();
        OnCloseButtonDown();
    }
}

void FrizoUIStageNoHeartDialog::ShowToast() {
    // The namespace is needed: inside the class, the plain name finds this member, which takes no
    // arguments.
    frizo::ShowToast(FrizoUIToastMessage::kBottom, "Toast_NoLives");
}

COMPONENT(FrizoUINoEvilHeartPopUp) {
    schema.Inherit<RefillDialog>();
    FIELDS(EvilHeartCountLabel, EvilHeartTimeLabel, timer);
    HANDLERS(OnRefillButtonDown);
}

void FrizoUINoEvilHeartPopUp::OnOpened() {
    ShowCount();
    // The callback writes the count anew, since nothing else here refreshes it after opening.
    CountDownToEvilHearts(*timer, EvilHeartTimeLabel, Bind([this] { ShowCount(); }));
}

void FrizoUINoEvilHeartPopUp::ShowCount() const {
    EvilHeartCountLabel->SetText(std::to_string(Player().GoodsInfo.Count(eGoodsType_EVIL_HEART)));
}

void FrizoUINoEvilHeartPopUp::OnRefillButtonDown() {
    if (bIsEnable) {
        CloseAfter(BuyEvilHeart(), ShopOpener::NoEvilHeart);
    }
}

}  // namespace frizo
