/*
 * Fills the MyTeam tab with a row per member and runs the role menu on those rows. The page asks
 * the client for the player's team, then for its members, and a routine builds the rows over a few
 * frames. The screen's MemberComponent remembers the tapped row, so one menu at most is open. A
 * change of role passes through a warning to the client, and then the tab is fetched again.
 */
#include "game/teams/team_members.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/screens/popups/warning_popup.h"
#include "game/screens/ui_manager.h"
#include "game/teams/interaction_manager.h"
#include "game/teams/team_display.h"
#include "game/teams/team_tab.h"

namespace frizo {
namespace {

// The role menu lies over the right of its row, and its plate fits the buttons that it shows.
constexpr float kFullMenuWidth = 430;
constexpr float kShortMenuWidth = 160;
constexpr float kMenuRightEdge = 325;

void OpenWarning(const std::string& title, const std::string& text, std::function<void()> onOK) {
    auto warning = std::make_shared<FrizoUIWarningPopupOption>();
    warning->titleText = title;
    warning->desc = text;
    warning->onOK = std::move(onOK);
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_Warning, warning);
}

// After a change of roles the tab is shown from a fresh answer, which the panel fetches.
void ShowMyTeamAnew() {
    // Without a team screen there is nothing to refresh. Showing this window runs
    // FrizoUITeamMember::Initialize, which asks for the team and its members again.
    if (const Handle<FrizoUITeam> team = FrizoUITeam::Instance()) {
        team->ShowTabWindow(TeamTabType::MyTeam);
    }
}

// In a closed team, a request to join is listed with the members until the leader answers it.
bool IsPending(const std::string& teamType, const MemberData& member) {
    return teamType == "C" && member.allowJoin == "N";
}

// With 5 members in a closed team, 2 of them marked N, this gives 3; in an open team the same list
// gives 5.
int AcceptedCount(const std::string& teamType, const std::vector<MemberData>& members) {
    return static_cast<int>(
        std::ranges::count_if(members, [&](const MemberData& member) { return !IsPending(teamType, member); }));
}

}  // namespace

COMPONENT(FrizoUITeamMemberComponent) {
    schema.Inherit<FrizoUITeamInfoComponent>();
    FIELDS(totalHelps, widget, btnGroupUp, btnGroupUpPromote, btnGroupUpDemote, btnGroupUpBG, btnGroupDown,
           btnGroupDownPromote, btnGroupDownDemote, btnGroupDownBG);
    HANDLERS(OnClickMemberInfo, OnClickPromote, OnClickDemote, OnClickKick);
}

COMPONENT(FrizoUITeamMemberUnit) {
    FIELDS(myInfoComponent, otherInfoComponent, pending);
}

COMPONENT(FrizoUITeamMember) {
    FIELDS(scroll, container, rowTemplate);
}

void FrizoUITeamMember::Initialize() {
    // Rows of an earlier visit go first, or the new ones would be added to them.
    container->GetNode().DestroyChildren();
    const Handle<FrizoUITeam> screen = FrizoUITeam::Instance();
    screen->ShowLoadingPanel(true);
    const Handle<FrizoInteractionManager> client = FrizoInteractionManager::Instance();
    client->GetMyTeam(Bind([this, screen](const std::optional<TeamInfoDetailResponse>&) {
        const Handle<FrizoInteractionManager> answered = FrizoInteractionManager::Instance();
        // An empty myTeam doesn't tell a failed fetch from a player without a team, so this flag
        // is tested first.
        if (answered->isMyTeamUnknown) {
            screen->ShowLoadFailed();
            return;
        }
        if (!answered->myTeam) {
            screen->ShowLoadingPanel(false);
            screen->ShowTab(TeamTabType::Teams);
            return;
        }
        screen->teamTabs->UpdateTeamInfo(TeamTabType::MyTeam);
        answered->GetTeamMemberInfo(answered->myTeam->teamData().teamSeq,
                                    Bind([this](const TeamMembersResponse& answer) {
                                        // A page left before its members came fills afresh when it is shown again.
                                        if (GetNode().IsActiveInTree()) {
                                            StartRoutine(Build(answer.members));
                                        }
                                    }),
                                    Bind([screen](ErrorType) { screen->ShowLoadFailed(); }));
    }));
}

