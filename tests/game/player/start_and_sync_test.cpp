/*
 * Plays one account through many kills and restarts to check what a start keeps when the device's
 * saved record and the server's copy differ. Launch() drops the running game and builds a new one
 * on the same folder, and both kinds of start are built on it. Restart() first saves the record,
 * with or without a network, and so decides which side the next start should believe. Faults set
 * on the local server lose or replace calls, and ServerCopy() shows what has really arrived there.
 */
#include "engine/storage/files.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info_manager.h"
#include "game/server/connection_state.h"
#include "game/server/sync_time_manager.h"
#include "support/server_calls.h"

namespace frizo {
namespace {

using namespace std::chrono_literals;
using enum FrizoAPI;
using enum ServerFault::Kind;
using testing::ElementsAre;

// The three ways in which a start can go for a player whom the server knows.
enum class Start { ServerWins, DeviceWins, Offline };

// One player over many runs of the app, against the local server. Every run ends as if it were killed.
class StartAndSyncTest : public testing::Test {
  protected:
    StartAndSyncTest() {
        StartOnline();
        Player().ShowIntro();
    }

    // One last frame runs before the old game is dropped, and `now` takes over its wall clock, so
    // time goes on from run to run instead of jumping back to the default. `away` is emptied as it
    // is read, so an absence moves one launch and not the one after it.
    void Launch() {
        if (runtime) {
            runtime->Step();
            now = Time::WallClockMs();
        }
        runtime.reset();
        runtime.emplace(
            Runtime::Options{.dataDir = folder.Path(), .startTimeMs = now + std::exchange(away, {}).count()});
        StartTestServer();
        Instantiate(Templates::Get("managers/app"));
    }

    void SignIn() { FrizoSaveLocalUtil::SaveValue("userSeq", int64_t{SignInAs(*runtime, identity).userSeq}); }

    // The flag has to come up even when the fetch fails, since some tests lose that very call
    // before they come here. The settling afterwards leaves time for uploads that follow the
    // fetch.
    void Fetch() {
        Manager().FetchData();
        EXPECT_TRUE(runtime->StepUntil([] { return Player().isInitialized; }, 5));
        Settle();
    }

    void StartOnline() {
        Launch();
        SignIn();
        Fetch();
    }

    // StartOnline() does not switch airplane mode off, so tests that go there straight from
    // airplane mode count on a new run beginning connected.
    void StartOffline() {
        Launch();
        FrizoConnectionState::SetAirplaneMode(true);
        Manager().InitLocalPlay();
    }

    // Saves the record so that the next start goes that way, and makes that start after some time away.
    void Restart(Start way, TimeSpan after = {}) {
        // For DeviceWins and Offline the save is made without a network, so the device holds a
        // record that the server has not acknowledged. For ServerWins the upload gets through and
        // both sides agree before the kill.
        FrizoConnectionState::SetAirplaneMode(way != Start::ServerWins);
        Manager().SyncData();
        Settle();
        away = after;
        way == Start::Offline ? StartOffline() : StartOnline();
    }

    // Clears what is saved without starting the game again, so a start has to follow before the
    // player is like one on a new device.
    void Reinstall() {
        FrizoSaveLocalUtil::DeleteAllKey();
        Player().ClearLocalOutTutorialInfo();
    }

    // The upload is asked for but not awaited. Call Settle() afterwards where the server must have
    // answered, and leave it out where the kill should come with the upload still on its way.
    void WinStage() {
        ++Player().StageInfo.nLastStageID;
        Manager().SyncData();
    }

    void Settle() { runtime->StepFor(0.25f); }

    UserGameFetchResponse ServerCopy() {
        // This is a network call of its own, so the game must be signed in and connected. Without
        // an answer value() throws, and the test fails instead of comparing with an empty copy.
        std::optional<UserGameFetchResponse> copy;
        RunCall(*runtime, Network().FetchUserGame([&](const auto& answer) { copy = answer; }));
        return copy.value();
    }

    // As another device would.
    void EditServerCopy(const std::function<void(UserGameSyncParam&)>& edit) {
        const UserGameFetchResponse old = ServerCopy();
        // Heart boxes are not carried over, so the upload has none unless the edit adds them. The
        // call goes past Manager(), which therefore has no part in the change and meets it at the
        // next fetch.
        UserGameSyncParam copy{old.userGame, old.userItems};
        edit(copy);
        RunCall(*runtime, Network().SyncUserGame(copy, {}));
    }

