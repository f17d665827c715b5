/*
 * Shows the star safe in one of three faces, picked by the state in the player's record: a filling
 * gauge, an offer with a countdown, or the opened safe. Opening the popup runs Initialze, which
 * hides everything and then switches on the parts for that state. A purchase goes to the store
 * with two callbacks: one takes the store's answer and marks the safe as bought, the other is
 * FinishPurchase, which shows it open. The countdown reads the same record, and closing the popup
 * has to stop it.
 */
#include "game/lobby/events/star_safe/star_safe_popup.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "engine/ui/progress_bar.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/tables/purchase_table.h"
#include "game/foundation/user_permission.h"
#include "game/lobby/lobby.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/user_info_manager.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr std::string_view kProductId = "Star Safe";
// The share of the remaining gap that the gauge closes in a frame, so its speed follows the frame
// rate.
constexpr float kFillBlend = 0.3f;
constexpr float kFillCloseEnough = 0.01f;
constexpr int kNotFullToast = 32;
constexpr int kTimeText = 106;
constexpr const char* kFullState = "Outgame_SafeBox_Full";
constexpr const char* kFullSound = "142";

FrizoStarSafeInfo& Safe() {
    return Player().starsafeInfo;
}

// The first product that is switched on and is the safe.
const IAPProduct* OfferedProduct() {
    // With no permission object no product counts as switched off, and the first one whose id
    // matches is taken.
    const Handle<UserPermission> permission = UserPermission::Instance();
    for (const IAPProduct& product : Table<FrizoPurchaseTable>().products) {
        if (Contains(product.globalID, kProductId) && (!permission || permission->EnableBundles(product.globalID))) {
            return &product;
        }
    }
    return nullptr;
}

// Gives an empty text when no product is on offer or there is no store, so the popup can still
// open without a price.
std::string PriceOfOffer() {
    const IAPProduct* const product = OfferedProduct();
    const Handle<FrizoIAPManager> store = FrizoIAPManager::Instance();
    return product && store ? store->PriceToShow(product->globalID) : std::string();
}

}  // namespace

COMPONENT(FrizoUIStarSafeGauge) {
    FIELDS(label, progress);
}

COMPONENT(FrizoUIStarSafeTimer) {
    FIELDS(timeLabel, descLabel);
}

COMPONENT(FrizoUIStarSafe) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(safeboxNormal, safeboxFull, safeboxOpened, purchaseBtnOn, purchaseBtnOff, purchasePriceLabel,
           purchasePriceLabelDimmed, anim, getGoldAnim, gauge, timer);
    HANDLERS(OnClickPurchase);
}

void FrizoUIStarSafeGauge::SetUp(const FrizoStarSafeInfo& info) {
    label->SetText(Format("{0} / {1}", info.coinAmount, FrizoStarSafeInfo::MAX_COIN));
    // A fill that is still running has to end first, or two routines would write to the same bar.
    StopRoutine(filling);
    // The cast comes before the division to keep the fraction: a quarter of the maximum gives
    // 0.25.
    filling = StartRoutine(Fill(static_cast<float>(info.coinAmount) / FrizoStarSafeInfo::MAX_COIN));
}

Routine FrizoUIStarSafeGauge::Fill(float target) {
    float shown = 0;
    progress->SetValue(shown);
    // The gap shrinks to 0.7 of itself each frame and would take long to close entirely. For a
    // full safe it drops below 0.01 after 13 frames (0.7 to the 13th is about 0.0097), and the
    // exact target is set after the loop. A target under 0.01 skips the loop.
    while (target - shown >= kFillCloseEnough) {
        co_await NextFrame();
        shown = Lerp(shown, target, kFillBlend);
        progress->SetValue(shown);
    }
    progress->SetValue(target);
}

void FrizoUIStarSafeTimer::StartTimer(const FrizoStarSafeInfo& info, std::function<void()> onEnd) {
    // A pointer, not a copy: the record must outlive the countdown. Being non-null is also what
    // marks the timer as running.
    starSafeInfo = &info;
    endCallback = std::move(onEnd);
    // Fills the labels without waiting for the next frame. If the time is already up, onEnd runs
    // in here, before StartTimer returns.
    Update();
}

