/*
 * Runs two popups about the player's own team: one shows it and leads to editing or leaving, the
 * other swaps it for another team. The open functions pack copies of the team data into an option,
 * which OnOpened unpacks for Initialize. Leaving and changing go on after their popup has closed,
 * so their callbacks and the routine work on the client and the team tab, not on the popup. An
 * event of FrizoUITeam turns the centred loading on and off meanwhile.
 */
#include "game/teams/team_popups.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/popups/warning_popup.h"
#include "game/screens/ui_manager.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/team_create.h"
#include "game/teams/team_display.h"
#include "game/teams/team_tab.h"

namespace frizo {
namespace {

// Passing false makes the tab fetch the own team instead of trusting the client's cache, which
// matters just after leaving or a failed join. With no tab in the scene this does nothing.
void RebuildTeamTab() {
    if (const Handle<FrizoUITeam> team = FrizoUITeam::Instance()) {
        team->Initialize(false);
    }
}

}  // namespace

COMPONENT(FrizoUIMyTeamPopUp) {
    FIELDS(teamBadge, teamName, teamDesc, teamMemberCnt, teamScore, weeklyHelps, reqLv, teamType, teamTypeIcon,
           editButton);
    HANDLERS(OnClickEdit, OnClickLeave, OnClickClose);
}

COMPONENT(FrizoUITeamChange) {
    FIELDS(currTeamName, currTeamBadge, nextTeamName, nextTeamBadge);
    HANDLERS(OnClickChangeTeam, OnClickClose);
}

void OpenMyTeamPopUp(const TeamInfoData& team) {
    auto option = std::make_shared<FrizoUIMyTeamPopUpOption>();
    option->team = team;
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_Team_MyTeamInfo, option);
}

void OpenTeamChange(const TeamInfoData& current, const TeamInfoData& next, TeamChangePopUpType type) {
    auto option = std::make_shared<FrizoUITeamChangeOption>();
    option->current = current;
    option->next = next;
    option->type = type;
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_Team_Change, option);
}

void FrizoUIMyTeamPopUp::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    // An option of another kind gives null, and the labels then stay as they were.
    if (const auto mine = OptionAs<FrizoUIMyTeamPopUpOption>(option)) {
        Initialize(mine->team);
    }
}

// Shows the data as it was when the popup opened; nothing here follows later changes to the team.
void FrizoUIMyTeamPopUp::Initialize(const TeamInfoData& team) {
    teamName->SetText(team.name);
    teamDesc->SetText(team.description);
    teamMemberCnt->SetText(MemberCountText(team.memberCnt));
    teamBadge->SetSprite(TeamBadgeSprite(team.badge));
    teamScore->SetText(std::to_string(team.score));
    weeklyHelps->SetText(std::to_string(team.weeklyHelps));
    reqLv->SetText(std::to_string(team.reqLv));
    ShowTeamType(team.type, *teamType, *teamTypeIcon);
    editButton->SetActive(IsPlayer(team.leaderUserSeq) || IsPlayer(team.coLeaderUserSeq));
}

// The fetch may find that the team is gone: then there is nothing to edit, and this popup goes too.
void FrizoUIMyTeamPopUp::OnClickEdit() {
    FrizoFirebaseManager::LogCustomEvent("EditTeam", {{"TeamEdit", 1}});
    // Asks again before editing, so that the form starts from the team as it is now and not from
    // the copy this popup was opened with.
    FrizoInteractionManager::Instance()->GetMyTeam(Bind([this](const std::optional<TeamInfoDetailResponse>&) {
        const auto& team = FrizoInteractionManager::Instance()->myTeam;
        if (!team) {
            FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
            return;
        }
        OpenTeamEdit(team->teamData());
    }));
}

