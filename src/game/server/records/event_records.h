#pragma once

#include "game/server/records/envelope.h"
#include "game/server/records/team_records.h"

namespace frizo {

struct EventRewardInfo {
    int itemId = 0;  // A goods type.
    int itemQty = 0;
    JSON_FIELDS(itemId, itemQty)
};

struct EventRewardWithRankInfo : EventRewardInfo {
    int ranking = 0;
    JSON_FIELDS(JSON_BASE(EventRewardInfo), ranking)
};

// One row of a chest roll.
struct ChestRewardInfo {
    int group = 0;
    double rate = 0;     // Percent chance that the row applies.
    double rateQty = 0;  // Percent chance used when the amount is picked.
    std::vector<int> items;
    int minQty = 0;
    int maxQty = 0;
    JSON_FIELDS(group, rate, rateQty, items, minQty, maxQty)
};

// The schedule of one run of an event. Progress counts before rewardBeginDt, results and claims from then on.
struct EventMSTInfo {
    int64_t eventSeq = 0;
    int64_t beginDt = 0;
    int64_t endDt = 0;
    int64_t rewardBeginDt = 0;
    int64_t rewardEndDt = 0;
    std::string state;
    int64_t updatedDt = 0;
    int64_t createdDt = 0;
    JSON_FIELDS(eventSeq, beginDt, endDt, rewardBeginDt, rewardEndDt, state, updatedDt, createdDt)
};

struct EventMstWithRanks : EventMSTInfo {
    std::string rewardInfoJson;
    std::vector<EventRewardWithRankInfo> rewardInfo;
    JSON_FIELDS(JSON_BASE(EventMSTInfo), rewardInfoJson, rewardInfo)
};

struct EventMstWithChest : EventMSTInfo {
    std::string rewardInfoJson;
    std::vector<ChestRewardInfo> rewardInfo;
    JSON_FIELDS(JSON_BASE(EventMSTInfo), rewardInfoJson, rewardInfo)
};

using EventMstChampsLeague = EventMstWithRanks;
using EventMstStarTournament = EventMstWithRanks;
using EventMstTeamTournament = EventMstWithRanks;
using EventMstTeamChest = EventMstWithChest;
using EventMstTreasureHunt = EventMstWithChest;
using EventMstBoss = EventMstWithChest;

struct EventMstCheckmate {
    int64_t idx = 0;
    int64_t eventSeq = 0;
    int64_t beginDt = 0;
    int64_t endDt = 0;
    std::string beginDtIso;
    std::string endDtIso;
    std::vector<EventRewardWithRankInfo> rewardInfo;
    JSON_FIELDS(idx, eventSeq, beginDt, endDt, beginDtIso, endDtIso, rewardInfo)
};

struct UserChampsLeague {
    int64_t eventSeq = 0;
    int userSeq = 0;
    int userGroupSeq = 0;
    int userStage = 0;
    int userTrophy = 0;
    std::string rewardCompleted = "N";
    int64_t rewardDt = 0;
    int64_t createdDt = 0;
    JSON_FIELDS(eventSeq, userSeq, userGroupSeq, userStage, userTrophy, rewardCompleted, rewardDt, createdDt)
};

struct UserStarTournament {
    int userSeq = 0;
    int64_t eventSeq = 0;
    int userGroupSeq = 0;
    int userStar = 0;
    int userGroupLv = 0;
    std::string rewardCompleted = "N";
    int64_t rewardDt = 0;
    int64_t createdDt = 0;
    JSON_FIELDS(userSeq, eventSeq, userGroupSeq, userStar, userGroupLv, rewardCompleted, rewardDt, createdDt)
};

struct TeamTournamentUserData {
    int userSeq = 0;
    int64_t eventSeq = 0;
    int64_t teamSeq = 0;
    int teamGroupSeq = 0;
    int userStar = 0;
    std::string rewardCompleted;
    int64_t rewardDt = 0;
    std::string collectableStar;
    std::string rewardableState;
    JSON_FIELDS(userSeq, eventSeq, teamSeq, teamGroupSeq, userStar, rewardCompleted, rewardDt, collectableStar,
                rewardableState)
};

struct TeamChestUserData {
    int64_t withdrawalDt = 0;
    int64_t userSeq = 0;
    int64_t eventSeq = 0;
    int64_t teamSeq = 0;
    int userStar = 0;
    std::string rewardCompleted;
    int64_t rewardDt = 0;
    std::string collectableStar;
    std::string rewardableState;
    int64_t createdDt = 0;
    std::string userState;  // Progress is reported only while it is "N".
    JSON_FIELDS(withdrawalDt, userSeq, eventSeq, teamSeq, userStar, rewardCompleted, rewardDt, collectableStar,
                rewardableState, createdDt, userState)
};

using EventUserTeamInfo = TeamSummary;
using TeamChestInfo = TeamSummary;

// The events that are scheduled.
struct EventPushResponse {
    std::optional<EventMstTeamChest> mstTeamChest;
    std::vector<EventMstStarTournament> mstStarTournament;
    std::optional<EventMstTeamTournament> mstTeamTournament;
    std::optional<EventMstChampsLeague> mstChampsLeague;
    std::optional<EventMstCheckmate> mstCheckmate;
    std::optional<EventMstTreasureHunt> mstTreasureHunt;
    JSON_FIELDS(mstTeamChest, mstStarTournament, mstTeamTournament, mstChampsLeague, mstCheckmate, mstTreasureHunt)
};

// The schedule, and the player's standing in each event.
struct EventFetchAllResponse : EventPushResponse {
    std::optional<EventUserTeamInfo> userTeamInfo;
    std::optional<EventMstBoss> userBossInfo;
    std::optional<TeamChestUserData> teamChestUserData;
    std::string teamChestUserDataCollectableStar;
    std::string teamChestUserDataRewardableState;
    std::optional<TeamTournamentUserData> teamTournamentUserData;
    std::string teamTournamentCollectableStar;
    std::string teamTournamentRewardableState;
    std::vector<UserStarTournament> userStarTournament;
    std::optional<UserChampsLeague> userChampsLeague;
    int userChampsLeagueRank = 0;  // 0 for none.
    JSON_FIELDS(JSON_BASE(EventPushResponse), userTeamInfo, userBossInfo, teamChestUserData,
                teamChestUserDataCollectableStar, teamChestUserDataRewardableState, teamTournamentUserData,
                teamTournamentCollectableStar, teamTournamentRewardableState, userStarTournament, userChampsLeague,
                userChampsLeagueRank)
};

struct EventParameter {
    int64_t eventSeq = 0;
    JSON_FIELDS(eventSeq)
};

struct StarUpdateParameter {
    int64_t eventSeq = 0;
    int amount = 0;  // Stars to add.
    JSON_FIELDS(eventSeq, amount)
};

struct ChampionsLeagueUpdateParameter {
    int64_t eventSeq = 0;
    int userStage = 0;
    int userTrophy = 0;
    JSON_FIELDS(eventSeq, userStage, userTrophy)
};

using ChampionsLeagueParameter = EventParameter;
using StarRaceParameter = EventParameter;
using TeamRaceParameter = EventParameter;
using TeamChestParameter = EventParameter;
using StarRaceUpdateParameter = StarUpdateParameter;
using TeamRaceUpdateParameter = StarUpdateParameter;
using TeamChestUpdateParameter = StarUpdateParameter;

struct ChampionsLeagueUpdateResponse {
    int userRank = 0;
    int userStage = 0;
    int userTrophy = 0;
    JSON_FIELDS(userRank, userStage, userTrophy)
};

struct StarRaceUpdateResponse {
    int userStar = 0;
    int userRank = 0;
    JSON_FIELDS(userStar, userRank)
};

struct TeamRaceUpdateResponse {
    int teamRank = 0;
    JSON_FIELDS(teamRank)
};

struct TeamChestUpdateResponse {
    int userStar = 0;
    int teamStar = 0;
    int targetStar = 0;
    std::string completed;
    JSON_FIELDS(userStar, teamStar, targetStar, completed)
};

struct ChampionsLeagueRankList {
    int64_t userSeq = 0;
    std::string nickname;
    int userStage = 0;
    int userTrophy = 0;
    int64_t createdDt = 0;
    JSON_FIELDS(userSeq, nickname, userStage, userTrophy, createdDt)
};

struct ChampionsLeagueResultResponse {
    int userRank = 0;
    std::vector<ChampionsLeagueRankList> rankList;
    JSON_FIELDS(userRank, rankList)
};

struct StarRaceRankList {
    int64_t userSeq = 0;
    int64_t teamSeq = 0;
    std::string nickname;
    std::string name;  // The team's.
    int userStar = 0;
    int badge = 0;
    int64_t createdDt = 0;
    JSON_FIELDS(userSeq, teamSeq, nickname, name, userStar, badge, createdDt)
};

struct StarRaceResultResponse {
    int userRank = 0;
    std::vector<StarRaceRankList> rankList;
    JSON_FIELDS(userRank, rankList)
};

struct TeamRaceRankList {
    int64_t teamSeq = 0;
    int teamStar = 0;
    std::string name;
    int badge = 0;
    int64_t createdDt = 0;
    JSON_FIELDS(teamSeq, teamStar, name, badge, createdDt)
};

struct TeamMemberRankList {
    int64_t userSeq = 0;
    std::string nickname;
    int userLv = 0;
    std::string grade;
    int userStar = 0;
    JSON_FIELDS(userSeq, nickname, userLv, grade, userStar)
};

struct TeamRaceResultResponse {
    int teamRank = 0;
    std::vector<TeamRaceRankList> rankList;
    std::vector<TeamMemberRankList> teamMemberRankList;
    JSON_FIELDS(teamRank, rankList, teamMemberRankList)
};

struct TeamChestRankList {
    int64_t userSeq = 0;
    std::string nickname;
    int userStar = 0;
    std::string grade;
    int64_t createdDt = 0;
    std::string collectableStar;
    std::string rewardableState;
    std::string userState;
    JSON_FIELDS(userSeq, nickname, userStar, grade, createdDt, collectableStar, rewardableState, userState)
};

struct TeamChestResultResponse {
    std::optional<TeamChestInfo> teamInfo;
    std::vector<TeamChestRankList> rankList;
    int teamStar = 0;
    int targetStar = 0;
    std::string completed;
    JSON_FIELDS(teamInfo, rankList, teamStar, targetStar, completed)
};

using ChampionsLeagueRewardResponse = EmptyRecord;
using StarRaceRewardResponse = EmptyRecord;
using TeamRaceRewardResponse = EmptyRecord;
using TeamChestRewardResponse = EmptyRecord;

}  // namespace frizo
