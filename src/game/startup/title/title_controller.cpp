/*
 * Runs the title screen from the opening animation to the player's press on Start. ShowTitle plays
 * the opening, whose end sets IsCompleted, brings up the loading label and queues the idle loop;
 * ShowLoginBtn then swaps the label for the buttons, and may do so before the opening has ended.
 * The policy, notice, ban and sign-in messages go through ShowToast, so they share one popup. The
 * back key is read in Update and acted on in LateUpdate, with isExitAsked carrying the press
 * between them.
 */
#include "game/startup/title/title_controller.h"

#include "engine/draw/panel.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/screens/popups/simple_popup.h"
#include "game/screens/popups/toast_popup.h"
#include "game/server/connection_state.h"
#include "game/startup/loading_manager.h"
#include "game/startup/sign_in/social_platform.h"
#include "game/startup/title/platform_selection.h"

namespace frizo {
namespace {

constexpr float kLogoDelaySeconds = 1;
constexpr float kFadeSeconds = 0.1f;
constexpr Vec2 kLoneStartButtonPosition{0, -70};
constexpr const char* kNoticeTitleKey = "Title_Service_Popup_Title";

std::string Ok() {
    return Localized(OutGame, "Notice_Ok");
}

// The callback, followed by the title's analytics event with that parameter.
FrizoTitleController::Callback Logged(const char* parameter, FrizoTitleController::Callback callback = {}) {
    // The parameter is kept as a bare pointer, so it has to outlive the message, as a string
    // literal does.
    return [parameter, callback = std::move(callback)] {
        if (callback) {
            callback();
        }
        FrizoFirebaseManager::LogCustomEvent("Title", {{parameter, 1}});
    };
}

}  // namespace

COMPONENT(FrizoTitleController) {
    FIELDS(titleSkeleton, titleLogoSkeleton, loadingLabel, loginBtnGroup, btnAnimator, fadeGroup);
    FIELDS(toastPopup, exitGamePopup, saveProgressPopup);
    HANDLERS(OnClickGameStart, ShowSaveProgressPopUp);
}

// On a screen wider than the design's, the picture grows to fill it.
void FrizoTitleController::Start() {
    // With a layout 1.25 times the design's width, a picture at scale 0.8 goes to 1.0. The factor
    // is applied to both axes, so the height grows as well and the picture is not stretched.
    const float widening = Screen::LayoutSize().x / Screen::kDesignSize.x;
    Node& picture = titleSkeleton->GetNode();
    picture.scale = Vec2::Both(picture.scale.x * widening);
}

void FrizoTitleController::ShowTitle() {
    SetAlpha(1);
    // Cleared here so that a second showing does not count as played before its own opening has
    // ended.
    IsCompleted = false;
    titleSkeleton->ClearTracks();
    TrackEntry& opening = titleSkeleton->SetAnimation(0, "title_start", false);
    // The logo comes in a second after the opening starts, while the opening may still be running.
    opening.onStart = [this] { Invoke(kLogoDelaySeconds, [this] { ShowTitleLogo(); }); };
    opening.onComplete = [this] { OnOpeningPlayed(); };
}

void FrizoTitleController::OnOpeningPlayed() {
    IsCompleted = true;
    // A quick sign-in has brought the buttons up already, and they stand where the label does.
    if (!loginBtnGroup->IsActive()) {
        ShowLoadingLabel();
    }
    // Queued behind the opening on the same track, and looped, where the opening plays once.
    titleSkeleton->AddAnimation(0, "title_idle", true);
}

void FrizoTitleController::ShowTitleLogo() {
    titleLogoSkeleton->GetNode().SetActive(true);
    titleLogoSkeleton->SetAnimation(0, "title_start", false);
}

void FrizoTitleController::ShowLoadingLabel() {
    loadingLabel->SetActive(true);
}

float FrizoTitleController::TitleFade() {
    // Returns at once while the tween is still running; a caller that wants the title gone first
    // has to wait for the returned 0.1 seconds.
    Tween::Value(*this, 1, 0, kFadeSeconds, [this](float alpha) { SetAlpha(alpha); });
    return kFadeSeconds;
}

void FrizoTitleController::SetAlpha(float alpha) {
    for (const Handle<Panel>& panel : fadeGroup) {
        panel->alpha = alpha;
    }
}

Routine FrizoTitleController::ShowLoginBtn() {
    loadingLabel->SetActive(false);
    loginBtnGroup->SetActive(true);
    // The position and the clip are set once the frame in which the group was switched on has
    // ended, not in the same step.
    co_await EndOfFrame();
    // A guest may still save the progress with a platform's account.
    if (SocialPlatform::Of(FrizoConnectionState::CurrentPlatform())) {
        // A player already linked to a platform has nothing to save, so Start stands alone and the
        // group moves to the place meant for a single button.
        loginBtnGroup->position = kLoneStartButtonPosition;
        btnAnimator->Play("Title_play_button_appear");
    } else {
        btnAnimator->Play("Title_play_save_button_appear");
    }
}

void FrizoTitleController::OnClickGameStart() {
    // The click raises the flag and swaps the buttons for the label, and takes no further step;
    // whoever waits for the player has to read the flag.
    isStartBtnClicked = true;
    loginBtnGroup->SetActive(false);
    ShowLoadingLabel();
}

void FrizoTitleController::ShowSaveProgressPopUp() {
    saveProgressPopup->GetNode().SetActive(true);
    // Set anew at each opening, before the player can choose. The selection hides itself before it
    // calls back, so OnClickPlatformSelect finds it closed.
    saveProgressPopup->btnCallback = [this](eLoginPlatform platform) { OnClickPlatformSelect(platform); };
}

void FrizoTitleController::OnClickPlatformSelect(eLoginPlatform platform) {
    const auto onAnswer = [this, platform](bool success) {
        // Taken down for either answer, or a failed save would leave the indicator on the screen.
        FrizoLoadingManager::Instance()->ShowLoadingIndicator(false);
        if (success) {
            // The save button has served its purpose once the progress is linked, so the clip that
            // leaves Start alone is played before the message opens.
            btnAnimator->Play("Title_play_button_remain");
            ShowProgressSaved(platform);
        }
    };
    FrizoLoadingManager::Instance()->SaveProgress(platform, Bind(onAnswer));
}

void FrizoTitleController::ShowToast(std::string_view titleKey, std::string message, std::string button,
                                     Callback action) {
    // The label gives way to the message and is not brought back when that closes; a caller that
    // goes on loading calls ShowLoadingLabel again.
    loadingLabel->SetActive(false);
    toastPopup->Initialize(Localized(OutGame, titleKey), std::move(message), std::move(button), std::move(action));
}

bool FrizoTitleController::IsToastPopupOpened() const {
    return toastPopup->GetNode().IsActive();
}

void FrizoTitleController::ShowPolicy() {
    ShowToast(kNoticeTitleKey, Localized(OutGame, "Title_Service_Popup_Desc"), Ok(), Logged("Policy"));
}

void FrizoTitleController::ShowNotice(std::string msg, Callback callback) {
    ShowToast(kNoticeTitleKey, std::move(msg), Ok(), Logged("Notice", std::move(callback)));
}

void FrizoTitleController::ShowNotice(std::string msg, std::string btn, Callback callback) {
    // Differs from the other overload in the button's text, which the caller supplies, and in
    // being logged as Update instead of Notice.
    ShowToast(kNoticeTitleKey, std::move(msg), std::move(btn), Logged("Update", std::move(callback)));
}

void FrizoTitleController::ShowLoginInfo(eLoginPlatform platform, Callback callback) {
    if (const SocialPlatform* const social = SocialPlatform::Of(platform)) {
        ShowToast(social->TextKey("Failed_Title"), Localized(OutGame, social->TextKey("Failed_Desc")), Ok(),
                  std::move(callback));
    }
}

void FrizoTitleController::ShowBanInfo(int64_t /*blockBeginDt*/, int64_t blockEndDt, const std::string& blockReason,
                                       Callback callback) {
    // The end arrives as Unix milliseconds and is shown as a date in the player's own time zone: a
    // ban that ends at 23:00 UTC on 31 March reads as 1 April at UTC+2.
    const DateTime end = DateTime::FromUnixMs(blockEndDt).ToLocalTime();
    std::string first = Localized(OutGame, "Title_ID_Banned_Desc");
    std::string last = Localized(OutGame, "Title_ID_Banned_Period", end.Year(), end.Month(), end.Day());
    // In Arabic the period comes first and the description last. The swap is made before the parts
    // are joined, so the reason stays in the middle either way.
    if (FrizoLocalization::IsArabic()) {
        std::swap(first, last);
    }
    // The reason brings its own line break, so that an empty one leaves no blank line: two lines
    // without a reason, three with one.
    const std::string reason = blockReason.empty() ? "" : "\r\n" + blockReason;
    ShowToast("Title_ID_Banned_Title", first + reason + "\r\n" + last, Ok(), Logged("Ban", std::move(callback)));
}

// The button that offered it goes without a word, so the player is told where the progress now lies.
void FrizoTitleController::ShowProgressSaved(eLoginPlatform platform) {
    if (const SocialPlatform* const social = SocialPlatform::Of(platform)) {
        ShowToast(social->TextKey("Success_Title"), Localized(OutGame, social->TextKey("Success_Desc")), Ok(), {});
    }
}

void FrizoTitleController::ShowLoginCanceled(ErrorType errorType) {
    if (const SocialPlatform* const social = SocialPlatform::Reporting(errorType)) {
        // Reporting has matched one of the platform's two codes, so whatever is not the blocked
        // one is the failed one.
        const std::string kind = errorType == social->blocked ? "Blocked" : "Failed";
        ShowToast(social->TextKey(kind + "_Title"), Localized(OutGame, social->TextKey(kind + "_Desc")),
                  Localized(OutGame, social->TextKey("Blocked_Try")), {});
    }
}

void FrizoTitleController::Update() {
    // Worked out afresh each frame, so a press lasts for one LateUpdate. A back press that another
    // popup may take as its own answer does not ask to exit.
    isExitAsked = Input::BackDown() && !IsToastPopupOpened() && !saveProgressPopup->IsLive() &&
                  !exitGamePopup->IsLive() && !FrizoLoadingManager::Instance()->IsShowingPopup();
}

// Late, or the popup would take the same press as its answer.
void FrizoTitleController::LateUpdate() {
    if (isExitAsked) {
        // The popup is given its texts and actions before it is shown, so it does not appear with
        // old ones.
        exitGamePopup->OnOpened(ExitGameOption([this] { exitGamePopup->GetNode().SetActive(false); }));
        exitGamePopup->GetNode().SetActive(true);
    }
}

}  // namespace frizo