Routine FrizoUITeamMember::Build(std::vector<MemberData> members) {
    container->GetNode().SetActive(false);
    // This refers into the client's cache, which may change while the routine waits, so it is read
    // only before the first co_await.
    const auto& team = FrizoInteractionManager::Instance()->myTeam;
    // If the team has gone since the members were asked for, O is assumed: nobody is pending and
    // every member counts.
    const std::string type = team ? team->teamData().type : "O";
    // Counted here because the loop below moves the list away.
    FrizoUITeam::Instance()->teamTabs->ShowMemberCount(AcceptedCount(type, members));
    // Raised before use, so the first row has rank 1. Pending members take a rank too, though the
    // count above leaves them out.
    int rank = 0;
    for (const MemberData& member : ByLevel(std::move(members))) {
        const Handle<Node> row = Instantiate(rowTemplate.Get(), &container->GetNode());
        row->SetName("Member_" + std::to_string(member.userSeq));
        row->GetComponent<FrizoUITeamMemberUnit>()->Initialize(type, member, scroll, ++rank, IsPlayer(member.userSeq));
    }
    // The rows are made while the container is off, switched on after one frame and laid out after
    // another. The loading panel goes last, once the rows have their places.
    co_await EndOfFrame();
    container->GetNode().SetActive(true);
    co_await EndOfFrame();
    container->Reposition();
    FrizoUITeam::Instance()->ShowLoadingPanel(false);
}

void FrizoUITeamMemberUnit::Initialize(const std::string& teamType, const MemberData& member, Handle<ScrollView> scroll,
                                       int rank, bool isMe) {
    const bool isPending = IsPending(teamType, member);
    pending->SetActive(isPending);
    myInfoComponent->GetNode().SetActive(isMe);
    otherInfoComponent->GetNode().SetActive(!isMe);
    (isMe ? myInfoComponent : otherInfoComponent)->Initialize(member, scroll, rank, isPending);
}

void FrizoUITeamMemberComponent::Initialize(const MemberData& member, Handle<ScrollView> scroll, int rank,
                                            bool pending) {
    scrollview = scroll;
    TurnOffBtnGroup();
    memberUserSeq = member.userSeq;
    isPending = pending;
    nickname = ShownName(member.nickname);
    grade = member.grade;
    FrizoUITeamInfoComponent::Initialize(member, rank);
    totalHelps->SetText(std::to_string(member.weeklyHelps));
}

// Closes both groups, as the row doesn't note which one it opened. The caller must also clear the
// screen's MemberComponent, or the next tap on this row would count as a closing one.
void FrizoUITeamMemberComponent::TurnOffBtnGroup() {
    btnGroupUp->SetActive(false);
    btnGroupDown->SetActive(false);
}

