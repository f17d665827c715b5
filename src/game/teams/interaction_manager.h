#pragma once

#include "game/foundation/basics/singleton.h"
#include "game/server/callbacks.h"
#include "game/server/records/team_records.h"

namespace frizo {

// The player's team, as the server last reported it.
struct FrizoTeam {
    TeamInfoDetailResponse teamInfoDetail;
    std::string allowJoin;  // Of the player's own member row: "N" while the request to join is pending.

    const TeamInfoData& teamData() const { return teamInfoDetail.teamInfo.value(); }
};

using FrizoLeaderboard = LeaderboardResponse;

// The client for teams, their chat and the leaderboard, with the last answers that many screens read. A failed request
// calls nothing back unless it says otherwise. The own team may vanish between two frames.
class FrizoInteractionManager : public SingletonMono<FrizoInteractionManager> {
  public:
    static constexpr const char* LEADERBOARD_KEY = "leaderboard";

    static void Describe(Schema<FrizoInteractionManager>& schema);

    // After each sign-in it fetches the player's team, with its chat when there is one, and the leaderboard.
    void Awake() override;

    // Always calls back; after a failure with no team, and isMyTeamUnknown tells the two apart.
    void GetMyTeam(OnData<TeamInfoDetailResponse> callback = {});
    // Reports true when the cached team is gone or has accepted the player, false after a failure or when there is no
    // team on either side, and otherwise nothing. The cache stays as it is.
    Routine CheckIfTeamStateChanged(std::function<void(bool)> callback);

    void GetRecommendList(OnSuccess<TeamRecommendResponse> callback);
    void CreateTeam(const TeamCreateParam& parameter, OnSuccess<TeamCreateResponse> callback);
    // An empty name sends nothing.
    void SearchTeam(const std::string& name, OnSuccess<TeamSearchResponse> callback);
    // These and the ones below that take `onFailure` report a failure there, so that a screen can stop waiting.
    void GetTeamInfo(int64_t teamSeq, OnSuccess<TeamInfoResponse> callback, OnFailure onFailure = {});
    void GetTeamMemberInfo(int64_t teamSeq, OnSuccess<TeamMembersResponse> callback, OnFailure onFailure = {});
    // Always calls back.
    void JoinTeam(int64_t teamSeq, OnDataAndCode<TeamJoinResponse> callback);

    // These act on the cached team, and do nothing without one; those with `onFailure` report that as a failure.
    void LeaveTeam(OnDone callback, OnFailure onFailure = {});
    void GetChatList(OnSuccess<TeamChatListResponse> callback = {}, OnFailure onFailure = {});
    void EditTeam(const std::string& description, int reqLv, const std::string& type, OnDone callback);
    void AllowJoin(int64_t targetUserSeq, const std::string& msgSeq, OnDone callback);
    void RejectJoin(int64_t targetUserSeq, const std::string& msgSeq, OnDone callback);
    void PromoteMember(int64_t targetUserSeq, OnDone callback);
    void DemoteMember(int64_t targetUserSeq, OnDone callback);
    void KickMember(int64_t targetUserSeq, OnDone callback);
    // A message that the server refuses, that never reaches it, or that finds no team to go to, is kept in unsentChat
    // and reported to `onRefused`.
    void SendChat(const std::string& message, OnFailure onRefused = {});
    void AskHeart();
    void AcceptHelpHeart(int64_t msgSeq, OnDone callback);
    void BlockChat(int64_t msgSeq);

    // In airplane mode it takes the copy stored by the last success.
    void LoadLeaderboard(OnDone callback = {}, OnFailure onFailure = {});

    std::optional<FrizoTeam> myTeam;
    std::optional<FrizoLeaderboard> leaderboard;
    bool isTeamInitialized = false;
    // The last fetch of the own team failed: myTeam is empty because the game does not know the team, which may well
    // still hold the player.
    bool isMyTeamUnknown = false;
    std::vector<TeamChat> teamChatList;  // Oldest first.
    // A message that did not go, for the chat's field to open with at the next write. It is kept here, since the lobby
    // that a lost connection takes away is built anew when the connection is back.
    std::string unsentChat;
    // The server took a message, a heart request or a block: the team screen should refresh its chat.
    Event<> chatChanged;
    // A fetch of the own team failed, so that a screen showing the team can say so.
    Event<> myTeamUnknown;

  private:
    int64_t unsentChatTeamSeq = 0;  // The team that unsentChat was written for.
    OnFailure BindFailure(OnFailure onFailure) const;
    void SetMyTeam(const std::optional<TeamInfoDetailResponse>& detail);
    void ForgetUnsentChatOfAnotherTeam();
    bool IsAcceptedIn(const TeamInfoDetailResponse& detail) const;
    // Starts a call of the network manager that takes the team's number first; without a team, does nothing.
    template <class Call, class... Arguments>
    void CallForMyTeam(Call call, const Arguments&... arguments);
    // The same, and without a team it reports a failure.
    template <class Call, class... Arguments>
    void CallForMyTeamOr(OnFailure onFailure, Call call, const Arguments&... arguments);
    void Transact(TeamTransactionType type, int64_t targetUserSeq, OnDone callback);
    void AnswerJoinRequest(TeamTransactionType type, int64_t targetUserSeq, const std::string& msgSeq, OnDone callback);
    // Pays the helps that the chat list shows counted, once the player's record is loaded and merged with the server's
    // copy, which would take the gold back; at a start the list comes before it.
    Routine SettleHelpsOnceLoaded();

    RoutineId helpSettling;
};

}  // namespace frizo
