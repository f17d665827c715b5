/*
 * Shows the saved settings and account captions, and passes each toggle change on at once, with a
 * log event. Opening fills the toggles silently and remembers the chat setting, which closing
 * compares to decide whether the team chat needs a rebuild. The captions follow the current
 * platform and are renewed after a sign-in that keeps the same player. The account buttons'
 * handlers share SendCustomEvent and ChangeSignInButtonState with the code here.
 */
#include "game/lobby/settings/settings_screen.h"

#include "engine/draw/label.h"
#include "engine/ui/toggle.h"
#include "game/analytics/firebase_manager.h"
#include "game/analytics/support/help_shift_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/foundation/tweening/tween_starter.h"
#include "game/player/user_info_manager.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"
#include "game/startup/sign_in/social_platform.h"
#include "game/teams/team_tab.h"

namespace frizo {
namespace {

// Set by the nickname popup once the server has taken a change.
constexpr std::string_view kAlreadyNamedKey = "option:alreadyname";

// The two button texts for one linked platform, held as localization keys and translated only when
// shown.
struct SignInCaptions {
    eLoginPlatform platform;
    std::string_view platformButton;
    std::string_view facebookButton;
};

// At most one button offers signing out, since one platform is current at a time. Google and Apple
// share the platform button and so its captions.
constexpr SignInCaptions kCaptions[] = {
    {eLoginPlatform::google, "Lobby_Settings_GoogleSign_Out", "Lobby_Settings_FaceBookSign_In"},
    {eLoginPlatform::apple, "Lobby_Settings_GoogleSign_Out", "Lobby_Settings_FaceBookSign_In"},
    {eLoginPlatform::facebook, "Lobby_Settings_GoogleSign_In", "Lobby_Settings_FaceBookSign_Out"},
};
constexpr SignInCaptions kGuestCaptions{eLoginPlatform::guest, "Lobby_Settings_GoogleSign_In",
                                        "Lobby_Settings_FaceBookSign_In"};

// Falls back to the guest captions for a platform without a row, so both buttons then offer
// signing in. The reference stays valid because both sources are constants.
const SignInCaptions& CaptionsFor(eLoginPlatform platform) {
    const auto found = std::ranges::find(kCaptions, platform, &SignInCaptions::platform);
    return found == std::end(kCaptions) ? kGuestCaptions : *found;
}

int Flag(bool on) {
    return on ? 1 : 0;
}

}  // namespace

COMPONENT(FrizoUIOption) {
    FIELDS(bgmToggle, soundToggle, chatToggle, facebookBtnLabel, platformBtnLabel, icon_apple, icon_google,
           tweenStarter, debugLabel);
    HANDLERS(OnClickBgmToggle, OnClickSoundToggle, OnClickChatToggle, OnClickPlatform, OnClickFB, OnClickChangeName,
             OnClickHelpSupport, OnClickWithdraw, OnClickClose);
}

void FrizoUIOption::SendCustomEvent(std::string_view methodName, LogPairs parameters) {
    FrizoFirebaseManager::LogCustomEvent(methodName, WithUserInfo(std::move(parameters)));
}

void FrizoUIOption::OnOpened(UIOption option) {
    FrizoOutGameSubUIBase::OnOpened(std::move(option));
    // Cleared on each opening, or a screen opened again could not be closed.
    isClosing = false;
    InitSetting();
    icon_apple->SetActive(false);
    icon_google->SetActive(true);
}

void FrizoUIOption::InitSetting() {
    const FrizoUserSettingInfo& settings = Player().SettingInfo;
    // Set without notifying, so that filling in the saved values does not run the click handlers
    // and log changes the player never made.
    bgmToggle->SetValue(settings.bMusic, Toggle::Notify::No);
    soundToggle->SetValue(settings.bSound, Toggle::Notify::No);
    chatToggle->SetValue(settings.bChat, Toggle::Notify::No);
    // The value to compare with on closing. Taken after the toggle is set, so it reflects the
    // saved setting.
    prevChatFlag = chatToggle->Value();
    ChangeSignInButtonState();
}

void FrizoUIOption::ChangeSignInButtonState() {
    const SignInCaptions& captions = CaptionsFor(FrizoConnectionState::CurrentPlatform());
    platformBtnLabel->SetText(Localized(OutGame, captions.platformButton));
    facebookBtnLabel->SetText(Localized(OutGame, captions.facebookButton));
}

void FrizoUIOption::OnClickBgmToggle() {
    const bool on = bgmToggle->Value();
    // The toggle means on and the sound manager wants mute, hence the negation. The log keeps the
    // toggle's sense: on is 1.
    FrizoSoundManager::instance->SetMuteBgm(!on);
    SendCustomEvent("Settings", {{"Music", Flag(on)}});
}

void FrizoUIOption::OnClickSoundToggle() {
    const bool on = soundToggle->Value();
    FrizoSoundManager::instance->SetMuteFx(!on);
    SendCustomEvent("Settings", {{"Sound", Flag(on)}});
}

void FrizoUIOption::OnClickChatToggle() {
    const bool on = chatToggle->Value();
    Player().SettingInfo.SetChat(on);
    SendCustomEvent("Settings", {{"Chat", Flag(on)}});
}

void FrizoUIOption::OnClickChangeName() {
    if (FrizoConnectionState::IsAirplaneMode()) {
        return ShowToast(FrizoUIToastMessage::kMiddle, "Toast_NoConnection");
    }
    const FrizoUserInfo& player = Player();
    // Too early while the last stage is below the team unlock: with an unlock at 20, stage 19 is
    // refused and 20 passes. A player without a nickname is refused as well, having nothing to
    // change.
    if (player.StageInfo.nLastStageID < player.constValue.UnlockedTeam || player.nickname.empty()) {
        ShowToast(FrizoUIToastMessage::kTop, "Toast_NotYet");
    } else if (CrypPlayerPrefs::GetBool(kAlreadyNamedKey)) {
        ShowToast(FrizoUIToastMessage::kTop, "Toast_AlreadyName");
    } else {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_NameChange);
    }
    // Counts the attempt even when a toast refused it. Only the offline return above goes
    // unlogged.
    SendCustomEvent("ChangeNickname", {{"Enter", 1}});
}

void FrizoUIOption::OnClickHelpSupport() {
    // The support manager may be absent from the scene. The tap is logged either way.
    if (const Handle<FrizoHelpShiftManager> support = SceneInstance<FrizoHelpShiftManager>()) {
        support->ShowFAQs();
    }
    SendCustomEvent("Help", {});
}

// The tween, when there is one, only shows the leaving: the screen is closed already.
void FrizoUIOption::OnClickClose() {
    // Sets the flag and tests its old value in one step: the first call sees false and goes on,
    // later ones see true and stop.
    if (std::exchange(isClosing, true)) {
        return;
    }
    if (tweenStarter) {
        tweenStarter->PlayForward("close");
    }
    const Handle<FrizoOutGameUIManager> screens = FrizoOutGameUIManager::Instance();
    screens->CloseSubUI(Handle<FrizoOutGameSubUIBase>(this), true);
    // Chat texts are hidden or shown again only by a rebuild of the chat.
    if (chatToggle->Value() != prevChatFlag) {
        if (const Handle<FrizoUITeam> team = FrizoUITeam::Instance()) {
            team->UpdateChat(false);
        }
    }
}

}  // namespace frizo
