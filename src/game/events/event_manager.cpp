/*
 * Fetches the live events into cachedData and derives from them what the game works with: the star
 * race to show, the league's state and the treasure hunt's record. Each answer also settles
 * waiting grants and leads to new reminders. The start-up fetch stores its answer, which a later
 * start without network loads and applies in the same way. The chosen star race is a copy beside
 * the cache, so a change to the cached list or its records has to be followed by RefreshStarRace
 * or made in both places.
 */
#include "game/events/event_manager.h"

#include "game/events/event_reminders.h"
#include "game/events/event_schedule.h"
#include "game/events/pending_grants.h"
#include "game/events/reward_grant.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/tables/champions_league_table.h"
#include "game/player/user_info.h"
#include "game/server/callback_rules.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"
#include "game/startup/loading_manager.h"

namespace frizo {
namespace {

// Leaves the cache alone, and answers false, when nothing readable is stored.
template <class Record>
bool LoadCopy(std::string_view key, std::optional<Record>& cache) {
    std::optional<Record> stored = FromJson<Record>(FrizoSaveLocalUtil::GetValue(key, ""));
    if (!stored) {
        return false;
    }
    cache = std::move(stored);
    return true;
}

template <class Record>
void SaveCopy(std::string_view key, const std::optional<Record>& cache) {
    // An empty cache writes nothing, so the copy stored earlier survives.
    if (cache) {
        FrizoSaveLocalUtil::SaveValue(key, ToJson(*cache));
    }
}

// A race stays open to the player after its play time until their result has been claimed or dismissed.
bool IsStarRaceOpen(const EventMstStarTournament& master, const UserStarTournament* record) {
    const bool isPlayTime = ServerSyncTimeManager::NowMs() < master.rewardBeginDt;
    // Without a record there is no result to show, so the race closes with its play time.
    if (!record) {
        return isPlayTime;
    }
    const bool isDismissed =
        FrizoSaveLocalUtil::GetValue(Format(FrizoEventManager::kStarRaceSchedulerKey, master.eventSeq), false);
    // A dismissal counts only after the play time, a claim at any time. With rewardBeginDt at 1000
    // and a record not yet claimed, the race is open at 999 even if flagged; at 1000 the flag
    // closes it.
    return (isPlayTime || !isDismissed) && record->rewardCompleted != "Y";
}

}  // namespace

COMPONENT(FrizoEventManager) {}

void FrizoEventManager::OnDestroy() {
    FrizoLoadingManager::eventsFetch.Clear(this);
    // The flag is static and outlives this object, so it is lowered here, or the next manager
    // would look ready before its own fetch.
    isInit = false;
}

void FrizoEventManager::Initialize() {
    isInit = false;
    const auto onAnswer = [this](const EventFetchAllResponse& answer) {
        cachedData = answer;
        SaveLocalEventInfo();
        ApplyCachedData();
        PayPendingGrantsOfEndedRuns(answer);
        SetNotification(false, [] { isInit = true; });
    };
    const auto onFailure = [this](ErrorType) {
        isInit = true;
        // A cache in memory is kept, as it may be newer than the stored copy: RefreshFetchAll does
        // not store its answer.
        if (!cachedData) {
            LoadLocalEventInfo();
            SetNotification(true);
        }
    };
    StartRoutine(Network().EventRequest(Bind(onAnswer), Bind(onFailure)));
}

// The callback runs after the new records are in place, but does not wait for the reminders. An
// answer replaces cachedData, so references into it and pointers from FindStarRaceRecord must not
// be held across one. A failure leaves the cache as it was.
void FrizoEventManager::RefreshFetchAll(OnDone callback, OnFailure onFailure) {
    const auto onAnswer = [this, callback](const EventFetchAllResponse& answer) {
        cachedData = answer;
        ApplyCachedData();
        PayPendingGrantsOfEndedRuns(answer);
        SetNotification(false);
        CallIfSet(callback);
    };
    StartRoutine(Network().EventRequest(Bind(onAnswer), std::move(onFailure)));
}

// Needs a filled cachedData, which each caller sees to first.
void FrizoEventManager::ApplyCachedData() {
    SettlePendingGrants(*cachedData);
    // The race is chosen from this fetch alone: a record kept from an earlier one would offer a claim already made.
    RefreshStarRace();
    SetChampionsLeagueEvent(ServerSyncTimeManager::NowMs());

    // The wins of another run do not fill this one's gift.
    UserTreasurehunt& hunt = Player().userTreasureHunt;
    if (cachedData->mstTreasureHunt && cachedData->mstTreasureHunt->eventSeq != hunt.eventSeq) {
        // The eventSeq stays at its default instead of taking the new run's, so TreasurehuntUpdate
        // sees a mismatch and fetches the player's record before it counts a win.
        hunt = {.rewardCompleted = "N"};
    }
}

void FrizoEventManager::LoadLocalEventInfo() {
    if (LoadCopy(SaveKeys::strOfflineEventInfo, cachedData)) {
        ApplyCachedData();
    }
}

void FrizoEventManager::SaveLocalEventInfo() const {
    SaveCopy(SaveKeys::strOfflineEventInfo, cachedData);
    LogDebug("[OFFLINE]SaveLocalEventInfo");
}

void FrizoEventManager::LoadLocalEventPushInfo() {
    LoadCopy(SaveKeys::strOfflineEventPushInfo, cachedPushData);
}

void FrizoEventManager::SaveLocalEventPushInfo() const {
    SaveCopy(SaveKeys::strOfflineEventPushInfo, cachedPushData);
    LogDebug("[OFFLINE]SaveLocalEventPushInfo");
}

void FrizoEventManager::SetNotification(bool offline, OnDone callback) {
    if (offline) {
        LoadLocalEventPushInfo();
        AddLocalNotification();
        return;
    }
    StartRoutine(Network().EventPushRequest(Bind([this](const EventPushResponse& answer) {
        cachedPushData = answer;
        SaveLocalEventPushInfo();
        AddLocalNotification();
    })));
    // Called as soon as the request has been started, not when it is answered. Initialize raises
    // isInit through this, so a slow or failed reminder schedule does not hold up the start.
    CallIfSet(callback);
}

void FrizoEventManager::AddLocalNotification() const {
    const Handle<LocalNotificationManager> notifications = SceneInstance<LocalNotificationManager>();
    if (!cachedPushData || !notifications) {
        return;
    }
    for (const EventReminder& reminder : UpcomingReminders(*cachedPushData, Player().StageInfo.nLastStageID,
                                                           Player().constValue, ServerSyncTimeManager::NowMs())) {
        const int id = static_cast<int>(reminder.id);
        // The same reminder comes round again after every fetch; cancelling its id first replaces
        // the earlier one.
        notifications->CancelScheduleNotification(id);
        notifications->AddLocalNotification(id, Localized(Push, reminder.textKey + "_Title"),
                                            Localized(Push, reminder.textKey + "_Desc"), reminder.delaySeconds, 0);
    }
}

void FrizoEventManager::SelectStarRace(const std::vector<EventMstStarTournament>& masters,
                                       const std::vector<UserStarTournament>& records) {
    // The order of the list decides. If race 7 is over and dismissed while race 8 is still being
    // played, 7 is passed over and 8 is chosen.
    for (const EventMstStarTournament& master : masters) {
        const auto found = std::ranges::find(records, master.eventSeq, &UserStarTournament::eventSeq);
        const UserStarTournament* record = found == records.end() ? nullptr : &*found;
        if (IsStarRaceOpen(master, record)) {
            mstStarTournament = master;
            userStarTournament = record ? std::optional(*record) : std::nullopt;
            return;
        }
    }
    // Reached when no race is open. After RefreshStarRace has cleared the choice, the last race of
    // the list is taken without a record, so that there is a race to name but nothing to claim.
    if (!mstStarTournament && !masters.empty()) {
        mstStarTournament = masters.back();
        userStarTournament.reset();
    }
}

void FrizoEventManager::RefreshStarRace() {
    // Cleared first, because SelectStarRace would otherwise keep the earlier choice when no race
    // is open.
    mstStarTournament.reset();
    userStarTournament.reset();
    if (cachedData) {
        SelectStarRace(cachedData->mstStarTournament, cachedData->userStarTournament);
    }
}

UserStarTournament* FrizoEventManager::FindStarRaceRecord(int64_t eventSeq) {
    if (!cachedData) {
        return nullptr;
    }
    const auto found = std::ranges::find(cachedData->userStarTournament, eventSeq, &UserStarTournament::eventSeq);
    return found == cachedData->userStarTournament.end() ? nullptr : &*found;
}

// The record must belong to the run that is on: one left from another run does not count.
bool FrizoEventManager::HasLeagueRecord() const {
    return cachedData && cachedData->mstChampsLeague && cachedData->userChampsLeague &&
           cachedData->userChampsLeague->eventSeq == cachedData->mstChampsLeague->eventSeq;
}

void FrizoEventManager::SetChampionsLeagueEvent(int64_t now) {
    if (!cachedData || !cachedData->mstChampsLeague) {
        return;
    }
    const EventMstChampsLeague& master = *cachedData->mstChampsLeague;
    const ChampionsLeagueTableData& table = Table<ChampionsLeagueTable>().championsLeagueTableData;
    FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    league.LoadChampionsLeaguePool(master.eventSeq);

    // The last stage counts as cleared once the player stands one past it: with a table that ends
    // at 500, only 501 will do.
    const bool hasClearedAll = Player().StageInfo.nLastStageID == table.lastStageID + 1;
    LogDebug("SetChampionsLeagueEvent = {}", hasClearedAll ? "True" : "False");
    league.bIsChampionsLeague = hasClearedAll && master.beginDt <= now && now <= master.rewardBeginDt;

    // Only this run's trophies count.
    league.nChampionLeagueLevel = HasLeagueRecord() ? cachedData->userChampsLeague->userTrophy : 0;
    const OfflineChampionsLeague& unsent = Player().userOfflineData.UserOfflineChampionsLeague;
    // Wins made offline are not in the record yet, so the higher count is shown: a record of 3 and
    // an unsent 5 give 5. Unsent trophies of another run are left out.
    if (FrizoConnectionState::IsAirplaneMode() && unsent.eventSeq == master.eventSeq) {
        league.nChampionLeagueLevel = std::max(league.nChampionLeagueLevel, unsent.userTrophy);
    }

    // The pool loaded above is kept only if it belongs to this run and is not empty; otherwise it
    // is set from the table.
    if (league.local_EventSeq != master.eventSeq || league.lChampionsLeagueID.empty()) {
        league.SetChampionsLeaguePool(master.eventSeq, table.pool);
    }
}

bool FrizoEventManager::CanProceedTeamChest(int level) const {
    return cachedData && level >= Player().constValue.UnlockedTeamChestLevel && IsEventOn(cachedData->mstTeamChest);
}

// Being in a team is a condition of its own here: without userTeamInfo the race is off, whatever
// its times.
bool FrizoEventManager::CanProceedTeamRace(int level) const {
    return cachedData && level >= Player().constValue.UnlockedTeamRaceLevel && cachedData->userTeamInfo &&
           IsEventOn(cachedData->mstTeamTournament);
}

// Asks about the race that SelectStarRace chose, not about the whole list.
bool FrizoEventManager::CanProceedStarRace(int level) const {
    return cachedData && level >= Player().constValue.UnlockedStarRaceLevel && IsEventOn(mstStarTournament);
}

bool FrizoEventManager::CanProceedCheckMate(int level) const {
    return cachedData && level >= Player().constValue.UnlockedCheckMateLevel && IsEventOn(cachedData->mstCheckmate);
}

int FrizoEventManager::CheckMateGold() {
    constexpr int kUsualGold = 100;
    const auto& events = Instance()->cachedData;
    // An empty reward list counts as unknown too, since front() needs at least one entry.
    const bool isKnown = events && events->mstCheckmate && !events->mstCheckmate->rewardInfo.empty();
    return isKnown ? events->mstCheckmate->rewardInfo.front().itemQty : kUsualGold;
}

void FrizoEventManager::GetRewarded(const EventRewardInfo& info, ContentType contentType) {
    // The server's item id is cast straight to eGoodsType, so the values of that enum have to
    // agree with the server's ids.
    GrantRankReward({static_cast<eGoodsType>(info.itemId), info.itemQty}, contentType);
}

}  // namespace frizo
