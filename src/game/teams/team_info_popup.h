#pragma once

#include <functional>

#include "game/screens/bases/screen_base.h"
#include "game/server/records/team_records.h"

namespace engine {
class Label;
class Layout;
class ScrollView;
class Sprite;
}  // namespace engine

namespace frizo {

// Where a team's info popup was opened from; it names the events that the popup logs.
NAMED_ENUM_CLASS(TeamInfoPopUpType, None, Recommend, Search, LeaderboardPlayer, LeaderboardTeam);
using TeamChangePopUpType = TeamInfoPopUpType;

// What the popup Team_Info is opened with.
struct FrizoUITeamInfoPopUpOption : FrizoOutGameUIOptionBase {
    int64_t teamSeq = 0;
    TeamInfoResponse info;
    TeamMembersResponse members;
    TeamInfoPopUpType popUpType = TeamInfoPopUpType::None;
    std::function<void()> callback;  // Runs when the popup closes.
};

// After a join or a change of team, the info popup that led to it goes for good, and so does a ranking list that it was
// opened over: either would come back at a later close with the teams as they were.
void ForgetTeamInfoAndItsOpener();

// Asks for a team and its members, then shows them in the info popup.
void OpenTeamInfo(int64_t teamSeq, TeamInfoPopUpType type, std::function<void()> callback = {},
                  std::function<void()> onFailure = {});

// The rank, role, name, trophies and level of one member.
class FrizoUITeamInfoComponent : public Component {
  public:
    static void Describe(Schema<FrizoUITeamInfoComponent>& schema);

    void Initialize(const MemberData& member, int rank);

  protected:
    Handle<Node> rankFirst;
    Handle<Node> rankSecond;
    Handle<Node> rankThird;
    Handle<Node> rankOther;
    Handle<Label> rankOtherLabel;
    Handle<Node> gradeLeader;
    Handle<Node> gradeCoLeader;
    Handle<Node> gradeMember;
    Handle<Label> memberName;
    Handle<Node> trophy;
    Handle<Label> trophyCount;
    Handle<Label> level;
};

// A member's row: the player's own looks different, and a request that waits carries a mark.
class FrizoUITeamInfoUnit : public Component {
  public:
    static void Describe(Schema<FrizoUITeamInfoUnit>& schema);

    void Initialize(const std::string& teamType, const MemberData& member, int rank, bool isMe);

  private:
    Handle<FrizoUITeamInfoComponent> myInfoComponent;
    Handle<FrizoUITeamInfoComponent> otherInfoComponent;
    Handle<Node> pending;
};

// Shows any team with its members, and lets the player join it.
class FrizoUITeamInfoPopUp : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUITeamInfoPopUp>& schema);

    void OnOpened(UIOption option) override;
    void Initialize(int64_t seq, const TeamInfoResponse& info, const TeamMembersResponse& members,
                    TeamInfoPopUpType type, std::function<void()> onClosed);
    void OnClickJoin();
    void OnClickPending();
    void OnClickClose() override;
    // However it closes, the leaderboard's list comes back.
    void OnClosed(UIOption option) override;

  private:
    void OnJoined(const std::optional<TeamJoinResponse>& answer, ErrorType code);
    void Close();

    Handle<Label> teamName;
    Handle<Label> teamDesc;
    Handle<Label> teamMemberCnt;
    Handle<Sprite> teamBadge;
    Handle<Label> teamScore;
    Handle<Label> teamWeeklyHelps;
    Handle<Label> teamReqLv;
    Handle<Label> teamType;
    Handle<Sprite> teamTypeIcon;  // Open or shut, with the type.
    Handle<ScrollView> scroll;
    Handle<Layout> container;
    TemplateRef rowTemplate;
    Handle<Node> btnJoin;
    Handle<Node> btnPending;
    int64_t teamSeq = 0;
    TeamInfoData teamInfo;
    std::function<void()> callback;
    TeamInfoPopUpType popUpType = TeamInfoPopUpType::None;
    bool isRejected = false;
};

// After a join: a closed team marks the chosen row as waiting, an open one shows the team.
void ShowJoinedTeam(bool isClosed);

// Members by level, highest first; ties keep the server's order.
std::vector<MemberData> ByLevel(std::vector<MemberData> members);

}  // namespace frizo
