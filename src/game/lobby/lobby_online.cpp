// The lobby's alarms on the server's clock, and what it does when the network goes and comes.
#include <algorithm>
#include <array>

#include "game/events/event_manager.h"
#include "game/lobby/lobby.h"
#include "game/player/user_info.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"
#include "game/server/network_define.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"
#include "game/startup/app_controller.h"
#include "game/startup/loading_manager.h"

namespace frizo {
namespace {

// The last state of the network that a lobby dealt with, so that the next can tell whether it missed a change.
struct HandledNetworkState : Service {
    bool OfflineMode = false;
};

// The popups that are of no use without the server.
constexpr std::array kDisableOfflinePopupList{eOutGamePopUpUIType_StarRace_List, eOutGamePopUpUIType_TeamRace_Tab,
                                              eOutGamePopUpUIType_ZubkinsParty_List};

DateTime StartOfNextGameDay() {
    return ServerSyncTimeManager::GetSyncTimeEST().Date().AddDays(1).AddHours(-ServerSyncTimeManager::timeZone);
}

std::optional<int64_t> EarliestEventEnd(const FrizoEventManager& events) {
    std::optional<int64_t> earliest;
    const auto consider = [&earliest](const auto& master) {
        if (master && (!earliest || master->endDt < *earliest)) {
            earliest = master->endDt;
        }
    };
    if (const auto& data = events.cachedData) {
        consider(events.mstStarTournament);
        consider(data->mstTeamChest);
        consider(data->mstTeamTournament);
        consider(data->mstChampsLeague);
        consider(data->mstCheckmate);
        consider(data->mstTreasureHunt);
    }
    return earliest;
}

}  // namespace

void FrizoLobby::SetAlarms() {
    const Handle<ServerSyncTimeManager> clock = ServerSyncTimeManager::Instance();
    clock->SetAlarm(StartOfNextGameDay(), this, [this] { RefreshUserInfo(); });

    const auto& events = FrizoEventManager::Instance()->cachedData;
    if (events && events->mstChampsLeague && Player().ChampionsLeagueInfo.bIsChampionsLeague) {
        const int64_t rewardBegin = events->mstChampsLeague->rewardBeginDt;
        if (ServerSyncTimeManager::NowMs() < rewardBegin) {
            clock->SetAlarm(DateTime::FromUnixMs(rewardBegin), this, [this] { RefreshLobby(); });
        }
    }
    SetNextEventAlarm();
}

void FrizoLobby::SetNextEventAlarm() {
    if (const std::optional<int64_t> end = EarliestEventEnd(*FrizoEventManager::Instance())) {
        const DateTime when = DateTime::FromUnixMs(*end);
        ServerSyncTimeManager::Instance()->SetAlarm(when, this, [this] { RefreshEvent(); });
        LogDebug("[EVENT]Set Next Event Timer(KST) = {}", when.ToLocalTime().ToString());
    }
}

void FrizoLobby::RefreshEvent() {
    FrizoEventManager::Instance()->RefreshFetchAll(Bind([this] { RefreshLobby(); }));
}

void FrizoLobby::RefreshUserInfo() {
    Player().dailyBonusInfo.SaveInfo();
    Player().dailyMissionInfo.RefreshEventDay();
    LogDebug("RefreshUserInfo");
}

void FrizoLobby::ShowNetworkState() {
    teamOfflineObj->SetActive(FrizoConnectionState::IsAirplaneMode());
    SetBadgeState(FrizoConnectionState::IsAirplaneMode());
}

void FrizoLobby::FollowNetwork() {
    // The network may have come during the first stages, before any lobby had seen it missing.
    const bool isSignInDue = !FrizoConnectionState::IsAirplaneMode() && !FrizoNetworkManager::Instance()->HasAccount();
    if (isSignInDue || Use<HandledNetworkState>().OfflineMode != FrizoConnectionState::IsAirplaneMode()) {
        LogDebug("Refresh Mode");
        OnReachabilityChanged(FrizoConnectionState::IsAirplaneMode());
    }
}

void FrizoLobby::OnReachabilityChanged(bool offline) {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    // A hidden lobby cannot reconnect, and one that is handing over to a stage would pull the player out of it again.
    // They catch up at the next opening.
    const bool isLeaving = ui->CurSubUI && ui->IsInputBlocked();
    if (!offline && (!IsLive() || isLeaving)) {
        return;
    }
    Use<HandledNetworkState>().OfflineMode = offline;
    if (!offline) {
        StartRoutine(LobbyReConnection());
        return;
    }
    if (std::ranges::any_of(kDisableOfflinePopupList, [&ui](auto type) { return ui->IsShowing(type); })) {
        ui->CurPopUpUI->OnClickClose();
    }
    ShowToast(FrizoUIToastMessage::kMiddle, "Toast_NoConnection");
    teamOfflineObj->SetActive(true);
    SetBadgeState(true);
}

Routine FrizoLobby::LobbyReConnection() {
    const InputBlock block("LobbyReConnection");
    Pending<std::optional<GatewayResponse>> call;
    FrizoNetworkManager::Instance()->CheckGateway(Use<platform::Device>().UniqueId(), call.Setter());
    if (FrizoConnectionState::ForcedOfflineMode()) {
        co_return;
    }
    const std::optional<GatewayResponse> gateway = co_await call;
    if (!gateway || !gateway->TellsTheService()) {
        co_return;
    }
    if (gateway->appVerStatus == "UpdateRequired" || gateway->svcStatus != "Open") {
        FrizoAppController::Instance()->AppRestart();
        co_return;
    }
    Use<FrizoNetworkDefine>().SetGameServerAddress(gateway->gameServerAddr);

    // The refresh loads this scene anew, so it has to run on something that outlives the lobby.
    const Handle<FrizoLoadingManager> loading = FrizoLoadingManager::Instance();
    const RoutineId refresh = loading->StartRoutine(loading->RefreshCoroutine());
    co_await While([loading, refresh] { return loading && loading->IsRoutineRunning(refresh); });
    ShowNetworkState();
}

}  // namespace frizo
