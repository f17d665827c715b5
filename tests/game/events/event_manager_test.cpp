/*
 * Checks how the event manager takes in the schedule and decides what the player gets to see.
 * Tests edit the fixture's schedule, hand it over with Fetch, place the clock relative to the
 * start and then ask the manager for its choice. Edits made before a Fetch reach the manager only
 * through it, and a good fetch also leaves a stored copy for failed fetches and airplane mode.
 * Many cases sit on a boundary, one millisecond or one level to either side.
 */
#include "game/events/event_reminders.h"
#include "game/events/event_test.h"
#include "game/foundation/localization/localization.h"

namespace frizo {
namespace {

using EventManagerTest = EventTest;

TEST_F(EventManagerTest, FailedFetchGoesOnWithTheStoredCopy) {
    Refuse(FrizoAPI::EventFetchAll);
    events->Initialize();
    // Initialising ends only with the answer, and a failed one ends it too. With no stored copy
    // yet, the game goes on without events.
    EXPECT_FALSE(FrizoEventManager::isInit);
    Settle();
    EXPECT_TRUE(FrizoEventManager::isInit);
    EXPECT_FALSE(events->CanProceedStarRace(kLevel));

    Fetch();
    // With the copy in memory gone, the schedule found after the next refusal can only come from
    // storage.
    events->cachedData.reset();
    Refuse(FrizoAPI::EventFetchAll);
    events->Initialize();
    Settle();
    EXPECT_TRUE(FrizoEventManager::isInit);
    EXPECT_EQ(ToJson(events->cachedData), ToJson(schedule));
}

TEST_F(EventManagerTest, EventsShowFromTheirLevelUntilTheirEnd) {
    Fetch();
    const std::pair<bool (FrizoEventManager::*)(int) const, int> gates[] = {
        {&FrizoEventManager::CanProceedTeamChest, Player().constValue.UnlockedTeamChestLevel},
        {&FrizoEventManager::CanProceedTeamRace, Player().constValue.UnlockedTeamRaceLevel},
        {&FrizoEventManager::CanProceedStarRace, Player().constValue.UnlockedStarRaceLevel},
        {&FrizoEventManager::CanProceedCheckMate, Player().constValue.UnlockedCheckMateLevel}};
    // The end is exclusive: the last millisecond before the fourth hour still shows the events,
    // the hour itself does not.
    GoTo(4 * kHourMs - 1);
    for (const auto& [canProceed, level] : gates) {
        EXPECT_TRUE((*events.*canProceed)(level));
        EXPECT_FALSE((*events.*canProceed)(level - 1));
    }
    GoTo(4 * kHourMs);
    for (const auto& [canProceed, level] : gates) {
        EXPECT_FALSE((*events.*canProceed)(level));
    }
}

TEST_F(EventManagerTest, FinishedStarRaceIsChosenUntilItsResultIsDealtWith) {
    EventMstStarTournament next = Ranked(20);
    // The second race gives its rewards an hour later, so at the second hour the first race is
    // over while this one still runs.
    next.rewardBeginDt += kHourMs;
    schedule.mstStarTournament = {Ranked(kStarRace), next, Ranked(21)};
    schedule.userStarTournament = {{.eventSeq = kStarRace}};
    Fetch();
    const auto choice = [&] {
        events->RefreshStarRace();
        return events->mstStarTournament.value().eventSeq;
    };

    GoTo(2 * kHourMs);
    EXPECT_EQ(choice(), kStarRace);
    events->FindStarRaceRecord(kStarRace)->rewardCompleted = "Y";
    EXPECT_EQ(choice(), 20);
    events->FindStarRaceRecord(kStarRace)->rewardCompleted = "N";
    // The record is back at "N", so it is the saved mark alone that now counts the race as dealt
    // with.
    FrizoSaveLocalUtil::SaveValue("STAR_RACE_SCHEDULER_12", true);
    EXPECT_EQ(choice(), 20);

    GoTo(3 * kHourMs);
    // Selecting directly keeps a choice already made, whereas RefreshStarRace, called by choice(),
    // decides afresh. Race 20 is over by now and has no record, so that falls through to 21.
    events->SelectStarRace(schedule.mstStarTournament, {});
    EXPECT_EQ(events->mstStarTournament->eventSeq, 20) << "an earlier choice stands";
    EXPECT_EQ(choice(), 21) << "the last is the fall-back";
    EXPECT_FALSE(events->userStarTournament);
}

TEST_F(EventManagerTest, LeagueIsForThoseWhoClearedAllUpToTheStartOfItsRewards) {
    Fetch();
    // The start of the rewards is inclusive: at exactly two hours the league is still on, one
    // millisecond later it is not.
    events->SetChampionsLeagueEvent(start + 2 * kHourMs);
    EXPECT_TRUE(league.bIsChampionsLeague);
    events->SetChampionsLeagueEvent(start + 2 * kHourMs + 1);
    EXPECT_FALSE(league.bIsChampionsLeague);
    // One stage short, and the clock value goes back to the start, so that the level alone can be
    // the cause.
    Player().StageInfo.nLastStageID = kLevel - 1;
    events->SetChampionsLeagueEvent(start);
    EXPECT_FALSE(league.bIsChampionsLeague);
}

TEST_F(EventManagerTest, LeaguePoolKeepsItsOrderButIsNeverEmpty) {
    Fetch();
    // Takes the order out and leaves the pool empty, so the next fetch has to restore it from what
    // was saved.
    const std::vector<int> order = std::exchange(league.lChampionsLeagueID, {});
    Fetch();
    EXPECT_EQ(league.lChampionsLeagueID, order);

    league.lChampionsLeagueID.clear();
    // With the saved pool gone as well, a new one is made. It must hold the same stages, but their
    // order may differ.
    FrizoSaveLocalUtil::DeleteKey("ChampionsLeague_Data_11");
    Fetch();
    EXPECT_THAT(league.lChampionsLeagueID, testing::UnorderedElementsAreArray(order));
}

TEST_F(EventManagerTest, CountsBelongToOneRun) {
    schedule.userChampsLeague = {.eventSeq = kLeague, .userTrophy = 5};
    // The same run with a higher count offline: online the server's 5 is shown, in airplane mode
    // the local 7.
    Player().userOfflineData.UserOfflineChampionsLeague = {kLeague, 7, 42};
    Player().userTreasureHunt = {.eventSeq = kHunt, .progressValue = 20, .rewardCompleted = "Y"};
    Fetch();
    EXPECT_EQ(league.nChampionLeagueLevel, 5);
    FrizoConnectionState::SetAirplaneMode(true);
    events->LoadLocalEventInfo();
    EXPECT_EQ(league.nChampionLeagueLevel, 7);
    EXPECT_EQ(Player().userTreasureHunt.progressValue, 20);

    FrizoConnectionState::SetAirplaneMode(false);
    // New run numbers make the offline 7 and the hunt's 20 belong to past runs, so both counts
    // must start again at 0 and the hunt must be claimable.
    schedule.mstChampsLeague->eventSeq = 30;
    schedule.mstTreasureHunt->eventSeq = 31;
    schedule.userChampsLeague.reset();
    Fetch();
    FrizoConnectionState::SetAirplaneMode(true);
    events->LoadLocalEventInfo();
    EXPECT_EQ(league.nChampionLeagueLevel, 0);
    EXPECT_EQ(Player().userTreasureHunt.progressValue, 0);
    EXPECT_EQ(Player().userTreasureHunt.rewardCompleted, "N");
}

TEST_F(EventManagerTest, RemindsOfWhatIsUnlockedAndStillToCome) {
    using enum LocalNotificationManager::NotificationID;
    const ChangeConstValue unlocks;
    // One level below the star race leaves only the two team events. Their reminder is due one
    // hour after the start, and 90,900 ms before that it is rounded down to 90 seconds.
    EXPECT_THAT(UpcomingReminders(schedule, unlocks.UnlockedStarRaceLevel - 1, unlocks, start + kHourMs - 90'900),
                testing::ElementsAre(EventReminder{TeamTournamentRewardBegin_1hour, "Push_TeamRace_HourEnd", 90},
                                     EventReminder{TeamChestRewardBegin_1hour, "Push_ZubkinsParty_HourEnd", 90}));

    // Two days ahead and with everything unlocked, no reminder has passed yet, so the whole set
    // can be checked for its texts.
    const std::vector<EventReminder> all = UpcomingReminders(schedule, kLevel, unlocks, start - 48 * kHourMs);
    EXPECT_EQ(all.size(), 9u);
    for (const EventReminder& reminder : all) {
        EXPECT_NE(Localized(Push, reminder.textKey + "_Title"), "");
        EXPECT_NE(Localized(Push, reminder.textKey + "_Desc"), "");
    }
}

}  // namespace
}  // namespace frizo
