/*
 * Stores each player's progress in the daily mission, the treasure hunt, the checkmate event and
 * the ads as records, found by a kind and a number. The number is the day for missions and the
 * event's number for the two events. The sync handlers save first and then answer with
 * NextVersion, while the ad handlers save and answer empty. Nothing here looks at the schedule, so
 * a record can be stored whether its event is on or not.
 */
#include "game/server/records/progress_records.h"
#include "local_server/handlers/handlers.h"

namespace frizo::local_server {
namespace {

// These names are part of the key of stored records: change one, and what was saved under it is no
// longer found.
constexpr std::string_view kMission = "mission";
constexpr std::string_view kTreasureHunt = "treasure hunt";
constexpr std::string_view kCheckmate = "checkmate";
constexpr std::string_view kAds = "ads";

DailyMissionFetchResponse FetchMission(const Call& call, const DailyMissionFetchParam& param) {
    return {call.Load<UserDailyMission>(kMission, param.eventDay)};
}

SyncResponse SyncMission(const Call& call, const DailyMissionSyncParam& param) {
    // Replaces the day's whole record. The user comes from the call, not from what the client
    // sent.
    call.Save(
        kMission, param.eventDay,
        UserDailyMission{call.userSeq, param.eventDay, param.progressValue, param.rewardCompleted, param.rewardDt});
    return NextVersion(call);
}

TreasurehuntFetchResponse FetchTreasureHunt(const Call& call, const TreasurehuntFetchParam& param) {
    return {call.Load<UserTreasurehunt>(kTreasureHunt, param.eventSeq)};
}

SyncResponse SyncTreasureHunt(const Call& call, const TreasurehuntSyncParam& param) {
    call.Save(
        kTreasureHunt, param.eventSeq,
        UserTreasurehunt{call.userSeq, param.eventSeq, param.progressValue, param.rewardCompleted, param.rewardDt});
    return NextVersion(call);
}

CheckMateFetchResponse FetchCheckmate(const Call& call, const CheckMateFetchParam& param) {
    // With nothing stored this gives an empty list, which lets SyncCheckmate build on it directly.
    return call.Load<CheckMateFetchResponse>(kCheckmate, param.eventSeq).value_or(CheckMateFetchResponse());
}

// The client sends the records of all events under the running one's number, whose own come last.
SyncResponse SyncCheckmate(const Call& call, const CheckMateSyncParam& param) {
    CheckMateFetchResponse stored = FetchCheckmate(call, {param.eventSeq});
    for (const UserCheckMates& level : param.userCheckmates) {
        // Drops the old record of the level before adding the new one, so each level appears once,
        // at the end. Stored levels 1 and 2 with 2 and 3 sent become 1, the new 2, and 3. If a
        // level is sent twice, the later one stays.
        std::erase_if(stored.userCheckmates,
                      [&level](const UserCheckMates& old) { return old.eventLv == level.eventLv; });
        stored.userCheckmates.push_back({level, call.userSeq, param.eventSeq});
    }
    call.Save(kCheckmate, param.eventSeq, stored);
    return NextVersion(call);
}

UserAdvertisement Ads(const Call& call) {
    return call.Load<UserAdvertisement>(kAds).value_or(UserAdvertisement());
}

AdsInfoFetchResponse FetchAds(const Call& call) {
    return {Ads(call)};
}

AdsResponse WatchMagicAd(const Call& call, const TodaysMagicAdsParam& param) {
    // Loads the whole record and changes one field, so that the continue ad's time and count
    // survive the save.
    UserAdvertisement ads = Ads(call);
    ads.todaysMagicAdDt = param.todaysMagicAdDt;
    // Ads belong to no day or event, so their one record goes under number 0.
    call.Save(kAds, 0, ads);
    return {};
}

AdsResponse WatchContinueAd(const Call& call, const ContinueGameAdsParam& param) {
    UserAdvertisement ads = Ads(call);
    // The time is the client's own, but the count below is kept here and rises by one with each
    // call.
    ads.continueGameAdDt = param.continueGameAdDt;
    ++ads.continueGameAdCount;
    call.Save(kAds, 0, ads);
    return {};
}

}  // namespace

static void AddProgressHandlers(Backend& backend) {
    backend.On(FrizoAPI::DailyMissionFetch, FetchMission);
    backend.On(FrizoAPI::DailyMissionSync, SyncMission);
    backend.On(FrizoAPI::TreasurehuntFetch, FetchTreasureHunt);
    backend.On(FrizoAPI::TreasurehuntSync, SyncTreasureHunt);
    backend.On(FrizoAPI::UsergameCheckmateFetch, FetchCheckmate);
    backend.On(FrizoAPI::UsergameCheckmateSync, SyncCheckmate);
    backend.On(FrizoAPI::AdsFetch, FetchAds);
    backend.On(FrizoAPI::TodaysMagicAds, WatchMagicAd);
    backend.On(FrizoAPI::ContinueGameAds, WatchContinueAd);
}

const Backend::Feature kProgressFeature{"", AddProgressHandlers};

}  // namespace frizo::local_server
