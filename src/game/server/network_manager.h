#pragma once

#include "game/foundation/basics/ask_hook.h"
#include "game/foundation/basics/singleton.h"
#include "game/server/api.h"
#include "game/server/callbacks.h"
#include "game/server/login_platform.h"
#include "game/server/records/event_records.h"
#include "game/server/records/level_records.h"
#include "game/server/records/progress_records.h"
#include "game/server/records/purchase_records.h"
#include "game/server/records/session_records.h"
#include "game/server/records/team_records.h"
#include "game/server/records/user_game_records.h"

namespace frizo {

class FrizoPlatformAdapter;

// The one way to the servers. Each call is a routine for the caller to start, and to wait for if it likes:
//
//     StartRoutine(FrizoNetworkManager::Instance()->FetchUserGame(Bind([this](const auto& answer) { ... })));
//
// The request itself runs on this object, so it is answered also when the caller has gone. Nothing is queued or
// retried. In airplane mode every call but the ping fails at once.
class FrizoNetworkManager : public SingletonMono<FrizoNetworkManager> {
  public:
    // Where the device keeps the session between runs.
    static constexpr const char* kUserSeqKey = "userSeq";
    static constexpr const char* kAccessTokenKey = "accessToken";
    // Stored in place of a number: tells the first sign-in that there is local play to keep.
    static constexpr int64_t kPlayedOnlyLocally = -1;

    static void Describe(Schema<FrizoNetworkManager>& schema);

    // The app controller answers these while it is there. While a restart is pending, the answers that come belong to a
    // start that is over and are dropped.
    static inline AskHook<bool()> restartPending;
    // Raised when the server has ended the session: the app controller restarts the app.
    static Event<>& OnServerRestartAsked();
    // The ids under which the app knows the player's Facebook friends; the Facebook manager answers while it is there.
    static inline AskHook<std::vector<std::string>()> appScopedUserIds;

    // One request; `request` is the whole body. A reply that does not fit T counts as none.
    template <class T, class Request>
    Routine SendToServer(FrizoAPI api, const Request& request, OnResponse<T> callback) {
        return Send(this, api, ToJson(request), ReadingAs<T>(std::move(callback)));
    }
    // Whether the status is the server's verdict on one request, rather than a sign that it is out of reach.
    static bool IsWebError(long errCode);

    // These hand over to the sign-in, `platformAdapter`, and are defined with it, as is the schema of that field
    // (startup/sign_in/network_sign_in.cpp).
    void LinkWithPlatform(eLoginPlatform platform, LoginCallback callback);
    void LoginAppStart(LoginCallback callback);
    void Login(eLoginPlatform platform, LoginCallback callback);
    void LogOut(LoginCallback callback);
    static bool CheckIfGuestMode();
    // False for a player who has only ever played without the server.
    bool HasAccount() const { return userSeq > 0; }

    // Starts by itself.
    void CheckGateway(std::string whiteKey, OnData<GatewayResponse> callback);
    Routine PING(OnData<PingResponse> callback);

    Routine FetchUserGame(OnData<UserGameFetchResponse> callback);
    Routine SyncUserGame(const UserGameSyncParam& gameData, OnData<UserGameSyncResponse> callback);
    Routine CheckOutHeartHistory(const std::vector<int64_t>& msgSeqList, OnDone callback);
    Routine SetNickname(const std::string& nickname, OnSuccess<UserSetNickResponse> callback, OnFailure onFailure = {});
    // Answers with the code: the server counts a refused change (ALREADY_CHANGED_NICKNAME) as used, not a lost one.
    Routine ChangeNickname(const std::string& nickname, std::function<void(ErrorType)> callback);

    // Success only; with nothing for a transaction that the server does not know.
    Routine FetchPurchase(const std::string& transactionId, OnData<IAPFetchResponse> callback,
                          OnFailure onFailure = {});
    Routine SaveIAP(const ProductParam& productParam, OnDataAndCode<IAPSaveResponse> callback);
    Routine ProcessIAPFinish(const std::string& transactionId, OnSuccess<IAPFinishResponse> callback,
                             OnFailure onFailure = {});
    Routine ProcessIAPFailure(const std::string& transactionId, const std::string& failureReason,
                              OnSuccess<IAPFailureResponse> callback, OnFailure onFailure = {});

