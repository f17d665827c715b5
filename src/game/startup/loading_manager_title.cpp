// The title sequence: from the first picture to the lobby or the first stage.
#include "engine/storage/settings.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/user_info_manager.h"
#include "game/server/connection_state.h"
#include "game/server/network_define.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"
#include "game/startup/loading_manager.h"
#include "game/startup/scene_names.h"
#include "game/startup/sign_in/platform_adapter.h"
#include "game/startup/sign_in/social_platform.h"
#include "game/startup/title/title_controller.h"
#include "platform/device/device.h"

namespace frizo {
namespace {

FrizoPlatformAdapter& Adapter() {
    return *FrizoNetworkManager::Instance()->platformAdapter;
}

// Until a ping is answered.
void GoOffline() {
    // Unlike RestartOffline, this leaves the network check switched on and stays in the same run,
    // so the title goes on with local play.
    FrizoConnectionState::SetForcedOfflineMode(true);
    FrizoConnectionState::SetAirplaneMode(true);
}

// A platform with the string value "X" gives "XLogin", and one without a string value gives just
// "Login".
std::string LoginParameter(eLoginPlatform platform) {
    return fmt::format("{}Login", GetStringValue(platform).value_or(""));
}

// Sends nothing when the current platform isn't one that SocialPlatform knows.
void LogSocialSignIn(eLoginPlatform prevPlatform) {
    const eLoginPlatform current = FrizoConnectionState::CurrentPlatform();
    if (!SocialPlatform::Of(current)) {
        return;
    }
    LogPairs parameters{{LoginParameter(current), 1}};
    if (prevPlatform != eLoginPlatform::guest) {
        parameters.push_back({LoginParameter(prevPlatform), 0});
    }
    FrizoLoadingManager::SendCustomEvent("Settings", std::move(parameters));
}

}  // namespace

void FrizoLoadingManager::ShowTitle() {
    StartRoutine(TitleRoutine());
}

// The title's animation and the network work overlap: the routine goes online while the picture is
// still opening, and catches up with it before it leaves. Only a first start waits earlier,
// because the policy needs the opened title.
Routine FrizoLoadingManager::TitleRoutine() {
    const auto hasOpened = [this] { return titleController->IsCompleted; };
    // Taken before any sign-in, which may change it. LeaveTitle needs the old value for its log.
    const eLoginPlatform prevPlatform = FrizoConnectionState::CurrentPlatform();
    FrizoSoundManager::instance->PlayFx("OutGameTitle");
    titleController->GetNode().SetActive(true);
    titleController->ShowTitle();

    if (Settings::GetInt(IS_APP_FIRST_START) == 0) {
        co_await Until(hasOpened);
        titleController->ShowPolicy();
        Settings::SetInt(IS_APP_FIRST_START, 1);
        co_await While([this] { return titleController->IsToastPopupOpened(); });
        titleController->ShowLoadingLabel();
    }

    // Has to come before the flag is read, so that the choice below rests on a current check.
    Adapter().CheckNetworkReachabilityOnce();
    if (!FrizoConnectionState::IsAirplaneMode()) {
        co_await StartOnline();
    }
    // Not an else to the branch above: StartOnline may itself switch to airplane mode, and then
    // local play has to be set up after it.
    if (FrizoConnectionState::IsAirplaneMode()) {
        FrizoUserInfoManager::Instance()->InitLocalPlay();
        FrizoUserInfoManager::Instance()->WelcomeNewPlayer();
    }
    co_await Until(hasOpened);

    ServerSyncTimeManager::Instance()->StartPingCheck();
    Adapter().StartCheckNetworkReachability();
    // Cleared before the asset load starts. The other way round, a load that set the flag at once
    // would have it wiped out, and the wait below would not end.
    bIsStageLoad = false;
    StartRoutine(FrizoUserInfoManager::Instance()->TempAssetLoad());
    co_await Until([this] { return bIsStageLoad; });
    co_await LeaveTitle(prevPlatform);
}

// Ends in airplane mode when the gateway or the sign-in services are not to be had.
Routine FrizoLoadingManager::StartOnline() {
    Pending<std::optional<GatewayResponse>> call;
    FrizoNetworkManager::Instance()->CheckGateway(Use<platform::Device>().UniqueId(), call.Setter());
    const std::optional<GatewayResponse> gateway = co_await call;
    if (gateway && !gateway->TellsTheService()) {
        LogWarning("The gateway's answer says nothing of the service");
    }
    // An answer without the service's state counts as no answer at all, apart from the warning in
    // the log.
    if (!gateway || !gateway->TellsTheService()) {
        co_return GoOffline();
    }
    if (!AcceptGateway(*gateway)) {
        // The message on the title is as far as the app may go.
        co_await Until([] { return false; });
    }
    co_await ShowNotices();

    co_await StartSignInServices();
    if (!AreSignInServicesReady()) {
        co_return GoOffline();
    }
    co_await DoFirstLogin(false);
    co_await titleController->ShowLoginBtn();
    co_await Until([this] { return titleController->isStartBtnClicked; });
    co_await DoFirstLogin(true);

    Player().constValue.SetABTset();
    co_await FetchPlayer();
    // Follows FetchPlayer, since finished restores make the store sync the player's data.
    co_await StartStore();
    co_await FetchContents();
}

// The required update is checked first and holds for test devices too. With whiteList set, a
// service that isn't "Open" lets the device through, but "UpdateRequired" still stops it. The
// server address is set only once both checks have passed.
bool FrizoLoadingManager::AcceptGateway(const GatewayResponse& answer) {
    const bool isTestDevice = answer.whiteList;
    if (isTestDevice) {
        SetLogThreshold(LogLevel::Debug);
    }
    if (answer.appVerStatus == "UpdateRequired") {
        ShowUpdateNotice(answer.marketUrl);
        return false;
    }
    if (!isTestDevice && answer.svcStatus != "Open") {
        titleController->ShowNotice("Service hasn't opened", QuitApp);
        return false;
    }
    Use<FrizoNetworkDefine>().SetGameServerAddress(answer.gameServerAddr);
    // Test devices get neither the notices nor the permissions from appOption, so ShowNotices has
    // nothing from this answer to show them.
    if (!isTestDevice) {
        noticeQueue.assign(answer.notices.begin(), answer.notices.end());
        UserPermission::Instance()->SetPermissions(answer.appOption);
    }
    return true;
}

// It comes back after each press, since there is nothing else for the player to do.
void FrizoLoadingManager::ShowUpdateNotice(const std::string& marketUrl) {
    // The address is copied into the action, so each notice carries its own and doesn't depend on
    // the gateway's answer. When OpenURL refuses the address, the notice still comes back.
    const auto openStore = [this, marketUrl] {
        OpenURL(marketUrl);
        ShowUpdateNotice(marketUrl);
    };
    titleController->ShowNotice(Localized(OutGame, "Notice_Update_Desc"), Localized(OutGame, "Notice_Update_Button"),
                                openStore);
}

Routine FrizoLoadingManager::ShowNotices() {
    // The title's opening is waited for only when there is something to show. Without notices the
    // sign-in starts straight away.
    if (!noticeQueue.empty()) {
        co_await Until([this] { return titleController->IsCompleted; });
        ShowQueuedNotice();
        co_await Until([this] { return noticeQueue.empty(); });
        titleController->ShowLoadingLabel();
    }
}

// The store grants what it restores by itself.
Routine FrizoLoadingManager::StartStore() {
    const Handle<FrizoIAPManager> store = FrizoIAPManager::Instance();
    store->Initialize(Bind([this](bool busy) { ShowLoadingIndicator(busy); }));
    // There is no time limit here, so the store has to set Initialized even when it can't be
    // reached, or the title stays where it is.
    co_await Until([store] { return store->Initialized; });
    co_await store->ConsumeWaitingListForRestoreProducts();
    if (store->HasCompletedWaitingListForRestoreProducts()) {
        FrizoUserInfoManager::Instance()->SyncData();
    }
}

// The title covers the scene change and is switched off last, so it has to outlive the scene that
// it was opened in. TitleFade gives the length of the fade in seconds, which is waited out before
// that. The way into a stage has no fade.
Routine FrizoLoadingManager::LeaveTitle(eLoginPlatform prevPlatform) {
    if (HasReachedLobby()) {
        LogSocialSignIn(prevPlatform);
        co_await LoadLobby();
        co_await Seconds(titleController->TitleFade());
    } else {
        co_await Scenes::Load(kGameScene);
    }
    titleController->GetNode().SetActive(false);
}

}  // namespace frizo