void FrizoUIMyTeamPopUp::OnClickLeave() {
    FrizoFirebaseManager::LogCustomEvent("LeaveTeam", {{"TeamLeave", 1}});
    auto warning = std::make_shared<FrizoUIWarningPopupOption>();
    warning->titleText = Localized(OutGame, "Team_MyTeam_Info_Leave_Title");
    warning->desc = Localized(OutGame, "Team_MyTeam_Info_Leave_Desc");
    // Nothing is sent until OK is pressed. The callback captures nothing, so it doesn't depend on
    // this popup still being there.
    warning->onOK = [] {
        // The warning put this popup on the back stack; the team it shows is about to be left.
        FrizoOutGameUIManager::Instance()->ForgetPrevUI(eOutGamePopUpUIType_Team_MyTeamInfo);
        FrizoUITeam::OnCentredLoadingAsked().Raise(true);
        FrizoInteractionManager::Instance()->LeaveTeam(
            [] { RebuildTeamTab(); }, [](ErrorType) { FrizoUITeam::OnCentredLoadingAsked().Raise(false); });
    };
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_Warning, warning);
}

void FrizoUIMyTeamPopUp::OnClickClose() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

void FrizoUITeamChange::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    if (const auto change = OptionAs<FrizoUITeamChangeOption>(option)) {
        Initialize(change->current, change->next, change->type);
    }
}

void FrizoUITeamChange::Initialize(const TeamInfoData& current, const TeamInfoData& next, TeamChangePopUpType type) {
    currTeamName->SetText(current.name);
    currTeamBadge->SetSprite(TeamBadgeSprite(current.badge));
    nextTeamName->SetText(next.name);
    nextTeamBadge->SetSprite(TeamBadgeSprite(next.badge));
    currTeamSeq = current.teamSeq;
    nextTeamSeq = next.teamSeq;
    // Kept for the end of Change, where ShowJoinedTeam is told whether the new team is a closed
    // one.
    isNextTeamClosed = next.type == "C";
    popUpType = type;
}

void FrizoUITeamChange::LogChange(std::string_view pair) const {
    // Drops the enum name's part up to its first underscore. A name without one, such as None,
    // stays whole, because find gives npos and adding 1 wraps it to 0: the event is
    // None_ChangeTeam.
    const std::string from = EnumName(popUpType);
    FrizoFirebaseManager::LogCustomEvent(from.substr(from.find('_') + 1) + "_ChangeTeam", {{std::string(pair), 1}});
}

void FrizoUITeamChange::OnClickChangeTeam() {
    FrizoUITeam::OnCentredLoadingAsked().Raise(true);
    LogChange("ChangeYes");
    // The routine runs on the team client, since this popup closes before the answers come.
    FrizoInteractionManager::Instance()->StartRoutine(Change());
    OnClickClose();
}

// Leaving and joining are two requests: when either fails, the loading panel goes and the tab shows where the player
// stands now.
Routine FrizoUITeamChange::Change() {
    // Copied before the first co_await, because the popup may be gone when the routine resumes.
    // Code added after a wait must read such locals, not the popup's fields.
    const int64_t next = nextTeamSeq;
    const bool closed = isNextTeamClosed;
    const Handle<FrizoInteractionManager> client = FrizoInteractionManager::Instance();
    // The callbacks capture this by value, yet the wait below sees what they set: copies of a
    // Pending share one result.
    Pending<bool> left;
    client->LeaveTeam([left] { left.Set(true); }, [left](ErrorType) { left.Set(false); });
    // If leaving fails the player is still in the old team, so no request to join is sent and the
    // tab needs no rebuilding.
    if (!co_await left) {
        FrizoUITeam::OnCentredLoadingAsked().Raise(false);
        co_return;
    }
    Pending<ErrorType> joined;
    // Sent only once the old team is left. From here a failure means that the player has no team,
    // which is why the tab is then rebuilt.
    client->JoinTeam(next, [joined](const std::optional<TeamJoinResponse>&, ErrorType code) { joined.Set(code); });
    const ErrorType code = co_await joined;
    FrizoUITeam::OnCentredLoadingAsked().Raise(false);
    // A rejection gets its toast and then also takes the rebuild below, since its code isn't
    // SUCCESS.
    if (code == ErrorType::REJECTED_TEAM) {
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_Reject");
    }
    if (code == ErrorType::SUCCESS) {
        ShowJoinedTeam(closed);
    } else {
        RebuildTeamTab();
    }
}

// The info popup that asked for the change waits under this one, and goes with it: after a change it would show the
// team as it was before, and after No the player is done with it too.
void FrizoUITeamChange::OnClickClose() {
    LogChange("ChangeNo");
    ForgetTeamInfoAndItsOpener();
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

}  // namespace frizo
