/*
 * Moves the lobby between its pages and keeps the tab bar and the data behind each page in step
 * with the scroll view. A tab click, ShowHomePage or ShowPageOf asks uiCenter to spring to a page;
 * the tab bar follows once the scroll view reports pageChanged, through OnCentered into
 * MoveCoroutine. Until that routine has passed its wait, uiCenter->Page() and currTapIndex may
 * differ. SetUpTabs has to run first, because it places the pages and subscribes to the scroll
 * view.
 */
#include <array>

#include "engine/draw/screen.h"
#include "engine/motion/animator.h"
#include "engine/ui/scroll_view.h"
#include "game/analytics/firebase_manager.h"
#include "game/events/event_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/user_permission.h"
#include "game/lobby/lobby.h"
#include "game/player/shop/hearts/heart_storage.h"
#include "game/player/user_info.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/teams/interaction_manager.h"

namespace frizo {
namespace {

// Indexed by the tab number that MoveTap gets, so this order has to match the order of the pages
// in trTap.
constexpr std::array<std::string_view, FrizoLobby::kTabCount> kTabEvents{"Shop", "Lives", "Home", "Team",
                                                                         "Leaderboard"};
constexpr float kTabSinkSeconds = 0.14f;

// Whether the events were fetched for another team than the player's, or for other members.
bool HasTeamChanged() {
    const auto& events = FrizoEventManager::Instance()->cachedData;
    const auto& team = FrizoInteractionManager::Instance()->myTeam;
    // Zero stands for no team on both sides, so a player without a team and events without a team
    // count as unchanged.
    const int64_t eventsTeam = events && events->userTeamInfo ? events->userTeamInfo->teamSeq : 0;
    if (eventsTeam != (team ? team->teamData().teamSeq : 0)) {
        return true;
    }
    // The ids are equal here, so a non-zero one proves that both userTeamInfo and team exist
    // before they are read.
    return eventsTeam != 0 && events->userTeamInfo->memberCnt != team->teamData().memberCnt;
}

}  // namespace

void FrizoLobby::SetUpTabs() {
    const float pageWidth = Screen::LayoutSize().x;
    for (int index = 0; index < kTabCount; ++index) {
        // With Home at index 2, as in kTabEvents, and a width of 1080, the pages stand at -2160,
        // -1080, 0, 1080 and 2160.
        trTap.at(index)->position = {pageWidth * (index - kHomeTab), 0};
    }
    uiCenter->limits = ScrollView::Range{trTap.front()->position.x, trTap.back()->position.x};
    uiCenter->pageChanged.Add(this, [this](int index) { OnCentered(index); });
}

Handle<FrizoOutGameMainUIBase> FrizoLobby::ScreenOf(int index) const {
    return trTap.at(index)->GetComponentInChildren<FrizoOutGameMainUIBase>();
}

// Follows the scroll view and not currTapIndex, so during a move it may already give the page
// whose tab is not lit yet.
Handle<FrizoOutGameMainUIBase> FrizoLobby::CurrUI() const {
    return ScreenOf(uiCenter->Page());
}

void FrizoLobby::OnClickTab(int index) {
    MoveTap(index);
    // Runs even if MoveTap returned early, for example on a click on the tab that is already
    // current.
    if (index == kTeamTab) {
        OnClickTeam();
    } else if (index == kShopTab) {
        OnClickShop();
    }
}

void FrizoLobby::MoveTap(int nTapIndex) {
    if (nTapIndex == currTapIndex || isTapMoving) {
        return;
    }
    // Stays set until MoveCoroutine ends; clicks on other tabs in the meantime neither move the
    // page nor get logged.
    isTapMoving = true;
    uiCenter->SpringToPage(nTapIndex);
    FrizoFirebaseManager::LogCustomEvent(kTabEvents.at(nTapIndex), {{"Touch", 1}});
}

void FrizoLobby::ShowHomePage() {
    uiCenter->SpringToPage(kHomeTab);
}

// True means that the node lies on one of the pages, whether or not the lobby had to move to it.
bool FrizoLobby::ShowPageOf(const Node& node) {
    for (int index = 0; index < kTabCount; ++index) {
        if (node.IsInside(*trTap.at(index))) {
            if (uiCenter->Page() != index) {
                uiCenter->SpringToPage(index);
            }
            return true;
        }
    }
    return false;
}

void FrizoLobby::HoldPages(bool held) {
    uiCenter->isDragLocked = held;
}

// A page may be centred before the tabs have followed the last one, such as when a lesson turns back to the Home page:
// the later page wins.
void FrizoLobby::OnCentered(int index) {
    // A routine stopped in its wait has not changed currTapIndex yet, so the new one still starts
    // from the tab that was open and closes the right page.
    StopRoutine(tabMove);
    tabMove = StartRoutine(MoveCoroutine(index));
}

// Clip names count from 1: index 2 switched on plays "MainTab03_on".
void FrizoLobby::PlayTab(int index, bool on) {
    animator->Play(Format("MainTab{0:D2}_{1}", index + 1, on ? "on" : "off"), kTabLayer);
}

Routine FrizoLobby::MoveCoroutine(int index) {
    PlayTab(currTapIndex, false);
    co_await Seconds(kTabSinkSeconds);
    PlayTab(index, true);
    // currTapIndex must change before OnChangedTab, which reads it to decide what to load; the old
    // value is kept for OnClosePrevTab.
    const int previous = std::exchange(currTapIndex, index);
    if (previous != index) {
        OnClosePrevTab(previous);
    }
    // Released even when the same page was centred again, or tab clicks would stay blocked.
    isTapMoving = false;
    if (previous != index) {
        OnChangedTab();
    }
}

void FrizoLobby::OnClosePrevTab(int prev) {
    if (prev == kLeaderboardTab || prev == kLivesTab) {
        ScreenOf(prev)->OnClosed(nullptr);
    }
}

// The team and leaderboard tabs load again what failed to load when they were last shown.
void FrizoLobby::OnChangedTab() {
    if (currTapIndex == kLeaderboardTab || currTapIndex == kTeamTab) {
        ScreenOf(currTapIndex)->OnOpened(nullptr);
    } else if (currTapIndex == kLivesTab) {
        FrizoUIHeartStorage::Instance()->LoadHeartStorage();
    } else if (currTapIndex == kHomeTab) {
        CheckTeam();
    }
}

// The player may have joined or left a team on the team tab, which changes the events that are open.
void FrizoLobby::CheckTeam() {
    // With nothing to fetch this returns before the result buttons are touched, so they stay as
    // they are.
    if (Level() < Player().constValue.UnlockedTeam || FrizoConnectionState::IsAirplaneMode() ||
        !UserPermission::Allows(UserPermission::Permission::Lobby_Team) || !HasTeamChanged()) {
        return;
    }
    for (const Handle<Node>& button :
         {objStarRaceResultBtn, objTeamRaceResultBtn, objTeamChestResultBtn, objChampsResultBtn, objWhatIsNextBtn}) {
        button->SetActive(false);
    }
    // Read before the refresh and captured by value: the state before the fetch decides whether
    // the chest result is requested afterwards.
    const bool isChestOn = FrizoEventManager::Instance()->CanProceedTeamChest(Level());
    FrizoEventManager::Instance()->RefreshFetchAll(
        Bind([this, isChestOn] { isChestOn ? RefreshTeamChest() : ShowNetworkState(); }),
        Bind([this](ErrorType) { ShowNetworkState(); }));
}

void FrizoLobby::RefreshTeamChest() {
    const auto& events = FrizoEventManager::Instance()->cachedData;
    // The refresh may have brought data without a team or a chest, although the chest was on
    // before it.
    if (!events || !events->userTeamInfo || !events->mstTeamChest) {
        ShowNetworkState();
        return;
    }
    // Copied, so that the answer is saved under the event it was asked for even if cachedData
    // changes while the request runs.
    const int64_t eventSeq = events->mstTeamChest->eventSeq;
    const auto onAnswer = [this, eventSeq](const std::optional<TeamChestResultResponse>& answer) {
        // Without an answer the saved value stays as it was, and the state is shown all the same.
        if (answer) {
            FrizoSaveLocalUtil::SaveValue(Format(FrizoEventManager::kTeamChestCompletedKey, eventSeq),
                                          answer->completed);
        }
        ShowNetworkState();
    };
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    network->StartRoutine(network->TeamChestResultRequest({eventSeq}, Bind(onAnswer)));
}

}  // namespace frizo
