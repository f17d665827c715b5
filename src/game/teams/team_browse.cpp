/*
 * Builds the rows of the recommended and the searched teams and handles the taps on them. Both
 * lists go through ShowTeamRows, which replaces the old rows, tags each new one with its list's
 * name and marks it rejected if the answer says so. SetData then picks the join or the pending
 * button. A join tap selects the row on the team screen and opens the team's info;
 * OnClickClosedTeam turns a row to pending and clears that selection.
 */
#include "game/teams/team_browse.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_field.h"
#include "game/analytics/firebase_manager.h"
#include "game/screens/overlays/toast_message.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/team_display.h"
#include "game/teams/team_info_popup.h"

namespace frizo {
namespace {

// A row waits when the team turned the player down, or holds the player's request.
bool IsPending(const TeamSummary& team, bool rejected) {
    const auto& mine = FrizoInteractionManager::Instance()->myTeam;
    // A request counts only when myTeam is set, the listed team is of type "C", the two teamSeq
    // values match and allowJoin is "N", so only the team held in myTeam can be pending this way.
    const bool requested =
        mine && team.type == "C" && mine->teamData().teamSeq == team.teamSeq && mine->allowJoin == "N";
    return rejected || requested;
}

void ClearRows(Layout& container) {
    container.GetNode().DestroyChildren();
}

}  // namespace

COMPONENT(FrizoUITeamRecommendUnit) {
    FIELDS(teamName, teamBadge, teamMembers, btnJoin, btnPending);
    HANDLERS(OnClickJoin, OnClickPending);
}

COMPONENT(FrizoUITeamRecommend) {
    FIELDS(container, rowTemplate, noResult);
}

COMPONENT(FrizoUITeamSearch) {
    FIELDS(field, container, rowTemplate, noResult);
    HANDLERS(OnClickSearch);
}

void FrizoUITeamRecommendUnit::SetData(const TeamSummary& team, bool rejected) {
    teamSeq = team.teamSeq;
    badgeNumber = team.badge;
    isRejected = rejected;
    teamName->SetText(team.name);
    teamMembers->SetText(MemberCountText(team.memberCnt));
    const bool pending = IsPending(team, rejected);
    // A team that the player waits for, or that said no, shows its badge dimmed.
    teamBadge->SetSprite(TeamBadgeSprite(team.badge) + (pending ? "_dim" : ""));
    btnJoin->SetActive(!pending);
    btnPending->SetActive(pending);
}

void FrizoUITeamRecommendUnit::OnClickJoin() {
    // A list name other than "Search" is logged and opened as a recommendation.
    const bool fromSearch = listName == "Search";
    FrizoFirebaseManager::LogCustomEvent(fromSearch ? "Search_OpenTeamInfo" : "Recommend_OpenTeamInfo",
                                         {{fromSearch ? "TeamInfo" : "OpenTeamInfo", 1}});
    // The row hands itself over before the popup opens, both as the unit handler and as a
    // component handle.
    FrizoUITeam::Instance()->SelectUnit(this, Handle<Component>(this));
    OpenTeamInfo(teamSeq, fromSearch ? TeamInfoPopUpType::Search : TeamInfoPopUpType::Recommend);
}

void FrizoUITeamRecommendUnit::OnClickPending() {
    // After OnClickClosedTeam a row whose isRejected is false shows Toast_Pending, as that method
    // changes the buttons but not the flag.
    ShowToast(FrizoUIToastMessage::kBottom, isRejected ? "Toast_Reject" : "Toast_Pending");
}

void FrizoUITeamRecommendUnit::OnClickClosedTeam() {
    teamBadge->SetSprite(TeamBadgeSprite(badgeNumber) + "_dim");
    btnJoin->SetActive(false);
    btnPending->SetActive(true);
    FrizoUITeam::Instance()->SelectUnit(nullptr, nullptr);
}

void ShowTeamRows(Layout& container, const TemplateRef& rowTemplate, const TeamListResponse& answer,
                  std::string_view listName) {
    ClearRows(container);
    for (const TeamSummary& team : answer.teamList) {
        const Handle<Node> row = Instantiate(rowTemplate.Get(), &container.GetNode());
        row->SetName("Team_" + std::to_string(team.teamSeq));
        const auto unit = row->GetComponent<FrizoUITeamRecommendUnit>();
        unit->listName = listName;
        unit->SetData(team,
                      std::ranges::find(answer.rejectedTeamSeqList, team.teamSeq) != answer.rejectedTeamSeqList.end());
    }
    // Placed once, after the loop has added the rows.
    container.Reposition();
}

void FrizoUITeamRecommend::Initialize(std::function<void()> callback) {
    // The old rows and the empty notice go at once, so neither shows while the request is under
    // way.
    ClearRows(*container);
    noResult->SetActive(false);
    FrizoInteractionManager::Instance()->GetRecommendList(Bind([this, callback](const TeamRecommendResponse& answer) {
        Show(answer);
        // The callback is empty by default, and calling an empty std::function throws.
        if (callback) {
            callback();
        }
    }));
}

void FrizoUITeamRecommend::Show(const TeamRecommendResponse& answer) {
    ShowTeamRows(*container, rowTemplate, answer, "Recommend");
    noResult->SetActive(answer.teamList.empty());
    LogDebug("TeamList::Total : {0}", answer.teamList.size());
}

void FrizoUITeamSearch::ShowResult(const TeamSearchResponse& answer) {
    noResult->SetActive(answer.teamList.empty());
    ShowTeamRows(*container, rowTemplate, answer, "Search");
}

void FrizoUITeamSearch::OnClickSearch() {
    FrizoUITeam::Instance()->SearchTeam(field->Text());
}

void FrizoUITeamSearch::OnDisable() {
    // Rows go when the component is disabled, so the last results are not there when it shows
    // again.
    ClearRows(*container);
}

}  // namespace frizo