    Routine FetchDailyMission(const DailyMissionFetchParam& param, OnData<DailyMissionFetchResponse> callback);
    Routine SyncDailyMission(const DailyMissionSyncParam& param, OnSuccess<DailyMissionSyncResponse> callback,
                             OnFailure onFailure = {});
    Routine FetchTreasurehunt(const TreasurehuntFetchParam& param, OnData<TreasurehuntFetchResponse> callback);
    Routine SyncTreasurehunt(const TreasurehuntSyncParam& param, OnSuccess<TreasurehuntSyncResponse> callback,
                             OnFailure onFailure = {});
    Routine FetchCheckMate(const CheckMateFetchParam& param, OnData<CheckMateFetchResponse> callback);
    Routine SyncCheckMate(const CheckMateSyncParam& param, OnSuccess<CheckMateSyncResponse> callback,
                          OnFailure onFailure = {});

    Routine UserLevelFetch(int level, OnSuccess<UserLevelFetchResponse> callback, OnFailure onFailure = {});
    Routine UserLevelEpisode(int episode, OnSuccess<UserLevelEpisodeResponse> callback, OnFailure onFailure = {});
    Routine UserLevelSync(const std::vector<UserLevel>& userLevels, OnSuccess<UserLevelSyncResponse> callback,
                          OnFailure onFailure = {});
    Routine UserLevelRanking(int level, OnSuccess<UserLevelRankingResponse> callback, OnFailure onFailure = {});

    Routine FetchAdsData(OnSuccess<AdsInfoFetchResponse> callback, OnFailure onFailure = {});
    Routine WatchTodaysMagicAd(int64_t watchAdDt, OnSuccess<TodaysMagicAdsResponse> callback, OnFailure onFailure = {});
    Routine WatchContinueAd(int64_t watchAdDt, OnSuccess<ContinueGameAdsResponse> callback, OnFailure onFailure = {});

    Routine GetRecommendList(OnSuccess<TeamRecommendResponse> callback, OnFailure onFailure = {});
    Routine CreateTeam(const TeamCreateParam& param, OnSuccess<TeamCreateResponse> callback, OnFailure onFailure = {});
    Routine SearchTeam(const std::string& name, OnSuccess<TeamSearchResponse> callback, OnFailure onFailure = {});
    Routine GetTeamInfoDetail(OnDataAndCode<TeamInfoDetailResponse> callback);
    Routine GetChatList(int64_t teamSeq, OnSuccess<TeamChatListResponse> callback, OnFailure onFailure = {});
    Routine GetTeamInfo(int64_t teamSeq, OnSuccess<TeamInfoResponse> callback, OnFailure onFailure = {});
    Routine GetMemberInfo(int64_t teamSeq, OnSuccess<TeamMembersResponse> callback, OnFailure onFailure = {});
    Routine JoinTeam(int64_t teamSeq, OnDataAndCode<TeamJoinResponse> callback);
    Routine LeaveTeam(int64_t teamSeq, OnSuccess<TeamLeaveResponse> callback, OnFailure onFailure = {});
    Routine SendChat(int64_t teamSeq, const std::string& text, OnSuccess<TeamSendChatResponse> callback,
                     OnFailure onFailure = {});
    Routine AskHeart(int64_t teamSeq, OnSuccess<TeamAskHeartResponse> callback, OnFailure onFailure = {});
    Routine AcceptHelpHeart(int64_t teamSeq, int64_t msgSeq, OnDone callback, OnFailure onFailure = {});
    Routine BlockChat(int64_t teamSeq, int64_t msgSeq, OnDone callback, OnFailure onFailure = {});
    Routine EditTeam(int64_t teamSeq, const std::string& description, int reqLv, const std::string& type,
                     OnDone callback, OnFailure onFailure = {});
    // Promotes, demotes or kicks.
    Routine MakeTransation(TeamTransactionType type, int64_t teamSeq, int64_t targetUserSeq, OnDone callback,
                           OnFailure onFailure = {});
    // Allows or rejects the join request with that chat entry. Nothing is sent when `msgSeq` is no number.
    Routine MakeTransation(TeamTransactionType type, int64_t teamSeq, int64_t targetUserSeq, const std::string& msgSeq,
                           OnDone callback, OnFailure onFailure = {});
    Routine GetLeaderBoard(OnSuccess<LeaderboardResponse> callback, const std::vector<std::string>& appScopedUserIds,
                           OnFailure onFailure = {});