void FrizoUITeamMemberComponent::OnClickMemberInfo() {
    const Handle<FrizoUITeam> screen = FrizoUITeam::Instance();
    if (screen->MemberComponent.Get() == this) {
        TurnOffBtnGroup();
        screen->MemberComponent = nullptr;
        return;
    }
    const auto& team = FrizoInteractionManager::Instance()->myTeam;
    if (!team) {
        return;
    }
    const TeamInfoData& data = team->teamData();
    const bool viewerLeads = IsPlayer(data.leaderUserSeq);
    const bool viewerCoLeads = IsPlayer(data.coLeaderUserSeq);
    // A plain member gets no menu, but the tap still closes an open one and is remembered.
    if (!viewerLeads && !viewerCoLeads) {
        screen->TurnOffMemberBtnGroup();
        screen->MemberComponent = this;
        return;
    }
    if (memberUserSeq == data.leaderUserSeq || isPending) {
        return;
    }
    // Must come before MemberComponent is set below, since it clears that handle.
    screen->TurnOffMemberBtnGroup();
    // A row in the upper half of the list opens its menu below itself.
    const bool down = widget->WorldPosition().y > scrollview->GetNode().WorldPosition().y;
    // Only the leader changes roles: promote shows on a plain member, demote on the co-leader. A
    // co-leader gets neither, and so the short plate.
    const bool tappedCoLeader = memberUserSeq == data.coLeaderUserSeq;
    ShowGroup(down, viewerLeads && !tappedCoLeader, viewerLeads && tappedCoLeader);
    screen->MemberComponent = this;
}

void FrizoUITeamMemberComponent::ShowGroup(bool down, bool promote, bool demote) {
    const Handle<Node> group = down ? btnGroupDown : btnGroupUp;
    group->SetActive(true);
    FloatOverRows(*group);
    (down ? btnGroupDownPromote : btnGroupUpPromote)->SetActive(promote);
    (down ? btnGroupDownDemote : btnGroupUpDemote)->SetActive(demote);
    const Handle<Sprite> plate = down ? btnGroupDownBG : btnGroupUpBG;
    const float width = promote || demote ? kFullMenuWidth : kShortMenuWidth;
    plate->SetWidth(width);
    // Half the width is taken off so that both plates end at 325: the full one is centred at 110,
    // the short one at 245.
    plate->GetNode().position.x = kMenuRightEdge - width / 2;
}

void FrizoUITeamMemberComponent::Confirm(std::string_view action, std::function<void(std::function<void()>)> send) {
    // Promote gives the keys Team_MyTeam_Promote_Title and Team_MyTeam_Promote_Desc, so an
    // action's name must match its texts. On OK, send receives ShowMyTeamAnew, to be passed on as
    // the request's callback.
    const std::string prefix = "Team_MyTeam_" + std::string(action);
    OpenWarning(Localized(OutGame, prefix + "_Title"), Localized(OutGame, prefix + "_Desc", nickname),
                [send] { send(ShowMyTeamAnew); });
    // The menu is done with: the next tap on this row opens it again.
    FrizoUITeam::Instance()->TurnOffMemberBtnGroup();
}

void FrizoUITeamMemberComponent::OnClickPromote() {
    // Copied, since the callback runs once the warning is answered, when this row may be gone.
    const int64_t target = memberUserSeq;
    Confirm("Promote", [target](auto done) { FrizoInteractionManager::Instance()->PromoteMember(target, done); });
    FrizoFirebaseManager::LogCustomEvent("Promote", {{"TeamPromote", 1}});
}

void FrizoUITeamMemberComponent::OnClickDemote() {
    const int64_t target = memberUserSeq;
    Confirm("Demote", [target](auto done) { FrizoInteractionManager::Instance()->DemoteMember(target, done); });
    FrizoFirebaseManager::LogCustomEvent("Demote", {{"TeamDemote", 1}});
}

// Kicking asks twice.
void FrizoUITeamMemberComponent::OnClickKick() {
    const int64_t target = memberUserSeq;
    const std::string name = nickname;
    // OK in the first warning only opens the second, and the request leaves on the second OK.
    // Passing done through keeps the refresh until after the kick.
    Confirm("Kick", [target, name](auto done) {
        OpenWarning(Localized(OutGame, "Team_MyTeam_Kick_Warning_Title"),
                    Localized(OutGame, "Team_MyTeam_Kick_Warning_Desc", name),
                    [target, done] { FrizoInteractionManager::Instance()->KickMember(target, done); });
    });
    FrizoFirebaseManager::LogCustomEvent("Kick", {{"TeamKick", 1}});
}

}  // namespace frizo
