/*
 * Supplies three ranking popups with their data and actions on top of EventRankList. TakeOption
 * copies the answer that a popup was opened with into its data, from which Rank, RowCount and
 * InitRow then serve the rows. RequestResult either fetches a newer answer into the same data or,
 * for the team race, goes straight on to OnResult. Master, RewardOfRank and IsRewardTaken read the
 * event manager instead, so rewards and claim state don't depend on the option. The star race and
 * team race also open a view of a clicked row's team and report its closing through events shared
 * for the whole run.
 */
#include "game/events/rankings/ranking_lists.h"

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/events/event_manager.h"
#include "game/events/rankings/event_rank_slot.h"
#include "game/foundation/save/save_local_util.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/overlays/toast_message.h"
#include "game/server/callback_rules.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/teams/view_team_component.h"

namespace frizo {
namespace {

// A service, so that the listeners go with the run.
struct RankingListEvents : Service {
    Event<> starRaceTeamViewClosed;
    Event<> teamRaceTeamViewClosed;
    Event<bool> badgeStateAsked;
};

// Precondition for the popups: the event manager exists, since its instance is dereferenced here
// without a test.
FrizoEventManager& Events() {
    return *FrizoEventManager::Instance();
}

const EventFetchAllResponse* Cached() {
    const std::optional<EventFetchAllResponse>& data = Events().cachedData;
    return data ? &*data : nullptr;
}

// A row is drawn only for a rank within the ranking.
template <class Row>
const Row* RowAt(const std::vector<Row>& rows, int rank) {
    // Ranks count from 1 and indexes from 0. A player without a rank, held as 0, gets null, and so
    // does a rank beyond the rows that the server sent.
    return rank >= 1 && rank <= std::ssize(rows) ? &rows[rank - 1] : nullptr;
}

// The row's button shows the team that the row names.
template <class List>
void BindViewTeam(Node& row, List& list, int64_t teamSeq) {
    if (const Handle<Button> button = row.GetComponent<Button>()) {
        // A row can be set up more than once, and without clearing, one click would also run the
        // handlers of earlier set-ups, with their old teams.
        button->clicked.Clear();
        // The row handle and the team number are copied, so they outlast the record they came
        // from, which a new answer may replace. The list is held by reference.
        button->clicked.Add(&list, [&list, handle = Handle<Node>(&row), teamSeq] { list.OnViewTeam(handle, teamSeq); });
    }
}

}  // namespace

// Champions league.

COMPONENT(FrizoUIChampionsLeagueList) {
    schema.Inherit<EventRankList>();
}

void FrizoUIChampionsLeagueList::TakeOption(const UIOption& option) {
    // Reset first, so that an option of another type leaves rank 0 and no rows, not those of the
    // previous opening.
    data = {};
    if (const auto given = OptionAs<FrizoUIChampionsLeagueListOption>(option)) {
        data = *given;
    }
}

void FrizoUIChampionsLeagueList::InitRow(Node& row, int rank, bool own) {
    // The rank must lie between 1 and RowCount(), because the record is indexed without a check.
    InitRowLooks<ChampionsLeagueRankSlot>(
        row, own, [&](ChampionsLeagueRankSlot& slot) { slot.Init(rank, data.rankList[rank - 1]); });
}

void FrizoUIChampionsLeagueList::InitPinned(Node& pinned) {
    // The pinned row repeats the player's own record. When the rank has no record among the rows,
    // the pinned row is left as it is.
    if (const ChampionsLeagueRankList* mine = RowAt(data.rankList, data.userRank)) {
        InitRowLooks<ChampionsLeagueRankSlot>(pinned, true,
                                              [&](ChampionsLeagueRankSlot& slot) { slot.Init(data.userRank, *mine); });
    }
}

const EventMSTInfo* FrizoUIChampionsLeagueList::Master() const {
    const EventFetchAllResponse* cached = Cached();
    return cached && cached->mstChampsLeague ? &*cached->mstChampsLeague : nullptr;
}

std::optional<EventRewardInfo> FrizoUIChampionsLeagueList::RewardOfRank(int rank) const {
    const EventFetchAllResponse* cached = Cached();
    // The frizo:: prefix is needed: inside the class, the plain name finds this member, which
    // hides the free function.
    return cached && cached->mstChampsLeague ? frizo::RewardOfRank(cached->mstChampsLeague->rewardInfo, rank)
                                             : std::nullopt;
}

bool FrizoUIChampionsLeagueList::IsRewardTaken() const {
    const EventFetchAllResponse* cached = Cached();
    // A missing user record counts as not taken, the opposite of what the team race does.
    return cached && cached->userChampsLeague && cached->userChampsLeague->rewardCompleted == "Y";
}

void FrizoUIChampionsLeagueList::Claim(int rank, OnClaim callback) {
    ClaimChampionsLeague(rank, std::move(callback));
}

void FrizoUIChampionsLeagueList::RequestResult() {
    const EventMSTInfo* master = Master();
    // Without the event's data there is no number to ask with, so nothing is sent and OnResult
    // does not run.
    if (!master) {
        return;
    }
    StartRoutine(Network().ChampionsLeagueResultRequest({master->eventSeq},
                                                        Bind([this](const ChampionsLeagueResultResponse& answer) {
                                                            // The data must be replaced before OnResult, since
                                                            // Rank() and RowCount() answer from it.
                                                            data.userRank = answer.userRank;
                                                            data.rankList = answer.rankList;
                                                            OnResult();
                                                        })));
}

// Star race.

COMPONENT(FrizoUIStarRaceList) {
    schema.Inherit<EventRankList>();
    FIELDS(viewTeam);
    HANDLERS(TeamBtnHide);
}

Event<>& FrizoUIStarRaceList::OnTeamViewClosed() {
    return Use<RankingListEvents>().starRaceTeamViewClosed;
}

void FrizoUIStarRaceList::TakeOption(const UIOption& option) {
    data = {};
    if (const auto given = OptionAs<FrizoUIStarRaceListOption>(option)) {
        data = *given;
    }
}

void FrizoUIStarRaceList::OnOpenedExtras() {
    // The key contains the event's number, so the rank shown is remembered separately for each
    // star race.
    if (const EventMSTInfo* master = Master()) {
        FrizoSaveLocalUtil::SaveValue(Format(FrizoEventManager::kStarRaceRankKey, master->eventSeq), data.userRank);
    }
    viewTeam->GetNode().SetActive(false);
}

void FrizoUIStarRaceList::InitRow(Node& row, int rank, bool own) {
    const StarRaceRankList& entry = data.rankList[rank - 1];
    InitRowLooks<StarRaceRankSlot>(row, own, [&](StarRaceRankSlot& slot) { slot.Init(rank, entry); });
    BindViewTeam(row, *this, entry.teamSeq);
}

void FrizoUIStarRaceList::InitPinned(Node& pinned) {
    if (const StarRaceRankList* mine = RowAt(data.rankList, data.userRank)) {
        InitRowLooks<StarRaceRankSlot>(pinned, true, [&](StarRaceRankSlot& slot) { slot.Init(data.userRank, *mine); });
    }
}

const EventMSTInfo* FrizoUIStarRaceList::Master() const {
    // The star race is read from the manager's own field, not from the cached answer that the
    // other two events use.
    const std::optional<EventMstStarTournament>& race = Events().mstStarTournament;
    return race ? &*race : nullptr;
}

std::optional<EventRewardInfo> FrizoUIStarRaceList::RewardOfRank(int rank) const {
    const std::optional<EventMstStarTournament>& race = Events().mstStarTournament;
    return race ? frizo::RewardOfRank(race->rewardInfo, rank) : std::nullopt;
}

bool FrizoUIStarRaceList::IsRewardTaken() const {
    const std::optional<UserStarTournament>& record = Events().userStarTournament;
    return record && record->rewardCompleted == "Y";
}

void FrizoUIStarRaceList::Claim(int rank, OnClaim callback) {
    ClaimStarRace(rank, std::move(callback));
}

void FrizoUIStarRaceList::RequestResult() {
    const EventMSTInfo* master = Master();
    if (!master) {
        return;
    }
    StartRoutine(Network().StarRaceResultRequest({master->eventSeq}, Bind([this](const StarRaceResultResponse& answer) {
                                                     data.userRank = answer.userRank;
                                                     data.rankList = answer.rankList;
                                                     OnResult();
                                                     CloseAtRewardEnd();
                                                 })));
}

void FrizoUIStarRaceList::CloseAtRewardEnd() {
    if (const EventMSTInfo* master = Master()) {
        // The callback goes through OnClickClose, so an open team view is hidden before the list
        // closes, just as when the player closes it.
        timer->Setup(false, master->rewardEndDt, {}, Bind([this] { OnClickClose(); }));
        timer->StartTimer();
    }
}

void FrizoUIStarRaceList::OnViewTeam(Handle<Node> slot, int64_t teamSeq) {
    // Team 0 stands for no team: clicking such a row opens nothing and hides a view left open by
    // another row.
    viewTeam->GetNode().SetActive(teamSeq != 0);
    if (teamSeq != 0) {
        // The lambda captures nothing and raises an event that belongs to the run, so it doesn't
        // depend on this list still being there.
        viewTeam->Set(teamSeq, slot, [] { OnTeamViewClosed().Raise(); });
    }
}

void FrizoUIStarRaceList::TeamBtnHide() {
    viewTeam->GetNode().SetActive(false);
}

void FrizoUIStarRaceList::OnClickClose() {
    TeamBtnHide();
    EventRankList::OnClickClose();
}

// Team race.

COMPONENT(FrizoUITeamRaceList) {
    schema.Inherit<EventRankList>();
    FIELDS(viewTeam, tabRace, tabTeam, memberTemplate, memberRoot, memberTable, memberScroll, objDivider);
    HANDLERS(OnTabRace, OnTabTeam, ShowToast, TeamBtnHide);
}

Event<>& FrizoUITeamRaceList::OnTeamViewClosed() {
    return Use<RankingListEvents>().teamRaceTeamViewClosed;
}

Event<bool>& FrizoUITeamRaceList::OnBadgeStateAsked() {
    return Use<RankingListEvents>().badgeStateAsked;
}

void FrizoUITeamRaceList::TakeOption(const UIOption& option) {
    data = {};
    if (const auto given = OptionAs<FrizoUITeamRaceListOption>(option)) {
        data = *given;
    }
}

void FrizoUITeamRaceList::OnOpenedExtras() {
    // Sets the two tab nodes to a known state and hides the team view, whatever the previous
    // opening left behind.
    OnTabTeam();
}

void FrizoUITeamRaceList::InitRow(Node& row, int rank, bool own) {
    const TeamRaceRankList& entry = data.rankList[rank - 1];
    InitRowLooks<TeamRaceRankSlot>(row, own, [&](TeamRaceRankSlot& slot) { slot.Init(rank, entry); });
    BindViewTeam(row, *this, entry.teamSeq);
}

const EventMSTInfo* FrizoUITeamRaceList::Master() const {
    const EventFetchAllResponse* cached = Cached();
    return cached && cached->mstTeamTournament ? &*cached->mstTeamTournament : nullptr;
}

std::optional<EventRewardInfo> FrizoUITeamRaceList::RewardOfRank(int rank) const {
    const EventFetchAllResponse* cached = Cached();
    return cached && cached->mstTeamTournament ? frizo::RewardOfRank(cached->mstTeamTournament->rewardInfo, rank)
                                               : std::nullopt;
}

bool FrizoUITeamRaceList::IsRewardTaken() const {
    const EventFetchAllResponse* cached = Cached();
    // Missing data counts as taken here, so a reward is open only when the user's record exists,
    // is not completed and the rewardable state is not "N".
    return !cached || !cached->teamTournamentUserData || cached->teamTournamentUserData->rewardCompleted == "Y" ||
           cached->teamTournamentRewardableState == "N";
}

void FrizoUITeamRaceList::Claim(int rank, OnClaim callback) {
    // A rank without a reward is dismissed for good, and the button stops offering it.
    ClaimTeamRace(rank, [callback](ClaimOutcome outcome) {
        // A claim reports false and a dismissal the current airplane mode. Other outcomes raise
        // nothing.
        if (outcome == ClaimOutcome::Claimed) {
            OnBadgeStateAsked().Raise(false);
        } else if (outcome == ClaimOutcome::Dismissed) {
            OnBadgeStateAsked().Raise(FrizoConnectionState::IsAirplaneMode());
        }
        // Runs for every outcome, and after the badge event, so listeners have been told before
        // the caller goes on.
        CallIfSet(callback, outcome);
    });
}

// The member tab: the player's team-mates by stars, those without any behind a divider.
void FrizoUITeamRaceList::OnTabRace() {
    memberScroll->SetEnabled(true);
    // The template serves as the first row itself, so 30 members need 29 copies. The pool only
    // grows and is used again each time the tab opens.
    if (cachedMembers.empty()) {
        cachedMembers.push_back(memberTemplate);
    }
    while (cachedMembers.size() < data.teamMemberRankList.size()) {
        cachedMembers.push_back(Instantiate(memberTemplate, memberRoot));
    }
    objDivider->SetActive(false);
    // Hides the whole pool, as it may hold more rows than the present list: after 30 members, a
    // list of 20 must not show the last 10.
    for (const Handle<Node>& row : cachedMembers) {
        row->SetActive(false);
    }
    const int64_t me = Network().userSeq;
    bool isDividerPlaced = false;
    for (int i = 0; i < std::ssize(data.teamMemberRankList); ++i) {
        const TeamMemberRankList& member = data.teamMemberRankList[i];
        // Only the first member without stars places the divider. With stars 5, 2, 0, 0 it takes
        // the sibling index of the third row, and the fourth leaves it alone. This relies on the
        // server listing members by stars; with no zero in the list the divider stays hidden.
        if (member.userStar == 0 && !isDividerPlaced) {
            objDivider->SetSiblingIndex(cachedMembers[i]->SiblingIndex());
            objDivider->SetActive(true);
            isDividerPlaced = true;
        }
        cachedMembers[i]->SetActive(true);
        InitRowLooks<TeamRaceMemberSlot>(*cachedMembers[i], member.userSeq == me,
                                         [&](TeamRaceMemberSlot& slot) { slot.Init(i + 1, member); });
    }
    tabRace->SetActive(false);
    tabTeam->SetActive(true);
    // Comes after the rows and the divider have been switched on or off, so that the layout works
    // from their final state.
    memberTable->Reposition();
    memberScroll->ResetPosition();
    // Scrolling stays on only when there are more members than fit in view.
    memberScroll->SetEnabled(data.teamMemberRankList.size() > kRowsInView);
}

void FrizoUITeamRaceList::OnTabTeam() {
    tabTeam->SetActive(false);
    tabRace->SetActive(true);
    TeamBtnHide();
}

void FrizoUITeamRaceList::ShowToast() {
    // The prefix picks the free function; without it the name would find this method, which takes
    // no arguments.
    frizo::ShowToast(FrizoUIToastMessage::kBottom, "Toast_Divided50");
}

void FrizoUITeamRaceList::OnViewTeam(Handle<Node> slot, int64_t teamSeq) {
    viewTeam->GetNode().SetActive(teamSeq != 0);
    if (teamSeq != 0) {
        viewTeam->Set(teamSeq, slot, [] { OnTeamViewClosed().Raise(); });
    }
}

void FrizoUITeamRaceList::TeamBtnHide() {
    viewTeam->GetNode().SetActive(false);
}

void FrizoUITeamRaceList::OnClickClose() {
    // Returning to the team tab also hides the team view, so neither is left over when the base
    // class closes the popup.
    OnTabTeam();
    EventRankList::OnClickClose();
}

}  // namespace frizo
