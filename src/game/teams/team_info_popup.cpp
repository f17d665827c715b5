/*
 * Fetches a team with its members, shows them in a popup and handles the player's wish to join.
 * OpenTeamInfo chains two requests and packs both answers into an option, which OnOpened hands to
 * Initialize to fill the labels, choose a button and build the rows in ByLevel order. OnClickJoin
 * tests the level, the permission and then the player's present team, and the answer to a join
 * request arrives in OnJoined. A successful join closes the popup first and then refreshes the
 * team screens through ShowJoined. The leaderboard's scroll mask is off from Initialize until
 * OnClosed.
 */
#include "game/teams/team_info_popup.h"

#include <array>
#include <numeric>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/user_permission.h"
#include "game/player/user_info.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/leaderboard.h"
#include "game/teams/team_display.h"
#include "game/teams/team_popups.h"
#include "game/teams/team_tab.h"

namespace frizo {
namespace {

// The popups that open a team's info over themselves, from the view-team button of a row.
constexpr std::array kTeamInfoOpeners{eOutGamePopUpUIType_StarRace_List, eOutGamePopUpUIType_TeamRace_Tab};

// A null result stands for an origin without a name, and LogFrom then logs nothing.
const char* OpenedFrom(TeamInfoPopUpType type) {
    switch (type) {
        case TeamInfoPopUpType::Recommend:
            return "Recommend";
        case TeamInfoPopUpType::Search:
            return "Search";
        case TeamInfoPopUpType::LeaderboardPlayer:
            return "LeaderboardPlayer";
        case TeamInfoPopUpType::LeaderboardTeam:
            return "LeaderboardTeam";
        case TeamInfoPopUpType::None:
            break;
    }
    return nullptr;
}

// The origin becomes the event's prefix: Search with the action "JoinTeam" logs "Search_JoinTeam",
// holding the pair "JoinTeam" = 1.
void LogFrom(TeamInfoPopUpType type, std::string_view action, std::string_view pair, const LogValue& value = 1) {
    if (const char* from = OpenedFrom(type)) {
        FrizoFirebaseManager::LogCustomEvent(std::string(from) + "_" + std::string(action),
                                             {{std::string(pair), value}});
    }
}

// After a join the screen that shows teams refreshes: the team tab, or the leaderboard's loading ends.
void ShowJoined(bool isClosed) {
    const Handle<FrizoUITeam> team = FrizoUITeam::Instance();
    if (isClosed) {
        // The tab may exist with no row selected, so the unit is checked apart from the tab; the
        // waiting state is shown either way.
        if (team && team->SelectedUnit()) {
            team->SelectedUnit()->OnClickClosedTeam();
        }
        if (team) {
            team->ShowRequestWaiting();
        } else {
            // With no team tab to refresh, the interaction manager is asked for the player's team
            // instead.
            FrizoInteractionManager::Instance()->GetMyTeam();
        }
    } else if (team) {
        team->Initialize(false);
    }
}

}  // namespace

COMPONENT(FrizoUITeamInfoComponent) {
    FIELDS(rankFirst, rankSecond, rankThird, rankOther, rankOtherLabel, gradeLeader, gradeCoLeader, gradeMember,
           memberName, trophy, trophyCount, level);
}

COMPONENT(FrizoUITeamInfoUnit) {
    FIELDS(myInfoComponent, otherInfoComponent, pending);
}

COMPONENT(FrizoUITeamInfoPopUp) {
    FIELDS(teamName, teamDesc, teamMemberCnt, teamBadge, teamScore, teamWeeklyHelps, teamReqLv, teamType, teamTypeIcon,
           scroll, container, rowTemplate, btnJoin, btnPending);
    HANDLERS(OnClickJoin, OnClickPending, OnClickClose);
}

// Sorted by level and then by the place in the server's list, which keeps the order of ties.
std::vector<MemberData> ByLevel(std::vector<MemberData> members) {
    std::vector<size_t> order(members.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is not stable by itself, so the index in each pair settles ties. Levels 10, 30, 30
    // give the pairs (-10, 0), (-30, 1), (-30, 2) and the order 1, 2, 0; the minus sign puts the
    // highest level first.
    std::ranges::sort(
        order, [&](size_t a, size_t b) { return std::pair(-members[a].userLv, a) < std::pair(-members[b].userLv, b); });
    std::vector<MemberData> sorted;
    for (const size_t index : order) {
        sorted.push_back(members[index]);
    }
    return sorted;
}

void ForgetTeamInfoAndItsOpener() {
    const Handle<FrizoOutGameUIManager> manager = FrizoOutGameUIManager::Instance();
    manager->ForgetPrevUI(eOutGamePopUpUIType_Team_Info);
    for (const eOutGamePopUpUIType opener : kTeamInfoOpeners) {
        manager->ForgetPrevUI(opener);
    }
}

// The members are requested only after the team's info has come, and the popup opens only once
// both are there. If either request fails, onFailure runs, when one was given, and no popup opens.
void OpenTeamInfo(int64_t teamSeq, TeamInfoPopUpType type, std::function<void()> callback,
                  std::function<void()> onFailure) {
    const Handle<FrizoInteractionManager> client = FrizoInteractionManager::Instance();
    const auto failed = [onFailure](ErrorType) {
        if (onFailure) {
            onFailure();
        }
    };
    client->GetTeamInfo(
        teamSeq,
        [=](const TeamInfoResponse& info) {
            // The capture copies info although it is a reference parameter, so the first answer
            // stays available until the second one arrives.
            const auto show = [=](const TeamMembersResponse& members) {
                auto option = std::make_shared<FrizoUITeamInfoPopUpOption>();
                option->teamSeq = teamSeq;
                option->info = info;
                option->members = members;
                option->popUpType = type;
                option->callback = callback;
                FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_Team_Info, option);
            };
            FrizoInteractionManager::Instance()->GetTeamMemberInfo(teamSeq, show, failed);
        },
        failed);
}

void FrizoUITeamInfoComponent::Initialize(const MemberData& member, int rank) {
    ShowRank(rank, {rankFirst, rankSecond, rankThird}, rankOther, rankOtherLabel);
    gradeLeader->SetActive(member.grade == "L");
    gradeCoLeader->SetActive(member.grade == "C");
    // Every grade other than "L" and "C" counts as a plain member, so exactly one of the three
    // role marks is on.
    gradeMember->SetActive(member.grade != "L" && member.grade != "C");
    memberName->SetText(ShownName(member.nickname));
    // At zero trophies the trophy node is switched off, but the count is still written.
    trophy->SetActive(member.userTrophy > 0);
    trophyCount->SetText(std::to_string(member.userTrophy));
    level->SetText(std::to_string(member.userLv));
}

void FrizoUITeamInfoUnit::Initialize(const std::string& teamType, const MemberData& member, int rank, bool isMe) {
    // One of the two looks is visible, and only that one is filled below; the hidden one keeps its
    // former contents.
    myInfoComponent->GetNode().SetActive(isMe);
    otherInfoComponent->GetNode().SetActive(!isMe);
    // The mark needs both conditions: an "N" in a team that is not closed does not show as
    // waiting.
    pending->SetActive(teamType == "C" && member.allowJoin == "N");
    (isMe ? myInfoComponent : otherInfoComponent)->Initialize(member, rank);
}

void FrizoUITeamInfoPopUp::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    if (const auto info = OptionAs<FrizoUITeamInfoPopUpOption>(option)) {
        Initialize(info->teamSeq, info->info, info->members, info->popUpType, info->callback);
    }
}

