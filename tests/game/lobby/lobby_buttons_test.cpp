/*
 * Opens the lobby at a chosen level, changes the player's record, the clock or the server's
 * answers, and reads back which event buttons are active and what their captions say. The record
 * is shared with the lobby, so most tests set it before OpenLobby and step the runtime before they
 * look. The online tests also let their calls settle, since marks such as IsDirty change with the
 * server's answer.
 */
#include "game/lobby/components/lobby_component_base.h"
#include "game/lobby/outgame_test.h"
#include "game/player/user_info.h"
#include "game/server/sync_time_manager.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

using LobbyButtonsTest = OutGameTest;
using OnlineLobbyButtonsTest = WithOutGameScene<OnlineGameTest>;

// Derives only to make TimeCaption public, so that a test can call it without building a button.
struct Captions : LobbyComponentBase {
    using LobbyComponentBase::TimeCaption;
};

TEST_F(LobbyButtonsTest, TheTimeLeftReadsInDaysUntilTheLastOne) {
    // A day is 86400 seconds: 90000, a day and an hour, drops the hour, while 86399, one second
    // short, turns to a clock. 3661 is 3600 + 60 + 1, each part padded to two digits.
    const std::pair<float, const char*> cases[] = {
        {172801, "2 days"}, {172800, "2 day"}, {90000, "1 day"}, {86399, "23:59:59"}, {3661, "01:01:01"}};
    for (const auto& [remain, caption] : cases) {
        EXPECT_EQ(Captions::TimeCaption(remain), caption) << remain;
    }
}

TEST_F(LobbyButtonsTest, WhichRewardButtonsShowFollowsTheLevelAndTheDay) {
    // A button named in neither list is not checked for that row.
    struct Case {
        int level;
        bool isMissionRewarded;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // Neighbouring rows bracket the level at which a button appears: DailyMission is hidden at 3
    // and shown at 11. The two rows at 11 differ only in the reward already taken.
    const Case cases[] = {
        {2, false, {"WhatIsNext"}, {"StarCollect", "DailyMission", "DailyBonus", "StarSafe", "CrownRush"}},
        {3, false, {"StarCollect", "WhatIsNext"}, {"DailyMission", "DailyBonus"}},
        {11, false, {"DailyMission"}, {"DailyBonus"}},
        {11, true, {}, {"DailyMission"}},
        {20, false, {"DailyMission", "DailyBonus"}, {"CrownRush"}},
        {25, false, {"CrownRush"}, {}},
    };
    for (const Case& test : cases) {
        // Written on every row because the record outlives it: the true of the second row at 11
        // would otherwise hide DailyMission at 20.
        Player().dailyMissionInfo.isRewarded = test.isMissionRewarded;
        const FrizoLobby& lobby = OpenLobby(test.level);
        for (const char* button : test.shown) {
            EXPECT_TRUE(lobby.GetNode().Find(button)->IsActive()) << button << " at " << test.level;
        }
        for (const char* button : test.hidden) {
            EXPECT_FALSE(lobby.GetNode().Find(button)->IsActive()) << button << " at " << test.level;
        }
        ui->ClosePopUpUI(nullptr, true);
    }
}

TEST_F(LobbyButtonsTest, TheGamesMidnightOffersTodaysMagicAgainWithTheLobbyOpen) {
    Player().dailyBonusInfo.isRewarded = true;
    FrizoGoods& wallet = Player().GoodsInfo;
    // Emptied so that the count at the end is the refill alone.
    wallet.ConsumeGoods(eGoodsType_EVIL_HEART, wallet.Count(eGoodsType_EVIL_HEART));
    const FrizoLobby& lobby = OpenLobby(20);
    const DateTime now = ServerSyncTimeManager::GetSyncTimeEST();
    // Moves the clock to five seconds before the next midnight of the synced EST day. At 18:00:00
    // midnight is 21,600,000 ms away, so the shift is 21,595,000 ms and the clock reads 23:59:55.
    Time::ShiftWallClock(now.Date().AddDays(1).UnixMs() - now.UnixMs() - 5'000);
    // Three seconds stop two short of midnight, and the five below end three past it.
    runtime.StepFor(3);
    EXPECT_TRUE(Player().dailyBonusInfo.isRewarded);
    runtime.StepFor(5);
    EXPECT_FALSE(Player().dailyBonusInfo.isRewarded);
    EXPECT_EQ(TextOf(lobby, "DailyBonus/Caption/Time"), "Open");
    EXPECT_EQ(wallet.Count(eGoodsType_EVIL_HEART), std::min(5, wallet.GetMaxUserGoods(eGoodsType_EVIL_HEART)));
}

// A failed sync keeps the mark, so that the next one sends the progress again and no fetch overwrites it.
TEST_F(OnlineLobbyButtonsTest, TheDailyMissionStaysMarkedUntilItsSyncSucceeds) {
    FrizoDailyMissionInfo& mission = Player().dailyMissionInfo;
    mission.isRewarded = false;
    mission.missionCurrentFigure = 2;
    mission.IsDirty = true;
    // Set before the lobby opens, so that it meets the first sync.
    Refuse(FrizoAPI::DailyMissionSync);
    FrizoLobby& lobby = OpenLobby(12);
    Settle();
    EXPECT_TRUE(mission.IsDirty);
    EXPECT_EQ(mission.missionCurrentFigure, 2);
    EXPECT_TRUE(lobby.GetNode().Find("DailyMission")->IsActive());

    lobby.SetBadgeState(false);
    Settle();
    EXPECT_FALSE(mission.IsDirty);
    // Looks at every recorded sync, not just the last, so a different figure in any of them fails.
    EXPECT_THAT(Sent<DailyMissionSyncParam>(FrizoAPI::DailyMissionSync),
                testing::Each(testing::Field(&DailyMissionSyncParam::progressValue, 2)));
    EXPECT_TRUE(lobby.GetNode().Find("DailyMission")->IsActive());
}

// Before it is full the gauge says all; once full, the time to open it runs under it.
TEST_F(OnlineLobbyButtonsTest, TheStarSafesTimeShowsOnlyOnceItIsFull) {
    FrizoStarSafeInfo& safe = Player().starsafeInfo;
    safe.coinAmount = 600;
    safe.state = StarSafeState::NotFull;
    FrizoLobby& lobby = OpenLobby(35);
    Settle();
    ASSERT_TRUE(lobby.GetNode().Find("StarSafe")->IsActive());
    EXPECT_FALSE(lobby.GetNode().Find("StarSafe/Caption")->IsActive());

    safe.coinAmount = FrizoStarSafeInfo::MAX_COIN;
    safe.state = StarSafeState::Full;
    // Full as of now, so after the 1.5 seconds stepped below about 23:59:58 is left; the match
    // leaves the seconds open.
    safe.starsafeFullChargedTime = ServerSyncTimeManager::NowMs();
    // As the next showing of the lobby does.
    const Handle<Node> button = lobby.GetNode().Find("StarSafe");
    button->SetActive(false);
    button->SetActive(true);
    runtime.StepFor(1.5f);
    EXPECT_TRUE(lobby.GetNode().Find("StarSafe/Caption")->IsActive());
    EXPECT_THAT(TextOf(lobby, "StarSafe/Caption/Time"), testing::StartsWith("23:59:"));
}

}  // namespace
}  // namespace frizo