    // Tests compare these counts per run: the server is started anew by each Launch(), and the
    // count begins at zero with it.
    static size_t RequestsTo(FrizoAPI api) { return BodiesSentTo(api).size(); }
    static LocalServer& Server() { return *InProcessServer::Find(); }
    static FrizoUserInfoManager& Manager() { return *FrizoUserInfoManager::Instance(); }
    static FrizoGoods& Wallet() { return Player().GoodsInfo; }
    static int Level() { return Player().StageInfo.nLastStageID; }

    // Declared before the runtime and so destroyed after it, because the folder must outlive the
    // game that keeps its files there.
    TemporaryFolder folder;
    std::optional<Runtime> runtime;
    int64_t now = Runtime::kDefaultStartTimeMs;
    TimeSpan away{};
    // The same identity signs in to the same account in each run. A test that wants another
    // account changes this before the next start.
    std::string identity = "someone";
};

class EveryStartTest : public StartAndSyncTest, public testing::WithParamInterface<Start> {};
INSTANTIATE_TEST_SUITE_P(Ways, EveryStartTest, testing::Values(Start::ServerWins, Start::DeviceWins, Start::Offline));

// One heart is left and the next is due in 1800 s. After 5800 s that one has come and 4000 s are
// over, which give two more and 400 s towards another: 1 + 3 = 4 hearts, with 1800 - 400 = 1400 s,
// or 23:20, to go.
TEST_P(EveryStartTest, HeartsCatchUpOnce) {
    Wallet().ConsumeGoods(eGoodsType_HEART_NOW, 4);
    Restart(GetParam(), 1800s + 4000s);
    EXPECT_EQ(Wallet().Count(eGoodsType_HEART_NOW), 4);
    EXPECT_NEAR(Wallet().GetRemainTime(), 23 * 60 + 20, 1);

    // The second start follows without an absence. If the first had not saved how far it had
    // caught up, the same 5800 s would be credited again and the count would not stay at 3.
    Wallet().ConsumeGoods(eGoodsType_HEART_NOW, 1);
    StartOffline();
    EXPECT_EQ(Wallet().Count(eGoodsType_HEART_NOW), 3);
}

// A price of 150 against 100 free and 80 paid takes all the free gold and 50 of the paid. Against
// 100 and 40 the sum is 140, so the purchase is refused and neither count may move.
TEST_P(EveryStartTest, GoldIsSpentFreeFirstOrNotAtAllOnBothSides) {
    const struct {
        int paid;
        bool spent;
        int freeLeft, paidLeft;
    } cases[] = {{80, true, 0, 30}, {40, false, 100, 40}};
    for (const auto& test : cases) {
        Wallet().GetUserGoodsInfo(eGoodsType_GOLD_FREE)->nCount = 100;
        Wallet().GetUserGoodsInfo(eGoodsType_GOLD_PAID)->nCount = test.paid;
        EXPECT_EQ(Wallet().ConsumeGoods(eGoodsType_GOLD, 150), test.spent);
        Restart(GetParam());
        // An Offline start has sent nothing yet, so one more start with a network comes before the
        // server's copy is compared.
        StartOnline();
        EXPECT_EQ(Wallet().Count(eGoodsType_GOLD_FREE), test.freeLeft);
        EXPECT_EQ(Wallet().Count(eGoodsType_GOLD_PAID), test.paidLeft);
        EXPECT_EQ(ServerCopy().userGame->freeCoin, test.freeLeft);
        EXPECT_EQ(ServerCopy().userGame->chargeCoin, test.paidLeft);
    }
}

// After 11 hours it is still the same day, and after 13 it is another. The default start time must
// therefore lie between 11 and 13 hours before the day changes.
TEST_P(EveryStartTest, TheDailyBonusComesBackOnANewDay) {
    Player().dailyBonusInfo = {.isRewarded = true, .dailyBonusRewardDt = ServerSyncTimeManager::NowMs()};
    Restart(GetParam(), 11h);
    EXPECT_TRUE(Player().dailyBonusInfo.isRewarded);
    Restart(GetParam(), 2h);
    EXPECT_FALSE(Player().dailyBonusInfo.isRewarded);
}

TEST_P(EveryStartTest, CrownsAreKeptUnlessAStageWasAbandoned) {
    Player().StageInfo.nLastStageID = 40;
    Player().CrownRushInfo.nCrownRushLevel = 2;
    Restart(GetParam());
    EXPECT_TRUE(Player().CrownRushInfo.GetIsCrown());
    EXPECT_EQ(Player().CrownRushInfo.nCrownRushLevel, 2);

    // The flag is saved by Restart() and read by the next start, which takes the crowns away. The
    // start after that must bring the loss to the server as well.
    Player().CrownRushInfo.ForcedQuit = true;
    Restart(GetParam());
    EXPECT_EQ(Player().CrownRushInfo.nCrownRushLevel, 0);
    StartOnline();
    EXPECT_EQ(ServerCopy().userGame->crownRushStep, 0);
}

// The account begins with 200 free gold. With 80 paid added and 250 spent, the free gold is used
// up and 50 of the paid goes too, which leaves 0 and 30.
TEST_P(EveryStartTest, NothingThatThePlayerHoldsIsLost) {
    Wallet().AddUserGoods(eGoodsType_GOLD_PAID, 80);
    Wallet().ConsumeGoods(eGoodsType_GOLD, 250);
    Wallet().AddUserGoods(eGoodsType_GAME_IRON, 2);
    Wallet().EvilHeartCharge(3);
    Wallet().AddHeartKeep(ContentType::StarRace, 2);
    Player().lUserStageClearInfo.push_back({1, 3});
    Player().lUserOutTutorialInfo.push_back({eOutGameTutorialType_CROWNRUSH});
    Player().BossStageInfo.nLastStageID = 4;
    Player().BossStageInfo.SaveLocalStageInfo();
    Player().whatIsNextInfo.SetNextRewardLevel();
    Player().dailyMissionInfo.RefreshEventDay();
    Player().dailyMissionInfo.missionCurrentFigure = 5;
    Player().userExpireInfo.SetInfiniteHeart(true, 3600);
    Player().starsafeInfo.Fill(3);

    // Two restarts are needed: a value that is loaded but not written again survives the first and
    // is gone after the second.
    Restart(GetParam());
    Restart(GetParam());
    EXPECT_EQ(Wallet().Count(eGoodsType_GOLD_FREE), 0);
    EXPECT_EQ(Wallet().Count(eGoodsType_GOLD_PAID), 30);
    EXPECT_EQ(Wallet().Count(eGoodsType_GAME_IRON), 2);
    EXPECT_EQ(Wallet().Count(eGoodsType_EVIL_HEART), 3);
    EXPECT_EQ(Wallet().heartBoxes.size(), 2);
    EXPECT_EQ(Player().lUserStageClearInfo.size(), 1);
    EXPECT_EQ(Player().lUserOutTutorialInfo.size(), 1);
    EXPECT_EQ(Player().BossStageInfo.nLastStageID, 4);
    EXPECT_EQ(Player().whatIsNextInfo.nextOpenLevel, 20);
    EXPECT_EQ(Player().dailyMissionInfo.missionCurrentFigure, 5);
    EXPECT_TRUE(Player().dailyMissionInfo.IsDirty);
    EXPECT_TRUE(Player().userExpireInfo.isInfiniteHeart);
    EXPECT_EQ(Player().starsafeInfo.coinAmount, 60);
    EXPECT_EQ(Player().AnalyticsInfo.GetUserAnalytics(COIN_SPEND), 250);
}

TEST_F(StartAndSyncTest, ANewDeviceTakesTheServersCopy) {
    EditServerCopy([](UserGameSyncParam& copy) {
        copy.userGame->userLv = 33;
        copy.userGame->tutorialStep = 3;
        copy.userGame->starsafeChargeAmount = 1000;
        // The gold line of 9 must not show up, since gold comes from the coin fields of userGame
        // and stays at 200. The goods type 777 is unknown to the game and must be passed over
        // without harming the lines beside it.
        copy.userItems = {{1, eGoodsType_GOLD_FREE, 9}, {1, eGoodsType_EVIL_HEART, 4}, {1, 777, 1}};
        // Only the first box may arrive. The second has 0 where the others have 7, and the third
        // is a full day old.
        copy.userHeartBoxes = {{1, 1, 7, "TeamChest_5", Time::WallClockMs()},
                               {1, 2, 0, "Nobody", Time::WallClockMs()},
                               {1, 3, 7, "Expired", Time::WallClockMs() - 86'400'000}};
    });
    Reinstall();
    StartOnline();
    EXPECT_EQ(Level(), 33);
    EXPECT_TRUE(Player().IsIntroShown());
    EXPECT_EQ(Player().lUserOutTutorialInfo.size(), 3);
    EXPECT_EQ(Wallet().GetGold(), 200);
    EXPECT_EQ(Wallet().Count(eGoodsType_EVIL_HEART), 4);
    EXPECT_THAT(Wallet().heartBoxes, ElementsAre(testing::Field(&UserHeartBox::fromNickname, "ZubkinsParty")));
    EXPECT_TRUE(Player().starsafeInfo.IsAvailable());
    EXPECT_GT(ServerCopy().userGame->starsafeFulltimeDt, 0);
}

// Settling first matters: the device's level 3 is then acknowledged, so it has nothing of its own
// to defend and must accept the 9. With an upload still open it could rightly win.
TEST_F(StartAndSyncTest, AnotherDevicesUploadWinsOverAnAcknowledgedRecord) {
    WinStage();
    WinStage();
    Settle();
    EditServerCopy([](UserGameSyncParam& copy) { copy.userGame->userLv = 9; });
    StartOnline();
    EXPECT_EQ(Level(), 9);
}

// Both calls are made before a frame runs, so the upload waits while the fetch brings level 9. If
// it then sent the record as it was when queued, level 1 would overwrite the 9.
TEST_F(StartAndSyncTest, AnUploadQueuedBehindAFetchDoesNotUndoIt) {
    EditServerCopy([](UserGameSyncParam& copy) { copy.userGame->userLv = 9; });
    Manager().FetchData();
    Manager().SyncData();
    Settle();
    StartOnline();
    EXPECT_EQ(Level(), 9);
}

// A lost answer leaves the server with a change that the device has not seen confirmed. Three are
// lost but only two stages are won offline, so the device must win even though it has made fewer
// steps than the server. The level grows by 2 in each round, from 1 to 9.
TEST_F(StartAndSyncTest, OfflinePlayOutlivesLostAnswers) {
    const std::pair<FrizoAPI, std::function<void()>> syncs[] = {
        {UsergameSync, [] { Manager().SyncData(); }},
        {DailyMissionSync, [] { Manager().SyncDailyMission({20270113, 1, "N"}); }},
        {TreasurehuntSync, [] { Manager().SyncTreasurehunt({1, 1, "N"}); }},
        {UsergameCheckmateSync, [] { Manager().SyncCheckMate({1}); }},
    };
    for (const auto& [api, sync] : syncs) {
        for (int lost = 0; lost < 3; ++lost) {
            Fail(LoseAnswer, api);
            sync();
        }
        Settle();
        const int level = Level() + 2;
        FrizoConnectionState::SetAirplaneMode(true);
        WinStage();
        WinStage();

        StartOnline();
        EXPECT_EQ(Level(), level) << GetStringValue(api);
        EXPECT_EQ(ServerCopy().userGame->userLv, level);
    }
}

// The mission's answer arrives after the stage's upload was lost. If it counted as a receipt for
// the whole record, the next start would believe the server and fall back from level 2 to 1.
TEST_F(StartAndSyncTest, AnotherSyncsAnswerDoesNotAcknowledgeAFailedUpload) {
    Fail(LoseRequest, UsergameSync);
    WinStage();
    Manager().SyncDailyMission({20270113, 1, "N"});
    Settle();
    StartOnline();
    EXPECT_EQ(Level(), 2);
}

// Nothing is synced or settled after the purchase, so it must be on disk by the end of the single
// frame that Launch() still grants.
TEST_F(StartAndSyncTest, GoldSpentJustBeforeAKillStaysSpent) {
    Wallet().ConsumeGoods(eGoodsType_GOLD, 150);
    StartOnline();
    EXPECT_EQ(Wallet().GetGold(), 50);
    EXPECT_EQ(ServerCopy().userGame->freeCoin, 50);
}

// Five wins in one frame ask for five uploads, but a second may not leave while the first is
// unanswered. The kill then comes with the rest unsent, and level 1 + 5 = 6 must still reach the
// server.
TEST_F(StartAndSyncTest, UploadsLeaveOneAtATimeAndSurviveAKill) {
    Server().LogRequests();
    for (int stage = 0; stage < 5; ++stage) {
        WinStage();
    }
    runtime->StepUntil([] { return RequestsTo(UsergameSync) > 0; }, 1);
    EXPECT_EQ(RequestsTo(UsergameSync), 1);

    StartOnline();
    EXPECT_EQ(Level(), 6);
    EXPECT_EQ(ServerCopy().userGame->userLv, 6);
}

TEST_F(StartAndSyncTest, AGiftIsKeptOnceWhateverBecomesOfItsAcknowledgement) {
    Server().SendGiftHeart(Network().userSeq, "Ann");
    Launch();
    SignIn();
    // The faults are set between signing in and fetching, because they have to sit on the server
    // of this new run. With both calls lost, the gift is held only by the device while the server
    // still offers it.
    Fail(LoseRequest, UsergameCheckOutHeart);
    Fail(LoseRequest, UsergameSync);
    Fetch();
    StartOffline();
    EXPECT_EQ(Wallet().heartBoxes.size(), 1);

    // The first online start is offered the same gift again and must recognise it; the second
    // shows that the server has stopped offering it.
    StartOnline();
    StartOnline();
    EXPECT_EQ(Wallet().heartBoxes.size(), 1);
    EXPECT_TRUE(ServerCopy().userHeartBoxHistory.empty());
}

TEST_F(StartAndSyncTest, AGiftUsedBeforeItsAcknowledgementGetsThroughDoesNotComeAgain) {
    Server().SendGiftHeart(Network().userSeq, "Ann");
    Launch();
    SignIn();
    Fail(LoseRequest, UsergameCheckOutHeart);
    Fetch();
    ASSERT_EQ(Wallet().heartBoxes.size(), 1);
    // Stands for using the gift. The server has not heard that it was received, so the next fetch
    // offers Ann's heart along with Bob's, and only Bob's may be added.
    Wallet().heartBoxes.clear();

    Server().SendGiftHeart(Network().userSeq, "Bob");
    Restart(Start::ServerWins);
    EXPECT_THAT(Wallet().heartBoxes, ElementsAre(testing::Field(&UserHeartBox::fromNickname, "Bob")));
    EXPECT_TRUE(ServerCopy().userHeartBoxHistory.empty());
}

// The last restart makes the device upload what it holds, so a time lost on the way through the
// first would replace 1234 on the server.
TEST_P(EveryStartTest, TheTimeOfTheLastStarChestIsKept) {
    Player().starChestRewardDt = 1234;
    Restart(GetParam());
    Restart(Start::DeviceWins);
    EXPECT_EQ(ServerCopy().userGame->starChestRewardDt, 1234);
}

TEST_F(StartAndSyncTest, OfflineProgressIsResentUntilTheServerHasDealtWithIt) {
    UserOfflineData& progress = Player().userOfflineData;
    progress.UserOfflineChampionsLeague = {7, 2, 1203};
    progress.UserOfflineStarRace.Set(41, 3);
    progress.UserOfflineTeamChest.Set(42, 2);
    FrizoConnectionState::SetAirplaneMode(true);
    WinStage();
    // The progress has to pass through a save and a load before it is sent for the first time.
    StartOffline();
    WinStage();

    // The league's update is taken, the team chest's refused and the star race's lost, twice.
    Launch();
    SignIn();
    Fail(Body, EventUpdateChampsLeague, R"({"code":0,"data":{}})");
    Fail(LoseRequest, EventUpdateStarTournament);
    Fail(LoseRequest, EventUpdateStarTournament);
    Fetch();
    EXPECT_EQ(RequestsTo(EventUpdateChampsLeague), 1);
    EXPECT_EQ(RequestsTo(EventUpdateTeamChest), 1);

    StartOnline();
    // The lost update is still held after another start. Two wins then send it once in this run,
    // not once per win, while the taken and the refused updates are both finished and stay at
    // zero.
    EXPECT_EQ(Player().userOfflineData.UserOfflineStarRace.amount, 3);
    WinStage();
    WinStage();
    Settle();
    EXPECT_EQ(RequestsTo(EventUpdateStarTournament), 1);
    EXPECT_EQ(RequestsTo(EventUpdateChampsLeague) + RequestsTo(EventUpdateTeamChest), 0);
    StartOffline();
    EXPECT_FALSE(Player().userOfflineData.isChanged());
}

// Each reply is given to a fetch and then to an upload. They cover an empty body, a cut one, wrong
// types, nulls, nesting deep enough to exhaust a recursive parser, and bytes that are not UTF-8.
// Each round wins one stage, so level 2 plus 7 replies gives 9.
TEST_F(StartAndSyncTest, UnreadableRepliesChangeNothing) {
    WinStage();
    Settle();
    const std::string replies[] = {
        "",
        R"({"code":0,"data":{"syncVer":99,"userGame":{"user)",
        R"({"code":0,"data":{"syncVer":"x","userGame":{"userLv":"high"}}})",
        R"({"code":0,"data":{"userGame":null}})",
        R"({"code":0,"data":null})",
        std::string(100'000, '['),
        "{\"code\":0,\"message\":\"\xff\xfe\"}",
    };
    for (const std::string& reply : replies) {
        Fail(Body, UsergameFetch, reply);
        Fetch();
        EXPECT_EQ(Wallet().GetGold(), 200);
        Fail(Body, UsergameSync, reply);
        WinStage();
        Settle();
    }
    StartOnline();
    EXPECT_EQ(Level(), 2 + std::ssize(replies));
}

// This device has not seen the account's copy, so its own five wins from level 1 must not be
// uploaded over level 50, neither at once nor after several offline starts.
TEST_F(StartAndSyncTest, AFailedFetchOnANewDeviceLeavesTheAccountAlone) {
    Player().StageInfo.nLastStageID = 50;
    Manager().SyncData();
    Settle();
    Reinstall();
    Launch();
    SignIn();
    Fail(LoseRequest, UsergameFetch);
    Fetch();
    WinStage();
    Settle();
    for (int run = 0; run < 4; ++run) {
        StartOffline();
        WinStage();
    }
    StartOnline();
    EXPECT_EQ(Level(), 50);
}

// Code that waits for these flags and callbacks would wait for ever if a lost call ended without
// them, so failure must end the wait just as success does.
TEST_F(StartAndSyncTest, AFailedFetchStillRaisesItsFlag) {
    Server().Fail({.kind = LoseRequest, .times = ServerFault::kUntilCleared});
    int calledBack = 0;
    Manager().FetchAdsData();
    Manager().FetchDailyMissionData();
    Manager().FetchTreasurehuntData(1, [&] { ++calledBack; });
    Manager().FetchCheckMateData(1, [&] { ++calledBack; });
    Settle();
    EXPECT_TRUE(Player().adsInfo.isInitialized);
    EXPECT_TRUE(Player().dailyMissionInfo.isInitialized);
    EXPECT_EQ(calledBack, 2);
}

TEST_F(StartAndSyncTest, TheServerSettlesTheMissionUnlessTheDeviceKnowsMore) {
    FrizoDailyMissionInfo& mission = Player().dailyMissionInfo;
    const auto fetch = [&] {
        Manager().FetchDailyMissionData();
        Settle();
    };
    fetch();
    EXPECT_FALSE(mission.isRewarded);

    mission.IsDirty = true;
    mission.isRewarded = true;
    mission.SaveInfo();
    fetch();
    EXPECT_TRUE(mission.isRewarded);

    // This gives up the device's lead, so the figure 7 sent next must come back from the server.
    // While the mission was marked dirty, the fetch had to leave the device's reward alone.
    mission.ServerSync(mission.eventDay, false, 0, 0);
    Manager().SyncDailyMission({mission.eventDay, 7, "N"});
    Settle();
    fetch();
    EXPECT_EQ(mission.missionCurrentFigure, 7);
}

TEST_F(StartAndSyncTest, LocalPlayGoesIntoTheFirstAccount) {
    Reinstall();
    StartOffline();
    Wallet().AddHeartKeep(ContentType::TodayMagic, 1);
    WinStage();
    StartOffline();
    // The network comes back before there is an account.
    FrizoConnectionState::SetAirplaneMode(false);
    WinStage();
    // There is no account to send this to yet. The call must neither fail nor mark the record as
    // delivered, or level 3 would be missing from the new account.
    Manager().SyncData();

    identity = "newcomer";
    StartOnline();
    const UserGameFetchResponse copy = ServerCopy();
    EXPECT_EQ(copy.userGame->userLv, 3);
    // The box was made before the account existed, so it must be given the new account's number
    // when it is uploaded.
    EXPECT_THAT(copy.userHeartBoxes, ElementsAre(testing::Field(&UserHeartBoxFetch::userSeq, Network().userSeq)));
}

}  // namespace
}  // namespace frizo
