/*
 * Declares the records that carry a player's event progress (daily missions, treasure hunts and
 * check mates) and the times of watched advertisements. SessionRequest wraps the Param types into
 * requests, and the answers are plain records. A fetch for a day or an event returns stored
 * progress in the shape that the matching sync uploads, with the user's number added. The three
 * progress syncs answer with SyncResponse, whose version must be above zero to count as complete,
 * while the two advertisement uploads answer with a code instead.
 */
#pragma once

#include "game/server/records/envelope.h"
#include "game/server/records/user_game_records.h"

namespace frizo {

struct DailyMissionFetchParam {
    int eventDay = 0;  // yyyymmdd at UTC-5.
    JSON_FIELDS(eventDay)
};

struct DailyMissionSyncParam {
    // The same day number as in the fetch, so a sync must repeat the day that its progress belongs
    // to.
    int eventDay = 0;
    int progressValue = 0;
    std::string rewardCompleted;
    int64_t rewardDt = 0;
    JSON_FIELDS(eventDay, progressValue, rewardCompleted, rewardDt)
};

struct UserDailyMission {
    int64_t userSeq = 0;
    int eventDay = 0;
    int progressValue = 0;
    std::string rewardCompleted;
    int64_t rewardDt = 0;
    JSON_FIELDS(userSeq, eventDay, progressValue, rewardCompleted, rewardDt)
};

struct DailyMissionFetchResponse {
    // Empty means that there is no record for the day, which differs from a record with progress
    // 0. Nothing here demands its presence, so test it before reading.
    std::optional<UserDailyMission> userDailyMission;
    JSON_FIELDS(userDailyMission)
};

using DailyMissionFetchRequest = SessionRequest<DailyMissionFetchParam>;
using DailyMissionSyncRequest = SessionRequest<DailyMissionSyncParam>;
using DailyMissionSyncResponse = SyncResponse;

struct TreasurehuntFetchParam {
    int64_t eventSeq = 0;
    JSON_FIELDS(eventSeq)
};

struct TreasurehuntSyncParam {
    int64_t eventSeq = 0;
    int progressValue = 0;
    std::string rewardCompleted;
    int64_t rewardDt = 0;
    JSON_FIELDS(eventSeq, progressValue, rewardCompleted, rewardDt)
};

struct UserTreasurehunt {
    int64_t userSeq = 0;
    int64_t eventSeq = 0;
    int progressValue = 0;
    std::string rewardCompleted;
    int64_t rewardDt = 0;
    JSON_FIELDS(userSeq, eventSeq, progressValue, rewardCompleted, rewardDt)
};

struct TreasurehuntFetchResponse {
    std::optional<UserTreasurehunt> userTreasureHunt;
    JSON_FIELDS(userTreasureHunt)
};

using TreasurehuntFetchRequest = SessionRequest<TreasurehuntFetchParam>;
using TreasurehuntSyncRequest = SessionRequest<TreasurehuntSyncParam>;
using TreasurehuntSyncResponse = SyncResponse;

struct CheckMateFetchParam {
    int64_t eventSeq = 0;
    JSON_FIELDS(eventSeq)
};

// The state of one level of the event. It names neither user nor event: in a sync,
// CheckMateSyncParam gives the event once for the whole list.
struct UserCheckMates {
    int eventLv = 0;
    std::string rewardCompleted;
    int64_t rewardDt = 0;
    JSON_FIELDS(eventLv, rewardCompleted, rewardDt)
};

struct UserFetchCheckMates : UserCheckMates {
    int64_t userSeq = 0;
    int64_t eventSeq = 0;
    // JSON_BASE brings in the three inherited fields, which would otherwise have to be listed
    // again.
    JSON_FIELDS(JSON_BASE(UserCheckMates), userSeq, eventSeq)
};

struct CheckMateSyncParam {
    int64_t eventSeq = 0;
    std::vector<UserCheckMates> userCheckmates;
    JSON_FIELDS(eventSeq, userCheckmates)
};

struct CheckMateFetchResponse {
    // A list, unlike the optional records above: no progress shows as an empty list.
    std::vector<UserFetchCheckMates> userCheckmates;
    JSON_FIELDS(userCheckmates)
};

using CheckMateFetchRequest = SessionRequest<CheckMateFetchParam>;
using CheckMateSyncRequest = SessionRequest<CheckMateSyncParam>;
using CheckMateSyncResponse = SyncResponse;

struct UserAdvertisement {
    int64_t todaysMagicAdDt = 0;
    int64_t continueGameAdDt = 0;
    int continueGameAdCount = 0;
    JSON_FIELDS(todaysMagicAdDt, continueGameAdDt, continueGameAdCount)
};

struct AdsInfoFetchResponse {
    std::optional<UserAdvertisement> adsInfo;  // Present in every answer that reaches a caller.
    JSON_FIELDS(adsInfo)

    bool IsComplete() const { return adsInfo.has_value(); }
};

// Only the time goes up, as in ContinueGameAdsParam. The continueGameAdCount of UserAdvertisement
// has no counterpart in either upload.
struct TodaysMagicAdsParam {
    int64_t todaysMagicAdDt = 0;
    JSON_FIELDS(todaysMagicAdDt)
};

struct ContinueGameAdsParam {
    int64_t continueGameAdDt = 0;
    JSON_FIELDS(continueGameAdDt)
};

// Shared by both advertisement uploads. It has no syncVer, so it cannot stand in where a
// SyncResponse is expected.
struct AdsResponse {
    int adsCode = 0;
    JSON_FIELDS(adsCode)
};

using AdsInfoFetchRequest = Session;
using TodaysMagicAdsRequest = SessionRequest<TodaysMagicAdsParam>;
using ContinueGameAdsRequest = SessionRequest<ContinueGameAdsParam>;
using TodaysMagicAdsResponse = AdsResponse;
using ContinueGameAdsResponse = AdsResponse;

}  // namespace frizo
