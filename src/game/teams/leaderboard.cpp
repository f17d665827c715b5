/*
 * Shows the rankings of players, teams and friends as scrolling lists with a world or country
 * choice, and lets a row lead to its team's popup. A tab, an area or a return to the page goes
 * through LoadLeaderboard, which clears the screen's state and asks the interaction manager for
 * data; its answer starts the Build routine, which fills the hidden list row by row and then
 * reveals it. The routine id, the current tab and isShown tie these steps together, so a build
 * that was cut off can be recognised and started again. Rows report clicks back to the screen,
 * which remembers the one whose team button is open.
 */
#include "game/teams/leaderboard.h"

#include <numeric>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/analytics/firebase_manager.h"
#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/user_permission.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/startup/loading_manager.h"
#include "game/startup/sign_in/facebook_manager.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/nickname/drag_controller.h"
#include "game/teams/team_display.h"
#include "game/teams/team_info_popup.h"

namespace frizo {
namespace {

using TabType = FrizoUILeaderboard::LeaderboardTabType;

// Counted in unscaled time from the moment the last friend row has been added, not from the first
// picture request.
constexpr double kMostPictureWaitSeconds = 5;

bool IsSocialPlayer() {
    return FrizoConnectionState::CurrentPlatform() == eLoginPlatform::facebook;
}

void ClearRows(Layout& container) {
    container.GetNode().DestroyChildren();
}

// Trophies and level together decide; the order is stable.
std::vector<PersonalRank> ByTrophiesAndLevel(const std::vector<PersonalRank>& ranks) {
    // Positions are sorted rather than records, because the position is the second half of the
    // key. Two players with 30 + 5 and 20 + 15 both get -35, and the smaller position then wins.
    // Without it std::ranges::sort could swap equal players between two visits. The negative sum
    // puts the highest total first.
    std::vector<size_t> order(ranks.size());
    std::iota(order.begin(), order.end(), 0);
    const auto key = [&](size_t i) { return std::pair(-(ranks[i].userTrophy + ranks[i].userLv), i); };
    std::ranges::sort(order, [&](size_t a, size_t b) { return key(a) < key(b); });
    std::vector<PersonalRank> sorted;
    for (const size_t index : order) {
        sorted.push_back(ranks[index]);
    }
    return sorted;
}

// The shown order is written into the client's record, each player's place with it.
void RankPlayers(std::vector<PersonalRank>& ranks) {
    // Sorting a list that is already sorted leaves it as it is, so ranking the same record again
    // on each visit to the tab changes nothing.
    ranks = ByTrophiesAndLevel(ranks);
    // Places run 1, 2, 3 without gaps or shared ranks: two players with equal sums in the fourth
    // and fifth rows get 4 and 5.
    int64_t position = 0;
    for (PersonalRank& rank : ranks) {
        rank.ranking = ++position;
    }
}

}  // namespace

COMPONENT(FrizoUILeaderboardUnit) {
    FIELDS(plate, personalUnit, nickName, noTeamNickName, teamContainer, personalTeamBadge, personalTeamName, trophy,
           trophyCount, level, team, teamNickName, teamTeamBadge, teamScore, rankFirst, rankSecond, rankThird,
           rankOther, rankOtherLabel, widget, teamBtnContainer, teamBtnTop, teamBtnBottom, face, profile, noProfile);
    HANDLERS(OnClickUnit, OnClickViewTeam);
}

COMPONENT(FrizoUILeaderboard) {
    FIELDS(tab, region, playersPanel, teamPanel, friendsPanel, noResult, loadFailed, friendsNotConnectedFB,
           friendsConnectedFB, friendsNoInternetConnetction, countryNameSelected, countryNameNotSelected,
           playersContainer, teamContainer, friendsContainer, toggles, rowTemplate, LoadingPanel, fixingNow, window,
           scrollMask, dragController);
    HANDLERS(OnClickSelectType, OnClickSelectArea, OnConnectFacebook);
}

// --- A row ---

void FrizoUILeaderboardUnit::ShowRankOf(int64_t rank) {
    ShowRank(rank, {rankFirst, rankSecond, rankThird}, rankOther, rankOtherLabel);
}

// Shared by player and friend rows; showTrophy tells them apart. It also sets teamSeq, which both
// click handlers read later, with 0 meaning that the person has no team and the row has nothing to
// open.
void FrizoUILeaderboardUnit::ShowPerson(const PersonalRank& rank, bool showTrophy) {
    personalUnit->SetActive(true);
    team->SetActive(false);
    plate->SetSprite(IsPlayer(rank.userSeq) ? "row_mine" : "row");
    teamSeq = rank.teamSeq;
    const bool inTeam = rank.teamSeq != 0;
    // The name has two labels, one for use together with the team's badge and name and one for a
    // person without a team. Exactly one of them is active, and the text goes to that one.
    nickName->GetNode().SetActive(inTeam);
    teamContainer->SetActive(inTeam);
    noTeamNickName->GetNode().SetActive(!inTeam);
    (inTeam ? nickName : noTeamNickName)->SetText(ShownName(rank.nickname));
    if (inTeam) {
        personalTeamBadge->SetSprite(TeamBadgeSprite(rank.badge));
        personalTeamName->SetText(rank.name);
    }
    face->SetActive(!showTrophy);
    // A player with no trophies gets neither the face nor the trophy, since the face belongs to
    // friend rows.
    trophy->SetActive(showTrophy && rank.userTrophy > 0);
    trophyCount->SetText(std::to_string(rank.userTrophy));
    level->SetText(std::to_string(rank.userLv));
}

// The place shown is the one that RankPlayers wrote, not the server's, so the list has to be
// ranked before its rows are made.
void FrizoUILeaderboardUnit::InitializePlayer(const PersonalRank& rank) {
    isTeamRow = false;
    ShowPerson(rank, true);
    ShowRankOf(rank.ranking);
}

// Unlike a player's, a team's place is taken as the server sent it. The plate is the plain one
// even for the player's own team.
void FrizoUILeaderboardUnit::InitializeTeam(const TeamRank& rank) {
    isTeamRow = true;
    personalUnit->SetActive(false);
    team->SetActive(true);
    plate->SetSprite("row");
    teamSeq = rank.teamSeq;
    teamNickName->SetText(rank.name);
    teamTeamBadge->SetSprite(TeamBadgeSprite(rank.badge));
    teamScore->SetText(std::to_string(rank.score));
    ShowRankOf(rank.ranking);
}

// Friends show their picture in place of trophies; their place is their position in the list.
void FrizoUILeaderboardUnit::InitializeFriend(const FriendsRank& rank, int position, std::function<void()> pictured) {
    isTeamRow = false;
    ShowPerson(rank, false);
    ShowRankOf(position);
    // The old picture is cleared before the request, so that one delivered at once is not wiped
    // again.
    ShowPicture(nullptr);
    // The callback reports to `pictured` whether or not it brought a texture, so an empty answer
    // also counts as done for the build that waits on it.
    FrizoFacebookManager::GetProfilePicture(rank.appScopedUserId,
                                            Bind([this, pictured](std::shared_ptr<const Texture> picture) {
                                                ShowPicture(std::move(picture));
                                                pictured();
                                            }));
}

// The parameter hides the member of the same name, hence `this->`.
void FrizoUILeaderboardUnit::ShowPicture(std::shared_ptr<const Texture> picture) {
    this->picture.Show(std::move(picture), *profile, *noProfile);
}

void FrizoUILeaderboardUnit::HideTeamButton() {
    teamBtnContainer->SetActive(false);
}

// The screen is told first, even by a row without a team, so that a tap on any row closes the
// button left open on another. The call also hides this row's own button if it was the open one,
// so the button must be switched on afterwards.
void FrizoUILeaderboardUnit::OnClickUnit() {
    leaderboard->OnClickTeamBtnCallback(this);
    if (teamSeq == 0) {
        return;
    }
    teamBtnContainer->SetActive(true);
    FloatOverRows(*teamBtnContainer);
    // A row in the upper half of the list shows its button below itself.
    const bool below = widget->WorldPosition().y > leaderboard->GetNode().WorldPosition().y;
    teamBtnBottom->SetActive(below);
    teamBtnTop->SetActive(!below);
}

void FrizoUILeaderboardUnit::OnClickViewTeam() {
    if (teamSeq == 0) {
        return;
    }
    // Without a connection the team button stays open under the toast, so the player can tap it
    // again later.
    if (FrizoConnectionState::IsAirplaneMode()) {
        ShowToast(FrizoUIToastMessage::kMiddle, "Toast_NoConnection");
        return;
    }
    FrizoFirebaseManager::LogCustomEvent(isTeamRow ? "LeaderboardTeam_OpenTeamInfo" : "LeaderboardPlayer_OpenTeamInfo",
                                         {{"OpenTeamInfo", 1}});
    HideTeamButton();
    OpenTeamInfo(teamSeq, isTeamRow ? TeamInfoPopUpType::LeaderboardTeam : TeamInfoPopUpType::LeaderboardPlayer);
}

// --- The screen ---

Handle<FrizoUILeaderboard> FrizoUILeaderboard::Instance() {
    return SceneInstance<FrizoUILeaderboard>();
}

void FrizoUILeaderboard::Start() {
    KeepAboveLobbyBar(GetNode());
    const bool isOpen = UserPermission::Allows(UserPermission::Permission::Lobby_LeaderBoard);
    fixingNow->SetActive(!isOpen);
    window->SetActive(isOpen);
    // The tabs stay hidden until the first build has finished and switches them on.
    tab->SetActive(false);
    LoadingPanel->SetActive(false);
    if (!isOpen) {
        return;
    }
    const std::string country = FrizoLocalization::GetCountryName();
    // An unknown country falls back to a general localized word; both looks of the toggle then
    // carry the same text.
    countryNameSelected->SetText(country.empty() ? Localized(OutGame, "Leaderboard_Country") : country);
    countryNameNotSelected->SetText(countryNameSelected->Text());
    // The toggle is set silently because the load below asks for the world list itself.
    if (const Handle<Toggle> world = ToggleNamed("World")) {
        world->SetValue(true, Toggle::Notify::No);
    }
    LoadLeaderboard(TabType::Players, true, true);
    // A tap on nothing closes the open team button.
    WireDragRouters(GetNode(), [this] { OnClickTeamBtnCallback(nullptr); });
}

// The lobby hides the pages out of view, which ends a build on the way: it starts again when the page is back.
void FrizoUILeaderboard::OnEnable() {
    // Before Start has chosen a tab the type is None, and the first load is left to Start.
    // Afterwards isShown is true only if the last build ran to its end. The friends panels that
    // need no request leave it false as well, so returning to them runs LoadLeaderboard again,
    // which picks up a changed sign-in or connection.
    const bool started = currentLeaderboardType != TabType::None;
    if (started && !isShown && !IsRoutineRunning(building) &&
        UserPermission::Allows(UserPermission::Permission::Lobby_LeaderBoard)) {
        LoadLeaderboard(currentLeaderboardType, isWorld, true);
    }
}

// A list that could not load is tried again each time the tab is opened.
void FrizoUILeaderboard::OnOpened(UIOption option) {
    FrizoOutGameMainUIBase::OnOpened(std::move(option));
    // The failure notice doubles as the flag for a retry: LoadLeaderboard hides it at its start,
    // and only a failed request shows it.
    if (loadFailed->IsActive()) {
        LoadLeaderboard(currentLeaderboardType, isWorld, true);
    }
}

void FrizoUILeaderboard::OnClosed(UIOption option) {
    OnClickTeamBtnCallback(nullptr);
    FrizoOutGameMainUIBase::OnClosed(std::move(option));
}

// Takes the first toggle whose node name contains the part, so the node names matter to the code.
// An empty handle means that none matches, and callers must test for it.
Handle<Toggle> FrizoUILeaderboard::ToggleNamed(std::string_view part) const {
    const auto found =
        std::ranges::find_if(toggles, [&](const Handle<Toggle>& t) { return Contains(t->GetNode().Name(), part); });
    return found == toggles.end() ? Handle<Toggle>() : *found;
}

// A failed load ends the loading and says that the list could not load, so that the screen never waits for nothing
// and never passes a refusal off as an empty list.
void FrizoUILeaderboard::LoadLeaderboard(TabType tabType, bool world, bool /*isInitialize*/) {
    // A build still running would go on adding rows and then reveal its own panel over the new
    // choice.
    StopRoutine(building);
    isShown = false;
    currentLeaderboardType = tabType;
    for (const Handle<Node>& panel : {playersPanel, teamPanel, friendsPanel, noResult, loadFailed}) {
        panel->SetActive(false);
    }
    // The routine's id is kept so that the next load can stop it and OnEnable can see that it is
    // still at work.
    const auto build = Bind([this, tabType, world] { building = StartRoutine(Build(tabType, world)); });
    // The next try loads the area that the toggles show.
    const auto failed = Bind([this, world](ErrorType) {
        ShowLoadingPanel(false);
        loadFailed->SetActive(true);
        isWorld = world;
    });
    // Friends come as a single list, without a world and a country version, so the area choice is
    // hidden for them.
    region->SetActive(tabType != TabType::Friends);
    // Tested before airplane mode, so a player who is not signed in with Facebook is offered the
    // connection even when offline. No request is sent.
    if (tabType == TabType::Friends && !IsSocialPlayer()) {
        friendsPanel->SetActive(true);
        friendsNotConnectedFB->SetActive(true);
        friendsConnectedFB->SetActive(false);
        friendsNoInternetConnetction->SetActive(false);
        return;
    }
    // Only friends stop here: the players' and teams' lists go on, because the interaction manager
    // can answer from its stored copy.
    if (tabType == TabType::Friends && FrizoConnectionState::IsAirplaneMode()) {
        friendsPanel->SetActive(true);
        friendsNoInternetConnetction->SetActive(true);
        friendsNotConnectedFB->SetActive(false);
        friendsConnectedFB->SetActive(false);
        return;
    }
    // Shown before the request, since a failure reported at once hides it again; in the other
    // order it would stay up.
    ShowLoadingPanel(true);
    FrizoInteractionManager::Instance()->LoadLeaderboard(build, failed);
}

Routine FrizoUILeaderboard::Build(TabType tabType, bool world) {
    FrizoLeaderboard& stored = *FrizoInteractionManager::Instance()->leaderboard;
    // Ranking comes before the copy below, so that the copy carries the new order and places. Only
    // the list about to be shown is ranked.
    if (tabType == TabType::Players) {
        RankPlayers(world ? stored.worldRank : stored.countryRank);
    }
    // The rows go in one a frame, and a newer answer may replace the client's record meanwhile.
    const FrizoLeaderboard board = stored;
    LogDebug("Leaderboard Country :: {0} teamCountry :: {1}", board.country, board.teamCountry);
    isWorld = world;
    const auto addRow = [this](Layout& container) {
        // Rows are created under a panel that LoadLeaderboard has hidden, so the player sees the
        // list only once ShowPanel switches it on.
        const Handle<Node> row = Instantiate(rowTemplate.Get(), &container.GetNode());
        row->SetName("Rank_" + std::to_string(container.GetNode().ChildCount()));
        const auto unit = row->GetComponent<FrizoUILeaderboardUnit>();
        // A row needs this link before its first click, as OnClickUnit goes through it to close
        // the other button.
        unit->leaderboard = this;
        return unit;
    };
    if (tabType == TabType::Friends) {
        friendsConnectedFB->SetActive(true);
        friendsNotConnectedFB->SetActive(false);
        ClearRows(*friendsContainer);
        // Set to the full number before the first row, because pictures can arrive while later
        // rows are still being added. With 3 friends and 2 pictures in by the last row, 1 is left
        // and the wait below goes on for that one; with no friends it ends at once.
        countFacebookFriends = static_cast<int>(board.friendsRank.size());
        int position = 0;
        for (const FriendsRank& rank : board.friendsRank) {
            addRow(*friendsContainer)->InitializeFriend(rank, ++position, [this] { --countFacebookFriends; });
            co_await EndOfFrame();
        }
        // A picture that never comes keeps the list waiting no longer than this.
        const double giveUpAt = Time::UnscaledNow() + kMostPictureWaitSeconds;
        co_await While([this, giveUpAt] { return countFacebookFriends > 0 && Time::UnscaledNow() < giveUpAt; });
        noResult->SetActive(board.friendsRank.empty());
        co_await ShowPanel(friendsPanel, friendsContainer);
    } else if (tabType == TabType::Teams) {
        ClearRows(*teamContainer);
        const std::vector<TeamRank>& ranks = world ? board.teamWorldRank : board.teamCountryRank;
        // Teams keep the order in which the server sent them.
        for (const TeamRank& rank : ranks) {
            addRow(*teamContainer)->InitializeTeam(rank);
            co_await EndOfFrame();
        }
        noResult->SetActive(ranks.empty());
        co_await ShowPanel(teamPanel, teamContainer);
    } else {
        ClearRows(*playersContainer);
        const std::vector<PersonalRank>& ranks = world ? board.worldRank : board.countryRank;
        for (const PersonalRank& rank : ranks) {
            addRow(*playersContainer)->InitializePlayer(rank);
            co_await EndOfFrame();
        }
        noResult->SetActive(ranks.empty());
        co_await ShowPanel(playersPanel, playersContainer);
    }
    // From here on the toggles respond; the click handlers ignore them until one build has come
    // this far.
    isInitialized = true;
    if (const Handle<TarvolinAnalyticsManager> analytics = SceneInstance<TarvolinAnalyticsManager>()) {
        analytics->LogEvent_LEADERBOARD_SCREEN_SHOWN(static_cast<int>(tabType), world, board);
    }
    tab->SetActive(true);
    co_await NextFrame();
    // The word must occur in the toggle's node name. Setting the toggle silently matches it to the
    // list without running OnClickSelectType.
    const char* part = tabType == TabType::Teams ? "Team" : tabType == TabType::Friends ? "Friend" : "Player";
    if (const Handle<Toggle> shown = ToggleNamed(part)) {
        shown->SetValue(true, Toggle::Notify::No);
    }
    ShowLoadingPanel(false);
    // Set last on purpose: a build stopped at any earlier wait leaves it false, and OnEnable then
    // starts over.
    isShown = true;
}

Routine FrizoUILeaderboard::ShowPanel(Handle<Node> panel, Handle<Layout> container) {
    panel->SetActive(true);
    // The scroll view is looked up on the container's direct parent, so that nesting must be kept.
    // Dragging follows the list now shown.
    dragController->panelUIScroll = container->GetNode().Parent()->GetComponent<ScrollView>();
    // The rows were added while the panel was off; they are laid out once it has been active until
    // the end of a frame.
    co_await EndOfFrame();
    container->Reposition();
}

void FrizoUILeaderboard::OnClickSelectType(const std::string& name) {
    const Handle<Toggle> toggle = ToggleNamed(name);
    // A toggle that has just been switched off is ignored, so one change of tab leads to one load.
    if (!toggle || !toggle->Value() || !isInitialized) {
        return;
    }
    struct Choice {
        const char* part;
        TabType tab;
        const char* value;
    };
    constexpr Choice kChoices[] = {{"Player", TabType::Players, "Player"},
                                   {"Team", TabType::Teams, "Teams"},
                                   {"Friend", TabType::Friends, "Friend"}};
    for (const Choice& choice : kChoices) {
        // LoadLeaderboard changes currentLeaderboardType at once, so tapping the same tab again
        // while it loads starts nothing. The loop does not stop at a match, so a toggle's name
        // should contain just one of the three parts.
        if (Contains(name, choice.part) && choice.tab != currentLeaderboardType) {
            LoadLeaderboard(choice.tab, isWorld, true);
            LogDebug("{0}", choice.part);
            FrizoFirebaseManager::LogCustomEvent("Touch_LeaderboardType", {{"LeaderboardType", choice.value}});
        }
    }
}

// Choosing the area that is shown loads it again.
void FrizoUILeaderboard::OnClickSelectArea(const std::string& name) {
    const Handle<Toggle> toggle = ToggleNamed(name);
    if (!toggle || !toggle->Value() || !isInitialized) {
        return;
    }
    // Any name without "World" counts as the player's country.
    const bool world = Contains(name, "World");
    LoadLeaderboard(currentLeaderboardType, world, true);
    FrizoFirebaseManager::LogCustomEvent("Touch_Area", {{"Area", world ? "World" : "Local"}});
}

void FrizoUILeaderboard::OnConnectFacebook() {
    if (FrizoConnectionState::IsAirplaneMode()) {
        FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_AccountNoConnection);
        return;
    }
    // Stays up while the sign-in runs; OnFacebookConnected takes it down after a failure or once
    // the same account is linked.
    FrizoLoadingManager::Instance()->ShowLoginProcess();
    FrizoNetworkManager::Instance()->LinkWithPlatform(
        eLoginPlatform::facebook,
        Bind([this](ErrorType errorType, bool changeUser) { OnFacebookConnected(errorType, changeUser); }));
}