    Routine EventRequest(OnSuccess<EventFetchAllResponse> callback, OnFailure onFailure = {});
    Routine EventPushRequest(OnSuccess<EventPushResponse> callback, OnFailure onFailure = {});
    Routine ChampionsLeagueUpdateRequest(const ChampionsLeagueUpdateParameter& param,
                                         OnSuccess<ChampionsLeagueUpdateResponse> callback, OnFailure onFailure = {});
    Routine ChampionsLeagueResultRequest(const ChampionsLeagueParameter& param,
                                         OnSuccess<ChampionsLeagueResultResponse> callback, OnFailure onFailure = {});
    Routine ChampionsLeagueRewardRequest(const ChampionsLeagueParameter& param,
                                         OnSuccess<ChampionsLeagueRewardResponse> callback, OnFailure onFailure = {});
    Routine StarRaceUpdateRequest(const StarRaceUpdateParameter& param, OnSuccess<StarRaceUpdateResponse> callback,
                                  OnFailure onFailure = {});
    Routine StarRaceResultRequest(const StarRaceParameter& param, OnSuccess<StarRaceResultResponse> callback,
                                  OnFailure onFailure = {});
    Routine StarRaceRewardRequest(const StarRaceParameter& param, OnSuccess<StarRaceRewardResponse> callback,
                                  OnFailure onFailure = {});
    Routine TeamRaceUpdateRequest(const TeamRaceUpdateParameter& param, OnSuccess<TeamRaceUpdateResponse> callback,
                                  OnFailure onFailure = {});
    Routine TeamRaceResultRequest(const TeamRaceParameter& param, OnSuccess<TeamRaceResultResponse> callback,
                                  OnFailure onFailure = {});
    Routine TeamRaceRewardRequest(const TeamRaceParameter& param, OnSuccess<TeamRaceRewardResponse> callback,
                                  OnFailure onFailure = {});
    Routine TeamChestUpdateRequest(const TeamChestUpdateParameter& param, OnSuccess<TeamChestUpdateResponse> callback,
                                   OnFailure onFailure = {});
    Routine TeamChestResultRequest(const TeamChestParameter& param, OnData<TeamChestResultResponse> callback);
    Routine TeamChestRewardRequest(const TeamChestParameter& param, OnSuccess<TeamChestRewardResponse> callback,
                                   OnFailure onFailure = {});

    Handle<FrizoPlatformAdapter> platformAdapter;
    // The session, which sign-in and the local start set.
    int64_t userSeq = 0;
    std::optional<std::string> accessToken;

  private:
    // Takes a reply whose record is still text. Answers false, without calling back, when the record does not fit.
    using ReplyHandler = std::function<bool(const FrizoResponse<RawJson>&, const std::optional<std::string>&)>;

    template <class T>
    static ReplyHandler ReadingAs(OnResponse<T> callback);

    // A request with the session and no `param`, and one with both.
    template <class T>
    Routine Call(FrizoAPI api, OnResponse<T> rule) {
        return CallInSession(this, api, std::nullopt, ReadingAs<T>(std::move(rule)));
    }
    template <class T, class Param>
    Routine Call(FrizoAPI api, const Param& param, OnResponse<T> rule) {
        return CallInSession(this, api, ToRawJson(param), ReadingAs<T>(std::move(rule)));
    }
    // These hold the manager by a handle: they run on the caller's object, which may outlive it.
    static Routine CallInSession(Handle<FrizoNetworkManager> self, FrizoAPI api, std::optional<RawJson> param,
                                 ReplyHandler handler);
    static Routine Send(Handle<FrizoNetworkManager> self, FrizoAPI api, std::string body, ReplyHandler handler);
    static Routine Exchange(FrizoAPI api, std::string body, ReplyHandler handler);
    static void HandleReply(FrizoAPI api, std::string_view text, const ReplyHandler& handler);
};

// Throws when there is no manager.
inline FrizoNetworkManager& Network() {
    return *FrizoNetworkManager::Instance();
}

template <class T>
FrizoNetworkManager::ReplyHandler FrizoNetworkManager::ReadingAs(OnResponse<T> callback) {
    return
        [callback = std::move(callback)](const FrizoResponse<RawJson>& reply, const std::optional<std::string>& error) {
            FrizoResponse<T> response{reply.code, reply.message, reply.errors, std::nullopt, reply.ts};
            if (reply.data && !reply.data->IsNull()) {
                response.data = FromJson<T>(reply.data->text);
                if (!response.data && !error) {
                    return false;
                }
            }
            if (!IsUsableAnswer(response.data)) {
                if (!error) {
                    return false;
                }
                response.data.reset();
            }
            if (callback) {
                callback(response, error);
            }
            return true;
        };
}

}  // namespace frizo
