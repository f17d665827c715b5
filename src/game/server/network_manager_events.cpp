#include "game/server/callback_rules.h"
#include "game/server/network_manager.h"

namespace frizo {

Routine FrizoNetworkManager::EventRequest(OnSuccess<EventFetchAllResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::EventFetchAll, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::EventPushRequest(OnSuccess<EventPushResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::EventPush, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::ChampionsLeagueUpdateRequest(const ChampionsLeagueUpdateParameter& param,
                                                          OnSuccess<ChampionsLeagueUpdateResponse> callback,
                                                          OnFailure onFailure) {
    return Call(FrizoAPI::EventUpdateChampsLeague, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::ChampionsLeagueResultRequest(const ChampionsLeagueParameter& param,
                                                          OnSuccess<ChampionsLeagueResultResponse> callback,
                                                          OnFailure onFailure) {
    return Call(FrizoAPI::EventChampsLeagueResult, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::ChampionsLeagueRewardRequest(const ChampionsLeagueParameter& param,
                                                          OnSuccess<ChampionsLeagueRewardResponse> callback,
                                                          OnFailure onFailure) {
    return Call(FrizoAPI::EventChampsLeagueReward, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::StarRaceUpdateRequest(const StarRaceUpdateParameter& param,
                                                   OnSuccess<StarRaceUpdateResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::EventUpdateStarTournament, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::StarRaceResultRequest(const StarRaceParameter& param,
                                                   OnSuccess<StarRaceResultResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::EventStarTournamentResult, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::StarRaceRewardRequest(const StarRaceParameter& param,
                                                   OnSuccess<StarRaceRewardResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::EventStarTournamentReward, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::TeamRaceUpdateRequest(const TeamRaceUpdateParameter& param,
                                                   OnSuccess<TeamRaceUpdateResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::EventUpdateTeamTournament, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::TeamRaceResultRequest(const TeamRaceParameter& param,
                                                   OnSuccess<TeamRaceResultResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::EventTeamTournamentResult, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::TeamRaceRewardRequest(const TeamRaceParameter& param,
                                                   OnSuccess<TeamRaceRewardResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::EventTeamTournamentReward, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::TeamChestUpdateRequest(const TeamChestUpdateParameter& param,
                                                    OnSuccess<TeamChestUpdateResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::EventUpdateTeamChest, param, SuccessOnly(callback, onFailure));
}

Routine FrizoNetworkManager::TeamChestResultRequest(const TeamChestParameter& param,
                                                    OnData<TeamChestResultResponse> callback) {
    return Call(FrizoAPI::EventTeamChestResult, param, DataOrNull(callback));
}

Routine FrizoNetworkManager::TeamChestRewardRequest(const TeamChestParameter& param,
                                                    OnSuccess<TeamChestRewardResponse> callback, OnFailure onFailure) {
    return Call(FrizoAPI::EventTeamChestReward, param, SuccessOnly(callback, onFailure));
}

}  // namespace frizo