void FrizoUIStarSafeTimer::Update() {
    if (!starSafeInfo) {
        return;
    }
    const TimeSpan remaining = starSafeInfo->GetRemainedTime();
    // Clamped so that a late frame shows zeros instead of negative numbers. Hours do not roll over
    // into days: 3725 seconds give 01 : 02 : 05, and 90000 give 25 : 00 : 00.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::max(remaining, TimeSpan::zero()));
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(seconds);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(seconds - hours);
    const auto rest = seconds - hours - minutes;
    timeLabel->SetText(Format("{0:D2} : {1:D2} : {2:D2}", hours.count(), minutes.count(), rest.count()));
    descLabel->SetText(Localized(Contents, kTimeText, hours.count()));
    // Tests the time before it was cut to whole seconds: with half a second left the label reads
    // zero but the offer still stands.
    if (remaining <= TimeSpan::zero()) {
        // Cleared before the callback, so later frames return at the top and the end is reported
        // once.
        starSafeInfo = nullptr;
        // Held in a local during the call, so that a callback which starts the timer again can
        // replace endCallback freely.
        if (const std::function<void()> end = std::move(endCallback)) {
            end();
        }
    }
}

void FrizoUIStarSafe::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    Initialze();
}

void FrizoUIStarSafe::OnClosed(UIOption option) {
    timer->Stop();
    FrizoOutGamePopUpUIBase::OnClosed(std::move(option));
}

void FrizoUIStarSafe::SetAllboxObjOff() {
    for (const Handle<Node>& each : {safeboxNormal, safeboxFull, safeboxOpened, purchaseBtnOn, purchaseBtnOff}) {
        each->SetActive(false);
    }
}

void FrizoUIStarSafe::Initialze() {
    // Everything goes off first, so each case only has to switch on its own parts, whatever face
    // was shown before.
    SetAllboxObjOff();
    timer->Stop();
    const FrizoStarSafeInfo& safe = Safe();
    switch (safe.state) {
        case StarSafeState::NotFull:
            safeboxNormal->SetActive(true);
            purchaseBtnOff->SetActive(true);
            gauge->SetUp(safe);
            purchasePriceLabelDimmed->SetText(PriceOfOffer());
            break;
        case StarSafeState::Full:
            safeboxFull->SetActive(true);
            purchaseBtnOn->SetActive(true);
            purchasePriceLabel->SetText(PriceOfOffer());
            // Running out of time takes the same path as the close button.
            timer->StartTimer(safe, Bind([this] { OnClickClose(); }));
            anim->Play(kFullState);
            FrizoSoundManager::instance->PlayFx(kFullSound);
            break;
        case StarSafeState::Purchased:
            safeboxOpened->SetActive(true);
            break;
    }
}

void FrizoUIStarSafe::OnClickPurchase() {
    const FrizoStarSafeInfo& safe = Safe();
    // The flag ignores further taps while the store has yet to answer; either answer clears it.
    if (safe.state == StarSafeState::Purchased || isBuying) {
        return;
    }
    if (safe.state == StarSafeState::NotFull) {
        if (const Handle<FrizoUIToastMessage> toast = FrizoUIToastMessage::Instance()) {
            toast->ShowToastMessage(FrizoUIToastMessage::kBottom, Localized(ToastMsg, kNotFullToast));
        }
        return;
    }
    const Handle<FrizoIAPManager> store = FrizoIAPManager::Instance();
    if (!store) {
        return;
    }
    isBuying = true;
    // Read before the purchase, as the lobby's label counts up from this amount once it succeeds.
    const int64_t before = Player().GoodsInfo.GetGold();
    const auto onResult = Bind([this, before](bool success, const std::string& /*error*/) {
        isBuying = false;
        if (!success) {
            return;
        }
        if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
            lobby->UpdateCost(before, before + FrizoStarSafeInfo::MAX_COIN);
        }
        // Set before the sync, so that the data sent already has the safe as bought.
        Safe().state = StarSafeState::Purchased;
        FrizoUserInfoManager::Instance()->SyncData();
    });
    store->BuyProduct(std::string(kProductId), false, onResult, Bind([this] { FinishPurchase(); }));
}

void FrizoUIStarSafe::FinishPurchase() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    ui->ClosePopUpUI(nullptr, true);
    ui->OpenPopUpUI(eOutGamePopUpUIType_StarSafe);
    // Follows the reopening, so that this face, with its dimmed button and the bought text,
    // replaces the one that Initialze picks for a bought safe.
    SetAllboxObjOff();
    purchaseBtnOff->SetActive(true);
    purchasePriceLabelDimmed->SetText(Localized(Contents, "StarSafe_Bought"));
    safeboxOpened->SetActive(true);
    getGoldAnim->Play("Outgame_SafeBox_GetGold");
    if (const Handle<FrizoIAPManager> store = FrizoIAPManager::Instance()) {
        store->btnCallbackFinish = nullptr;
    }
}

void FrizoUIStarSafe::OnClickClose() {
    timer->Stop();
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, false);
}

}  // namespace frizo
