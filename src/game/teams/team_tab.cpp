/*
 * Runs the lobby's team tab: it decides whether teams are open to the player, picks the first page
 * and switches between pages and notices. FrizoUITeamTabs is the bar of toggles and team headers,
 * FrizoUITeam the pages below it, and each keeps its own currentTab. A tap on the bar reaches the
 * pages through clickTabCallback, while code that changes tabs must set both. The own team is read
 * from the client's cache after a fetch, where isMyTeamUnknown tells a failure from having no
 * team.
 */
#include "game/teams/team_tab.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/tables/filter_table.h"
#include "game/foundation/user_permission.h"
#include "game/player/user_info.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/nickname/drag_controller.h"
#include "game/teams/team_browse.h"
#include "game/teams/team_chat.h"
#include "game/teams/team_create.h"
#include "game/teams/team_display.h"
#include "game/teams/team_members.h"
#include "game/teams/team_popups.h"

namespace frizo {
namespace {

constexpr int kNotOpenTextRow = 290;
constexpr int kOnlineTextRow = 147;

// A service, so that the listeners go with the run.
struct TeamTabEvents : Service {
    Event<bool> centredLoadingAsked;
};

// A member of an open team, or one whom a closed team has accepted, chats; anyone else browses.
TeamTabType TabFor(const FrizoTeam* team) {
    if (!team) {
        return TeamTabType::Teams;
    }
    // A closed team's N gives Teams even though myTeam is set, as that player is still waiting; in
    // an open team allowJoin isn't looked at.
    return team->teamData().type == "O" || team->allowJoin == "Y" ? TeamTabType::Chat : TeamTabType::Teams;
}

}  // namespace

COMPONENT(FrizoUITeamTabs) {
    FIELDS(notJoined, joined, notJoinedToggle, joinedToggle, chatTeamBadge, chatTeamName, chatTeamOnline,
           chatTeamOnlineCnt, myTeamBadge, myTeamName, myTeamMemberCnt, searchFields);
    HANDLERS(OnClickTab, OnClickMyTeamInfo, OnClickSerachTextClear);
}

COMPONENT(FrizoUITeam) {
    FIELDS(teamTabs, teamLowLevelNotice, notOpenLabel, teamRecommendPanel, teamCreatePanel, teamSearchPanel,
           teamChatPanel, teamMemberPanel, teamLoadingPanel, teamConnectionFailPanel, teamLoadFailPanel, fixingNow,
           content, dragController);
    HANDLERS(SearchTeam, OnClickEvent);
}

Handle<Toggle> FrizoUITeamTabs::ToggleOf(TeamTabType tab) const {
    // Relies on the order of TeamTabType: values before Chat belong to the bar for players without
    // a team, the rest to the members' bar.
    const auto& toggles = tab < TeamTabType::Chat ? notJoinedToggle : joinedToggle;
    const std::string name = EnumName(tab);
    // A toggle is found by its node's name, which must equal the enum name: Create needs a node
    // called Create. Otherwise the handle is null.
    const auto found =
        std::ranges::find_if(toggles, [&](const Handle<Toggle>& t) { return t->GetNode().Name() == name; });
    return found == toggles.end() ? Handle<Toggle>() : *found;
}

void FrizoUITeamTabs::ShowTab(TeamTabType tab) {
    const bool isMember = tab >= TeamTabType::Chat;
    notJoined->SetActive(!isMember);
    joined->SetActive(isMember);
    if (const Handle<Toggle> toggle = ToggleOf(tab)) {
        currentTab = tab;  // So that the toggle's own notice is no click.
        toggle->SetValue(true);
    }
    UpdateTeamInfo(tab);
    // Set here as well for a tab that has no toggle, where the branch above is skipped.
    currentTab = tab;
}

// Writes only the header of the given tab, from the cache and without a request. Tabs other than
// MyTeam and Chat have no header, and without a team the old texts stay.
void FrizoUITeamTabs::UpdateTeamInfo(TeamTabType tab) {
    const auto& team = FrizoInteractionManager::Instance()->myTeam;
    if (!team) {
        return;
    }
    const TeamInfoData& data = team->teamData();
    if (tab == TeamTabType::MyTeam) {
        myTeamBadge->SetSprite(TeamBadgeSprite(data.badge));
        myTeamName->SetText(data.name);
        myTeamMemberCnt->SetText(MemberCountText(data.memberCnt));
    } else if (tab == TeamTabType::Chat) {
        chatTeamBadge->SetSprite(TeamBadgeSprite(data.badge));
        chatTeamName->SetText(data.name);
        // Arabic reads the count first.
        const Handle<Label> text = FrizoLocalization::IsArabic() ? chatTeamOnlineCnt : chatTeamOnline;
        const Handle<Label> count = FrizoLocalization::IsArabic() ? chatTeamOnline : chatTeamOnlineCnt;
        text->SetText(Localized(OutGame, kOnlineTextRow));
        count->SetText(MemberCountText(data.onlineMemberCnt));
    }
}

// Replaces the count that UpdateTeamInfo took from the team data, so it has to run after it.
void FrizoUITeamTabs::ShowMemberCount(int count) {
    myTeamMemberCnt->SetText(MemberCountText(count));
}

void FrizoUITeamTabs::OnClickTab(const std::string& name) {
    const std::optional<TeamTabType> tab = ParseEnum<TeamTabType>(name);
    const Handle<Toggle> toggle = tab ? ToggleOf(*tab) : Handle<Toggle>();
    // The toggle that is being switched off reports too, and its value is then false. A report for
    // the current tab comes from ShowTab or a repeated tap. Neither may open a page.
    if (!tab || *tab == currentTab || !toggle || !toggle->Value()) {
        return;
    }
    currentTab = *tab;
    // Empty until FrizoUITeam::Initialize has set it.
    if (clickTabCallback) {
        clickTabCallback(*tab);
    }
    UpdateTeamInfo(*tab);
    // The page is shown at once from what is known; this check then rebuilds the tab if the team
    // has changed in the meantime.
    FrizoUITeam::Instance()->StartRoutine(FrizoUITeam::Instance()->UpdateTeamImmediately());
}

void FrizoUITeamTabs::OnClickMyTeamInfo() {
    // A fetch that fails says so on the tab, through the client's notice.
    FrizoInteractionManager::Instance()->GetMyTeam(Bind([](const std::optional<TeamInfoDetailResponse>&) {
        const auto& team = FrizoInteractionManager::Instance()->myTeam;
        if (team) {
            OpenMyTeamPopUp(team->teamData());
        }
    }));
}

void FrizoUITeamTabs::OnClickSerachTextClear() {
    for (const Handle<Node>& field : searchFields) {
        field->GetComponentInChildren<TextField>()->SetText("");
    }
}

Handle<FrizoUITeam> FrizoUITeam::Instance() {
    return SceneInstance<FrizoUITeam>();
}

// Static, so that a popup can raise it without holding the tab.
Event<bool>& FrizoUITeam::OnCentredLoadingAsked() {
    return Use<TeamTabEvents>().centredLoadingAsked;
}

// The unit is a plain pointer that isn't owned here; its owner is stored beside it, and the two
// must be set together.
void FrizoUITeam::SelectUnit(IFrizoTeamUnitHandler* unit, Handle<Component> owner) {
    selectedUnit = unit;
    selectedUnitOwner = owner;
}

void FrizoUITeam::Start() {
    KeepAboveLobbyBar(GetNode());
    const bool isOpen = UserPermission::Allows(UserPermission::Permission::Lobby_Team);
    fixingNow->SetActive(!isOpen);
    content->SetActive(isOpen);
    // While teams are closed nothing is fetched and no listener is added, so later events don't
    // reach this tab.
    if (!isOpen) {
        return;
    }
    // Offline, only the notice is shown, but the listeners below are still added: the return of
    // the connection then starts the first load.
    if (FrizoConnectionState::IsAirplaneMode()) {
        ShowConnectionFail();
    } else {
        teamConnectionFailPanel->SetActive(false);
        Initialize(true);
    }
    // A tap on nothing closes the open report button and member menu.
    WireDragRouters(GetNode(), [this] { OnClickEvent(); });
    FrizoConnectionState::OnReachabilityChanged().Add(this, [this](bool offline) { OnReachability(offline); });
    // The server took a message, a request for lives or a report.
    FrizoInteractionManager::Instance()->chatChanged.Add(this, [this] { UpdateChat(false); });
    // Wherever the own team was fetched, a failure leaves the tab without the team it shows.
    FrizoInteractionManager::Instance()->myTeamUnknown.Add(this, [this] { ShowLoadFailed(); });
}

void FrizoUITeam::OnReachability(bool offline) {
    if (offline) {
        ShowConnectionFail();
        return;
    }
    teamConnectionFailPanel->SetActive(false);
    // Passing false asks for the team again, as the cache may have aged while offline.
    Initialize(false);
}

void FrizoUITeam::OnDestroy() {
    FrizoConnectionState::OnReachabilityChanged().RemoveAllOf(this);
}

// Opening the tab again after a failed load loads it again, from the own team on.
void FrizoUITeam::OnOpened(UIOption option) {
    FrizoOutGameMainUIBase::OnOpened(std::move(option));
    if (IsLoadFailedShown()) {
        Initialize(false);
    }
}

void FrizoUITeam::OnClosed(UIOption option) {
    ShowLoadingPanel(false);
    FrizoOutGameMainUIBase::OnClosed(std::move(option));
}

// Leads to one of three ends: the notice for a level too low, a page chosen from the cache, or a
// page chosen from a fresh answer. Only a first call may use the cache, and every later one
// fetches.
void FrizoUITeam::Initialize(bool isFirstInit) {
    // With UnlockedTeam at 20, a last stage of 19 is turned away and 20 gets in.
    if (Player().StageInfo.nLastStageID < Player().constValue.UnlockedTeam) {
        if (!teamLowLevelNotice->IsActive()) {
            notOpenLabel->SetText(Localized(OutGame, kNotOpenTextRow, Player().constValue.UnlockedTeam));
            teamLowLevelNotice->SetActive(true);
            // Tabs that lead nowhere yet are not offered.
            teamTabs->GetNode().SetActive(false);
        }
        return;
    }
    // Undoes what earlier calls may have left: the level notice, a failed load and a hidden tab
    // bar.
    teamLowLevelNotice->SetActive(false);
    teamLoadFailPanel->SetActive(false);
    teamTabs->GetNode().SetActive(true);
    ShowLoadingPanel(true);
    teamTabs->clickTabCallback = [this](TeamTabType tab) { ShowTabWindow(tab); };
    const Handle<FrizoInteractionManager> client = FrizoInteractionManager::Instance();
    // A cache emptied by a failure is no answer: that player may well be in a team.
    if (isFirstInit && !client->isMyTeamUnknown) {
        // The pointer leads into the client's cache, so it is used during this call and not kept.
        ChooseTab(client->myTeam ? &*client->myTeam : nullptr);
        return;
    }
    client->GetMyTeam(Bind([this](const std::optional<TeamInfoDetailResponse>&) {
        const Handle<FrizoInteractionManager> answered = FrizoInteractionManager::Instance();
        if (answered->isMyTeamUnknown) {
            ShowLoadFailed();
            return;
        }
        ChooseTab(answered->myTeam ? &*answered->myTeam : nullptr);
    }));
}

void FrizoUITeam::ChooseTab(const FrizoTeam* team) {
    const TeamTabType tab = TabFor(team);
    teamTabs->ShowTab(tab);
    ShowTabWindow(tab);
    ShowLoadingPanel(false);
}

// Turns every page off and then one on, so that two are never shown together. Showing a page
// doesn't move the bar's toggle; ShowTab does both.
void FrizoUITeam::ShowTabWindow(TeamTabType tab) {
    teamLoadFailPanel->SetActive(false);
    teamRecommendPanel->GetNode().SetActive(false);
    teamCreatePanel->GetNode().SetActive(false);
    teamSearchPanel->GetNode().SetActive(false);
    teamChatPanel->GetNode().SetActive(false);
    teamMemberPanel->GetNode().SetActive(false);
    switch (tab) {
        case TeamTabType::Teams:
            teamRecommendPanel->GetNode().SetActive(true);
            teamRecommendPanel->Initialize();
            RouteDrags(teamRecommendPanel);
            break;
        case TeamTabType::Create:
            teamCreatePanel->GetNode().SetActive(true);
            break;
        case TeamTabType::SearchNotJoined:
        case TeamTabType::SearchJoined:
            // Both search tabs share this panel. It isn't filled again here, so its last results
            // are still there on return.
            teamSearchPanel->GetNode().SetActive(true);
            RouteDrags(teamSearchPanel);
            break;
        case TeamTabType::Chat:
            teamChatPanel->GetNode().SetActive(true);
            teamChatPanel->Build();
            RouteDrags(teamChatPanel);
            break;
        case TeamTabType::MyTeam:
            // On before Initialize, because the page builds its rows only if it is active when the
            // members arrive.
            teamMemberPanel->GetNode().SetActive(true);
            teamMemberPanel->Initialize();
            RouteDrags(teamMemberPanel);
            break;
        case TeamTabType::None:
            break;
    }
    currentTab = tab;
}

// Every list panel holds its scroll view in its child "List".
void FrizoUITeam::RouteDrags(Handle<Component> panel) {
    const Handle<Node> list = panel->GetNode().Find("List");
    // A panel without such a child leaves the controller with no list to scroll, instead of the
    // one from the page before.
    dragController->panelUIScroll = list ? list->GetComponent<ScrollView>() : nullptr;
}

// The bar's ShowTab sets its toggle without calling clickTabCallback, so the page has to be
// changed here too.
void FrizoUITeam::ShowTab(TeamTabType tab) {
    teamTabs->ShowTab(tab);
    ShowTabWindow(tab);
}

void FrizoUITeam::ShowConnectionFail() {
    teamConnectionFailPanel->SetActive(true);
    teamLoadFailPanel->SetActive(false);
    HidePanels();
}

// Takes the loading panel down as well, since the notice that replaces the pages ends the wait.
void FrizoUITeam::HidePanels() {
    for (const Handle<Component> panel : std::initializer_list<Handle<Component>>{
             teamRecommendPanel, teamCreatePanel, teamSearchPanel, teamChatPanel, teamMemberPanel}) {
        panel->GetNode().SetActive(false);
    }
    ShowLoadingPanel(false);
}

// Offline, below the team level or while teams rest, their own notice says more than this one.
void FrizoUITeam::ShowLoadFailed() {
    if (!content->IsActive() || teamConnectionFailPanel->IsActive() || teamLowLevelNotice->IsActive()) {
        return;
    }
    HidePanels();
    teamLoadFailPanel->SetActive(true);
    // When only a page's own data failed, the tabs stay and the player can go elsewhere. With the
    // own team unknown it isn't clear which tabs to offer.
    if (FrizoInteractionManager::Instance()->isMyTeamUnknown) {
        teamTabs->GetNode().SetActive(false);
    }
}

bool FrizoUITeam::IsLoadFailedShown() const {
    return teamLoadFailPanel->IsActive();
}

// After a change of teams the bar would keep the member's tabs of the team left behind, whose chat and members a
// player who only asked to join is not let into. A search keeps its results, whose row now reads as pending.
void FrizoUITeam::ShowRequestWaiting() {
    FrizoInteractionManager::Instance()->GetMyTeam(Bind([this](const std::optional<TeamInfoDetailResponse>&) {
        const auto& team = FrizoInteractionManager::Instance()->myTeam;
        // Tested when the answer comes, not when it was asked for, since the tab may have changed
        // while waiting.
        const bool isShown = content->IsActive() && !teamConnectionFailPanel->IsActive() && !IsLoadFailedShown();
        // Nothing to do if the bar is already the one for players without a team, or if the new
        // team has let the player in and the members' bar is right.
        if (!isShown || currentTab < TeamTabType::Chat || TabFor(team ? &*team : nullptr) == TeamTabType::Chat) {
            return;
        }
        if (currentTab == TeamTabType::SearchJoined) {
            teamTabs->ShowTab(TeamTabType::SearchNotJoined);
            // The bar changes its own currentTab only. This one must follow by hand, since
            // ShowTabWindow, which normally sets it, isn't run.
            currentTab = TeamTabType::SearchNotJoined;
            return;
        }
        ShowTab(TeamTabType::Teams);
    }));
}

// A plain switch with no count of who asked: the last call wins, so one page's end of loading also
// ends another's.
void FrizoUITeam::ShowLoadingPanel(bool on) {
    teamLoadingPanel->SetActive(on);
}

bool FrizoUITeam::IsLoadingShown() const {
    return teamLoadingPanel->IsActive();
}

void FrizoUITeam::SearchTeam(const std::string& text) {
    if (!Table<FrizoFilterTable>().IsSafeString(text)) {
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_Inappropriate");
        return;
    }
    // Text that the filter refuses never gets this far. The answer is bound to the search panel,
    // which shows it, and not to the tab.
    FrizoInteractionManager::Instance()->SearchTeam(
        text, teamSearchPanel->Bind(
                  [panel = teamSearchPanel](const TeamSearchResponse& answer) { panel->ShowResult(answer); }));
    FrizoFirebaseManager::LogCustomEvent("SearchTeam", {{"TeamSearch", 1}});
}

void FrizoUITeam::UpdateChat(bool isHelpHeart) {
    bIsHelpHeart = isHelpHeart;
    // The scroll position has to be saved before Build fills the chat again.
    if (isHelpHeart) {
        teamChatPanel->SaveScroll();
    }
    // A hidden chat is left alone, as ShowTabWindow builds it when it is opened.
    if (teamChatPanel->GetNode().IsActiveInTree()) {
        teamChatPanel->Build();
    }
}

void FrizoUITeam::TurnOffReportBtn() {
    if (chatComponent) {
        chatComponent->HideReportBtn();
    }
    chatComponent = nullptr;
}

// Clearing the handle makes the next tap on the same row open its menu instead of closing it.
void FrizoUITeam::TurnOffMemberBtnGroup() {
    if (MemberComponent) {
        MemberComponent->TurnOffBtnGroup();
    }
    MemberComponent = nullptr;
}

void FrizoUITeam::OnClickEvent() {
    TurnOffReportBtn();
    TurnOffMemberBtnGroup();
}

Routine FrizoUITeam::UpdateTeamImmediately() {
    LogDebug("Check Immediately if team state changed");
    Pending<bool> changed;
    co_await FrizoInteractionManager::Instance()->CheckIfTeamStateChanged(changed.Setter());
    // The result is awaited only if it is already there: a check that ended without one would
    // otherwise leave this routine waiting.
    if (changed.IsOver() && co_await changed) {
        Initialize(false);
    }
}

}  // namespace frizo