// A platform's sign-in that failed may be tried again from the error; another account's data takes over the lobby.
void FrizoUILeaderboard::OnFacebookConnected(ErrorType errorType, bool changeUser) {
    const Handle<FrizoLoadingManager> loading = FrizoLoadingManager::Instance();
    if (errorType != ErrorType::SUCCESS) {
        loading->HideLoginProcess();
        // Other errors only close the popup. A retry goes through OnConnectFacebook from the top,
        // so airplane mode is checked anew.
        const bool canRetry = errorType == ErrorType::GOOGLE_LOGIN_FAILED ||
                              errorType == ErrorType::APPLE_LOGIN_FAILED ||
                              errorType == ErrorType::FACEBOOK_LOGIN_FAILED;
        // The popup goes first, so that a retry that fails at once can show its own.
        FrizoOutGameUIManager::Instance()->ShowErrorPopup(errorType, {Bind([this, canRetry] {
                                                              FrizoOutGameUIManager::Instance()->ClosePopUpUI(nullptr,
                                                                                                              true);
                                                              if (canRetry) {
                                                                  OnConnectFacebook();
                                                              }
                                                          })});
        return;
    }
    // Returns before the gift and the friends list, which belong to an account that stays the
    // same.
    if (changeUser) {
        loading->LobbyRefresh();
        return;
    }
    FrizoOutGameUIManager::Instance()->ShowSyncAccountGiftPopup(eLoginPlatform::facebook);
    // Going through the load again hides the panel that offered the connection and fetches the
    // friends, now that the current platform can read as Facebook.
    LoadLeaderboard(LeaderboardTabType::Friends, true, false);
    loading->HideLoginProcess();
}

// Without the permission Start shows the fixingNow node in place of the window, and this check
// keeps the loading panel from appearing over it.
void FrizoUILeaderboard::ShowLoadingPanel(bool on) {
    if (UserPermission::Allows(UserPermission::Permission::Lobby_LeaderBoard)) {
        LoadingPanel->SetActive(on);
    }
}

void FrizoUILeaderboard::SetScrollMask(bool on) {
    scrollMask->SetActive(on);
}

// Keeps at most one team button open: the previous row's is hidden before the new row is
// remembered. A null unit means that none is open, as after a tap beside the rows or when the page
// closes.
void FrizoUILeaderboard::OnClickTeamBtnCallback(Handle<FrizoUILeaderboardUnit> unit) {
    if (clickedUnit) {
        clickedUnit->HideTeamButton();
    }
    clickedUnit = unit;
}

}  // namespace frizo
