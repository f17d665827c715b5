#include "game/server/callback_rules.h"
#include "game/server/network_manager.h"
#include "game/server/web_request_builder.h"

namespace frizo {
namespace {

std::vector<std::string> AppScopedUserIds() {
    const auto& friends = FrizoNetworkManager::appScopedUserIds;
    return friends ? friends() : std::vector<std::string>();
}

}  // namespace

void FrizoNetworkManager::CheckGateway(std::string whiteKey, OnData<GatewayResponse> callback) {
    GatewayRequest request = WebRequestBuilder::GetGatewayRequest();
    request.whiteKey = std::move(whiteKey);
    StartRoutine(SendToServer(FrizoAPI::Gateway, request, AlwaysData(callback)));
}

Routine FrizoNetworkManager::PING(OnData<PingResponse> callback) {
    return SendToServer(FrizoAPI::ManagePing, PingRequest(), AlwaysData(callback));
}

Routine FrizoNetworkManager::FetchUserGame(OnData<UserGameFetchResponse> callback) {
    return Call(FrizoAPI::UsergameFetch, AlwaysData(callback));
}

Routine FrizoNetworkManager::SyncUserGame(const UserGameSyncParam& gameData, OnData<UserGameSyncResponse> callback) {
    return Call(FrizoAPI::UsergameSync, gameData, AlwaysData(callback));
}

Routine FrizoNetworkManager::CheckOutHeartHistory(const std::vector<int64_t>& msgSeqList, OnDone callback) {
    return Call(FrizoAPI::UsergameCheckOutHeart, CheckOutHeartParam{msgSeqList}, AlwaysNoData(callback));
}

Routine FrizoNetworkManager::SetNickname(const std::string& nickname, OnSuccess<UserSetNickResponse> callback,
                                         OnFailure onFailure) {
    return Call(FrizoAPI::UserSetNickname, UserNickParam{nickname}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::ChangeNickname(const std::string& nickname, std::function<void(ErrorType)> callback) {
    const OnResponse<EmptyRecord> rule = [=](const FrizoResponse<EmptyRecord>& response, const auto&) {
        CallIfSet(callback, response.code);
    };
    return Call(FrizoAPI::UserChangeNickname, UserNickParam{nickname}, rule);
}

Routine FrizoNetworkManager::FetchPurchase(const std::string& transactionId, OnData<IAPFetchResponse> callback,
                                           OnFailure onFailure) {
    return Call(FrizoAPI::IAPFetch, TransactionParam{transactionId}, SuccessMaybeData(callback, onFailure));
}

Routine FrizoNetworkManager::SaveIAP(const ProductParam& productParam, OnDataAndCode<IAPSaveResponse> callback) {
    return Call(FrizoAPI::IAPSave, productParam, AlwaysDataAndCode(callback));
}

Routine FrizoNetworkManager::ProcessIAPFinish(const std::string& transactionId, OnSuccess<IAPFinishResponse> callback,
                                              OnFailure onFailure) {
    return Call(FrizoAPI::IAPFinish, TransactionParam{transactionId}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::ProcessIAPFailure(const std::string& transactionId, const std::string& failureReason,
                                               OnSuccess<IAPFailureResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::IAPFailure, FailureParam{{transactionId}, failureReason}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::FetchDailyMission(const DailyMissionFetchParam& param,
                                               OnData<DailyMissionFetchResponse> callback) {
    return Call(FrizoAPI::DailyMissionFetch, param, AlwaysData(callback));
}

Routine FrizoNetworkManager::SyncDailyMission(const DailyMissionSyncParam& param,
                                              OnSuccess<DailyMissionSyncResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::DailyMissionSync, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::FetchTreasurehunt(const TreasurehuntFetchParam& param,
                                               OnData<TreasurehuntFetchResponse> callback) {
    return Call(FrizoAPI::TreasurehuntFetch, param, AlwaysData(callback));
}

Routine FrizoNetworkManager::SyncTreasurehunt(const TreasurehuntSyncParam& param,
                                              OnSuccess<TreasurehuntSyncResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::TreasurehuntSync, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::FetchCheckMate(const CheckMateFetchParam& param, OnData<CheckMateFetchResponse> callback) {
    return Call(FrizoAPI::UsergameCheckmateFetch, param, AlwaysData(callback));
}

Routine FrizoNetworkManager::SyncCheckMate(const CheckMateSyncParam& param, OnSuccess<CheckMateSyncResponse> callback,
                                           OnFailure onFailure) {
    return Call(FrizoAPI::UsergameCheckmateSync, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::UserLevelFetch(int level, OnSuccess<UserLevelFetchResponse> callback,
                                            OnFailure onFailure) {
    return Call(FrizoAPI::UserLevelFetch, UserLevelFetchParam{level}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::UserLevelEpisode(int episode, OnSuccess<UserLevelEpisodeResponse> callback,
                                              OnFailure onFailure) {
    return Call(FrizoAPI::UserLevelEpisode, UserLevelEpisodeParam{episode}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::UserLevelSync(const std::vector<UserLevel>& userLevels,
                                           OnSuccess<UserLevelSyncResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::UserLevelSync, UserLevelSyncParam{userLevels}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::UserLevelRanking(int level, OnSuccess<UserLevelRankingResponse> callback,
                                              OnFailure onFailure) {
    return Call(FrizoAPI::UserLevelRanking, UserLevelRankingParam{level, AppScopedUserIds()},
                SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::FetchAdsData(OnSuccess<AdsInfoFetchResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::AdsFetch, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::WatchTodaysMagicAd(int64_t watchAdDt, OnSuccess<TodaysMagicAdsResponse> callback,
                                                OnFailure onFailure) {
    return Call(FrizoAPI::TodaysMagicAds, TodaysMagicAdsParam{watchAdDt}, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::WatchContinueAd(int64_t watchAdDt, OnSuccess<ContinueGameAdsResponse> callback,
                                             OnFailure onFailure) {
    return Call(FrizoAPI::ContinueGameAds, ContinueGameAdsParam{watchAdDt}, SuccessOnly(callback, onFailure));
}

}  // namespace frizo