void FrizoUITeamInfoPopUp::Initialize(int64_t seq, const TeamInfoResponse& info, const TeamMembersResponse& members,
                                      TeamInfoPopUpType type, std::function<void()> onClosed) {
    // Rows from an earlier opening go first, or the new members would be added after them.
    container->GetNode().DestroyChildren();
    teamSeq = seq;
    callback = std::move(onClosed);
    popUpType = type;
    // An answer without a team falls back to an empty record, while teamSeq still comes from the
    // caller.
    teamInfo = info.teamInfo.value_or(TeamInfoData{});
    teamName->SetText(teamInfo.name);
    teamDesc->SetText(teamInfo.description);
    teamMemberCnt->SetText(MemberCountText(teamInfo.memberCnt));
    teamBadge->SetSprite(TeamBadgeSprite(teamInfo.badge));
    teamScore->SetText(std::to_string(teamInfo.score));
    teamWeeklyHelps->SetText(std::to_string(teamInfo.weeklyHelps));
    teamReqLv->SetText(std::to_string(teamInfo.reqLv));
    ShowTeamType(teamInfo.type, *teamType, *teamTypeIcon);

    // The player's own request counts only if it was sent to the team on show; one that waits at
    // another team leaves the join button on.
    const auto& mine = FrizoInteractionManager::Instance()->myTeam;
    isRejected = info.rejected == "Y";
    const bool requested = mine && mine->teamData().teamSeq == teamSeq && mine->allowJoin == "N";
    // The two conditions are exact opposites, so one button is always on and the other off.
    btnJoin->SetActive(!isRejected && !requested);
    btnPending->SetActive(isRejected || requested);

    // The rank is the place in the sorted list, starting at 1. Members with levels 30, 30, 10 get
    // 1, 2 and 3, so equal levels do not share a rank.
    int rank = 0;
    for (const MemberData& member : ByLevel(members.members)) {
        const Handle<Node> row = Instantiate(rowTemplate.Get(), &container->GetNode());
        row->GetComponent<FrizoUITeamInfoUnit>()->Initialize(teamInfo.type, member, ++rank, IsPlayer(member.userSeq));
    }
    // The layout is arranged once all the rows exist, and the scroll position is reset after that.
    container->Reposition();
    scroll->ResetPosition();
    if (const Handle<FrizoUILeaderboard> board = FrizoUILeaderboard::Instance()) {
        board->SetScrollMask(false);
    }
}

