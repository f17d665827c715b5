// Fetching the player's data, at the start and again when the network comes back or the account changes.
#include "engine/storage/settings.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/player/user_info_manager.h"
#include "game/screens/overlays/fade_in_out_texture.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/startup/loading_manager.h"
#include "game/startup/scene_names.h"

namespace frizo {
namespace {

// The lead passes before the connection is looked at, and the tail after the sign-in display has
// been hidden.
constexpr float kRefreshLeadSeconds = 1.15f;
constexpr float kRefreshTailSeconds = 0.5f;

}  // namespace

// FetchData only sets the work going, and isInitialized tells when the data is there. The wait has
// no time limit, so that flag has to be set in the end even when the network fails. The welcome
// comes last because it needs the player's data.
Routine FrizoLoadingManager::FetchPlayer() {
    FrizoUserInfoManager::Instance()->FetchData();
    co_await Until([] { return Player().isInitialized; });
    FrizoUserInfoManager::Instance()->WelcomeNewPlayer();
}

// Each of these fetches ends also when it fails.
Routine FrizoLoadingManager::FetchContents() {
    // The fetches run one after another: the daily missions are asked for once the ads data is in,
    // and the live events come last.
    const Handle<FrizoUserInfoManager> player = FrizoUserInfoManager::Instance();
    player->FetchAdsData();
    co_await Until([] { return Player().adsInfo.isInitialized; });
    player->FetchDailyMissionData();
    co_await Until([] { return Player().dailyMissionInfo.isInitialized; });

    if (eventsFetch) {
        co_await eventsFetch();
    }
}

// The comparison is strict: with a level of 20, a player whose last stage is 20 still goes into
// the stage, and one at 21 goes to the lobby. It reads the player's record, so both callers ask
// only after the data has been fetched or set up for local play.
bool FrizoLoadingManager::HasReachedLobby() {
    return Player().StageInfo.nLastStageID > Player().constValue.UnlockedStarCollectLevel;
}

Routine FrizoLoadingManager::LoadLobby() {
    // The load is awaited first, since the blind and the lobby are to open in the new scene.
    co_await Scenes::Load(kOutGameScene);
    // With the blind shut the lobby opens at once, and no empty scene shows.
    FrizoOutGameUIManager::Instance()->BlindTexture()->SetActive(true);
    FrizoOutGameUIManager::Instance()->OpenMainUI(eOutGameMainUIType_LOBBY);
}

void FrizoLoadingManager::LobbyRefresh() {
    StartRoutine(RefreshCoroutine());
}

// Run by LobbyRefresh. A loading screen that is already up serves as the cover, so the sign-in
// display is added only when there is none.
Routine FrizoLoadingManager::RefreshCoroutine() {
    if (!IsShowLoadingScreen()) {
        ShowLoginProcess();
    }
    co_await RealSeconds(kRefreshLeadSeconds);
    if (!FrizoConnectionState::IsProcessEnded()) {
        co_await SignInAgain();
    }
    // The state is asked a second time because SignInAgain returns no result. Leaving here comes
    // before the music stops and before any fetch, which is what keeps the current scene as it
    // was.
    if (!FrizoConnectionState::IsProcessEnded()) {
        co_return HideLoginProcess();
    }
    FrizoSoundManager::instance->StopBgm();

    // Judged by the data held before the fetch below. The setting is the one that TitleRoutine
    // looks at, so the policy won't open on the next title.
    if (!Player().IsIntroShown()) {
        Settings::SetInt(IS_APP_FIRST_START, 1);
    }
    co_await FetchPlayer();
    co_await FetchContents();
    if (HasReachedLobby()) {
        co_await LoadLobby();
    } else {
        co_await Scenes::Load(kGameScene);
    }
    HideLoginProcess();
    co_await RealSeconds(kRefreshTailSeconds);
}

// Tells its caller nothing: when the services aren't ready in time no login is sent, and the
// content of an answer is dropped. The outcome has to be read from FrizoConnectionState.
Routine FrizoLoadingManager::SignInAgain() {
    co_await StartSignInServices();
    if (AreSignInServicesReady()) {
        Pending<> answer;
        FrizoNetworkManager::Instance()->LoginAppStart(answer.Setter());
        co_await answer;
    }
}

}  // namespace frizo
