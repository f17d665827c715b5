/*
 * Oversees the life of the app: it saves the heart clock when the app loses focus or quits, and
 * restarts everything when the display size changes or the server ends the session. Restarts go
 * through the restart scene, and bIsRestarting lets just one through for each controller. The
 * count of server restarts is static, so it survives the new start and can stop an endless loop.
 */
#include "game/startup/app_controller.h"

#include "engine/draw/screen.h"
#include "engine/net/web.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info_manager.h"
#include "game/screens/overlays/fade_in_out_texture.h"
#include "game/screens/ui_manager.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"
#include "game/startup/loading_manager.h"
#include "game/startup/scene_names.h"

namespace frizo {
namespace {

// Before the record is loaded its clock is blank, and would replace the saved one.
void SaveHeartClock() {
    const Handle<FrizoUserInfoManager> player = FrizoUserInfoManager::Instance();
    if (player && player->UserInfo.isInitialized) {
        const std::string now = ServerSyncTimeManager::GetSyncTime().ToString("yyyyMMddHHmmss");
        FrizoSaveLocalUtil::SaveValue(FrizoSaveLocalUtil::strLastPlayedDate, now);
        player->UserInfo.GoodsInfo.SaveLocalGoodsInfo();
    }
}

}  // namespace

COMPONENT(FrizoAppController) {}

void FrizoAppController::Init() {
    // The time scale is global, so a slowed or paused run could otherwise carry over into this
    // start.
    Time::SetScale(1);
    nWidth = Screen::Width();
    nHeight = Screen::Height();
    AnswerTheRequestLayer();
}

// The request layer stands below and asks whether a restart is pending, and for one when the server ends the session.
void FrizoAppController::AnswerTheRequestLayer() {
    const Handle<FrizoAppController> self(this);
    FrizoNetworkManager::restartPending.Set(this, [self] { return self->IsRestartPending(); });
    FrizoNetworkManager::OnServerRestartAsked().Add(this, [this] { ServerRestart(); });
}

void FrizoAppController::OnDestroy() {
    // The query is static and outlives this controller, so it must not go on asking it.
    FrizoNetworkManager::restartPending.Clear(this);
}

void FrizoAppController::Start() {
    if (Scenes::ActiveName() == kStartScene) {
        FrizoLoadingManager::Instance()->ShowTitle();
    }
}

void FrizoAppController::Update() {
    const std::string& scene = Scenes::ActiveName();
    if (scene == kOutGameScene || scene == kGameScene) {
        nServerRestarts = 0;
    }
    // The stored size is never brought up to date, so without bIsReset the difference would ask
    // for a restart in every frame.
    if (!bIsReset && CheckDisplayChange()) {
        bIsReset = true;
        AppRestart();
    }
}

bool FrizoAppController::CheckDisplayChange() const {
    return Screen::Width() != nWidth || Screen::Height() != nHeight;
}

void FrizoAppController::OnApplicationFocus(bool focused) {
    if (!focused) {
        SaveHeartClock();
    }
    MonoAppEvent::OnApplicationFocus(focused);
}

void FrizoAppController::OnApplicationQuit() {
    SaveHeartClock();
    MonoAppEvent::OnApplicationQuit();
}

void FrizoAppController::AppRestart() {
    // The exchange yields the old value: false for the first call, which goes on, and true for
    // later ones, which return.
    if (std::exchange(bIsRestarting, true)) {
        return;
    }
    Web::DropAll();
    Scenes::Load(kRestartScene);
}

void FrizoAppController::ServerRestart() {
    if (IsRestartPending()) {
        return;
    }
    // With a limit of 3, the first three endings in a row restart with the count at 1, 2 and 3.
    // The fourth finds 3 and offers offline play.
    if (nServerRestarts < kMaxServerRestarts) {
        ++nServerRestarts;
        LogWarning("The server ended the session; restart {} in a row", nServerRestarts);
        return AppRestart();
    }
    LogError("The server ended the session {} times in a row; offering to play offline", nServerRestarts + 1);
    // From here on IsRestartPending is true and further endings are ignored, but AppRestart still
    // works, as it checks bIsRestarting alone.
    bIsOfferingOffline = true;
    Web::DropAll();
    FrizoLoadingManager::Instance()->OfferOfflineAfterRestarts();
}

RoutineId FrizoAppController::LoadAndOpenMainUI(eOutGameMainUIType type, UIOption option) {
    return StartRoutine(Co_LoadAndOpenMainUI(type, std::move(option)));
}

Routine FrizoAppController::Co_LoadAndOpenMainUI(eOutGameMainUIType type, UIOption option) {
    // Keeps the function and not its result, so that each use looks up the instance of the scene
    // loaded by then.
    const auto screens = FrizoOutGameUIManager::Instance;
    if (Scenes::ActiveName() != kOutGameScene) {
        co_await Scenes::Load(kOutGameScene);
        screens()->BlindTexture()->SetActive(true);
    }
    co_await Until([screens] { return screens() && screens()->IsLive(); });
    screens()->OpenMainUI(type, option);
}

void FrizoAppController::SetLogLevel() {
    SetLogThreshold(LogLevel::Error);
}

}  // namespace frizo
