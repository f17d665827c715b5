#include "game/server/callback_rules.h"
#include "game/server/network_manager.h"

namespace frizo {
namespace {

Routine Reject(OnFailure onFailure) {
    CallIfSet(onFailure, ErrorType::INVALID_PARAMETER);
    co_return;
}

}  // namespace

Routine FrizoNetworkManager::GetRecommendList(OnSuccess<TeamRecommendResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::TeamRecommend, RawJson(), SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::CreateTeam(const TeamCreateParam& param, OnSuccess<TeamCreateResponse> callback,
                                        OnFailure onFailure) {
    return Call(FrizoAPI::TeamCreate, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::SearchTeam(const std::string& name, OnSuccess<TeamSearchResponse> callback,
                                        OnFailure onFailure) {
    return Call(FrizoAPI::TeamSearch, TeamSearchParam{name}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::GetTeamInfoDetail(OnDataAndCode<TeamInfoDetailResponse> callback) {
    return Call(FrizoAPI::TeamInfoDetail, AlwaysDataAndCode(callback));
}

Routine FrizoNetworkManager::GetChatList(int64_t teamSeq, OnSuccess<TeamChatListResponse> callback,
                                         OnFailure onFailure) {
    return Call(FrizoAPI::TeamChatList, TeamParam{teamSeq}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::GetTeamInfo(int64_t teamSeq, OnSuccess<TeamInfoResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::TeamInfo, TeamParam{teamSeq}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::GetMemberInfo(int64_t teamSeq, OnSuccess<TeamMembersResponse> callback,
                                           OnFailure onFailure) {
    return Call(FrizoAPI::TeamMembers, TeamParam{teamSeq}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::JoinTeam(int64_t teamSeq, OnDataAndCode<TeamJoinResponse> callback) {
    return Call(FrizoAPI::TeamJoin, TeamParam{teamSeq}, AlwaysDataAndCode(callback));
}

Routine FrizoNetworkManager::LeaveTeam(int64_t teamSeq, OnSuccess<TeamLeaveResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::TeamLeave, TeamParam{teamSeq}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::SendChat(int64_t teamSeq, const std::string& text,
                                      OnSuccess<TeamSendChatResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::TeamChatSend, TeamSendChatParam{teamSeq, text}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::AskHeart(int64_t teamSeq, OnSuccess<TeamAskHeartResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::TeamChatAskHeart, TeamParam{teamSeq}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::AcceptHelpHeart(int64_t teamSeq, int64_t msgSeq, OnDone callback, OnFailure onFailure) {
    return Call(FrizoAPI::TeamChatAcceptHeart, TeamMessageParam{teamSeq, msgSeq},
                SuccessOnlyNoData(callback, onFailure));
}

Routine FrizoNetworkManager::BlockChat(int64_t teamSeq, int64_t msgSeq, OnDone callback, OnFailure onFailure) {
    return Call(FrizoAPI::TeamBlockChat, TeamMessageParam{teamSeq, msgSeq}, SuccessOnlyNoData(callback, onFailure));
}

Routine FrizoNetworkManager::EditTeam(int64_t teamSeq, const std::string& description, int reqLv,
                                      const std::string& type, OnDone callback, OnFailure onFailure) {
    return Call(FrizoAPI::TeamEdit, TeamEditParam{teamSeq, description, reqLv, type},
                SuccessOnlyNoData(callback, onFailure));
}

Routine FrizoNetworkManager::MakeTransation(TeamTransactionType type, int64_t teamSeq, int64_t targetUserSeq,
                                            OnDone callback, OnFailure onFailure) {
    const FrizoAPI api = type == TeamTransactionType::Promote  ? FrizoAPI::TeamPromote
                         : type == TeamTransactionType::Demote ? FrizoAPI::TeamDemote
                         : type == TeamTransactionType::Kick   ? FrizoAPI::TeamKick
                                                               : FrizoAPI::None;
    return Call(api, TeamTransactionParam{teamSeq, targetUserSeq}, SuccessOnlyNoData(callback, onFailure));
}

Routine FrizoNetworkManager::MakeTransation(TeamTransactionType type, int64_t teamSeq, int64_t targetUserSeq,
                                            const std::string& msgSeq, OnDone callback, OnFailure onFailure) {
    const std::optional<int64_t> message = ParseInt64(msgSeq);
    if (!message) {
        return Reject(onFailure);
    }
    const FrizoAPI api = type == TeamTransactionType::AllowJoin    ? FrizoAPI::TeamAllow
                         : type == TeamTransactionType::RejectJoin ? FrizoAPI::TeamReject
                                                                   : FrizoAPI::None;
    return Call(api, TeamTransactionParam{teamSeq, targetUserSeq, *message}, SuccessOnlyNoData(callback, onFailure));
}

Routine FrizoNetworkManager::GetLeaderBoard(OnSuccess<LeaderboardResponse> callback,
                                            const std::vector<std::string>& appScopedUserIds, OnFailure onFailure) {
    return Call(FrizoAPI::LeaderboardFetch, LeaderboardParam{appScopedUserIds}, SuccessOnly(callback, onFailure));
}

}  // namespace frizo