void FrizoUITeamInfoPopUp::OnClickPending() {
    // A rejection takes precedence over a waiting request when both hold.
    ShowToast(FrizoUIToastMessage::kBottom, isRejected ? "Toast_Reject" : "Toast_Pending");
}

// The rules are checked in this order, and only the last ones ask the server.
void FrizoUITeamInfoPopUp::OnClickJoin() {
    const int level = PlayerLevel();
    // The player must reach both the level that unlocks teams and the team's own: a team that
    // requires 100 turns away level 80 even if teams are already unlocked.
    if (level < Player().constValue.UnlockedTeam || level < teamInfo.reqLv) {
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_LevelNotEnough");
        return;
    }
    if (!UserPermission::Allows(UserPermission::Permission::Lobby_Team)) {
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_FixingNow");
        return;
    }
    // Logged before the outcome is known, so the event counts attempts that passed the level and
    // permission checks, not completed joins.
    LogFrom(popUpType, "JoinTeam", "JoinTeam");
    const auto& mine = FrizoInteractionManager::Instance()->myTeam;
    // A team number of 0 means the same as having no record: the player is in no team and can ask
    // to join directly.
    if (!mine || mine->teamData().teamSeq == 0) {
        FrizoInteractionManager::Instance()->JoinTeam(
            teamSeq,
            Bind([this](const std::optional<TeamJoinResponse>& answer, ErrorType code) { OnJoined(answer, code); }));
    } else if (mine->teamData().teamSeq == teamSeq) {
        // myTeam is read again at the click, so a request or membership that came about after the
        // popup opened is still noticed here.
        ShowToast(FrizoUIToastMessage::kBottom, mine->allowJoin == "N" ? "Toast_Pending" : "Toast_AlreadyTeam");
    } else if (mine->teamData().memberCnt > 1) {
        // A player whose team has other members is offered a change of team; one who is alone in
        // it gets only the toast below.
        OpenTeamChange(mine->teamData(), teamInfo, TeamChangePopUpType::Search);
        LogFrom(popUpType, "ChangeTeam", "ChangeTeam");
    } else {
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_LeaveOne");
    }
}

void FrizoUITeamInfoPopUp::OnJoined(const std::optional<TeamJoinResponse>& answer, ErrorType code) {
    // Both an answer and the success code are required. Codes other than success and REJECTED_TEAM
    // leave the popup open, and no message is shown from here.
    if (answer && code == ErrorType::SUCCESS) {
        const bool isClosed = teamInfo.type == "C";
        // Both popups are forgotten before the close, so that it does not bring an outdated
        // ranking list back.
        ForgetTeamInfoAndItsOpener();
        Close();
        ShowJoined(isClosed);
    } else if (code == ErrorType::REJECTED_TEAM) {
        ForgetTeamInfoAndItsOpener();
        Close();
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_Reject");
    }
}

void FrizoUITeamInfoPopUp::Close() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

void FrizoUITeamInfoPopUp::OnClosed(UIOption option) {
    if (const Handle<FrizoUILeaderboard> board = FrizoUILeaderboard::Instance()) {
        board->SetScrollMask(true);
    }
    FrizoOutGamePopUpUIBase::OnClosed(std::move(option));
}

void FrizoUITeamInfoPopUp::OnClickClose() {
    LogFrom(popUpType, "CloseTeamInfo", "CloseTeamInfo");
    // The callback is copied before Close, so it can still run if closing clears or destroys the
    // popup. It runs only on this path: the closes in OnJoined skip it.
    const std::function<void()> closed = callback;
    Close();
    if (closed) {
        closed();
    }
}

// Gives other files access to the file-local ShowJoined, so that they end a join with the same
// refresh as this popup.
void ShowJoinedTeam(bool isClosed) {
    ShowJoined(isClosed);
}

}  // namespace frizo
