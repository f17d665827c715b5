/*
 * Checks how the lobby screen behaves once it is open: the gold label, tab changes, the gift
 * badge, and the work tied to the clock and the network. LobbyTest covers what happens on the
 * device, while OnlineLobbyTest adds a server whose received requests can be counted with Sent.
 * Time moves only through the runtime, so the cases place an event some seconds ahead and look
 * once before and once after it. Settle lets running requests and movements finish before the next
 * check.
 */
#include "game/events/event_manager.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/player/shop/hearts/lobby_count_indicator.h"
#include "game/player/shop/shop_shelf.h"
#include "game/server/connection_state.h"
#include "game/server/sync_time_manager.h"
#include "outgame_test.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

using LobbyTest = OutGameTest;
using OnlineLobbyTest = WithOutGameScene<OnlineGameTest>;

// The shop counts its gold on the lobby's label only once no popup covers it; the link gift counts at once.
TEST_F(LobbyTest, TheGoldThatTheShopAndTheLinkGiftAddCountsUpOnTheLobbysLabel) {
    const FrizoLobby& lobby = OpenLobby(3);
    runtime.StepFor(3);
    const int64_t before = Player().GoodsInfo.GetGold();
    const auto shown = [&] { return TextOf(lobby, "Header/Gold/Value"); };
    // The wallet changes here at once, while the label keeps the old amount until a count is
    // started and can run.
    ASSERT_TRUE(Player().GoodsInfo.AddUserGoods(eGoodsType_GOLD_FREE, 100));
    ui->OpenPopUpUI(eOutGamePopUpUIType_EndWarning);
    // The count begins under an open popup, so two seconds later the label still reads the old
    // amount. It moves only after the popup has closed.
    CountGoldFrom(before);
    runtime.StepFor(2);
    EXPECT_EQ(shown(), FormatNumber(before, "N0"));
    ui->ClosePopUpUI(nullptr, true);
    runtime.StepFor(2);
    EXPECT_EQ(shown(), FormatNumber(before + 100, "N0"));

    FrizoConnectionState::SetAirplaneMode(false);
    CrypPlayerPrefs::SetBool("LinkWithPlatform", true);
    EXPECT_TRUE(ui->ShowSyncAccountGiftPopup(eLoginPlatform::google));
    runtime.StepFor(2);
    // 100 from the shop and 100 from the link gift. The gift's popup is still open here, which
    // does not hold this count back.
    EXPECT_EQ(shown(), FormatNumber(before + 200, "N0"));
}

TEST_F(LobbyTest, ASecondTabIsIgnoredWhileTheFirstChangeRuns) {
    FrizoLobby& lobby = OpenLobby(3);
    // No step runs between the two calls, so the second arrives while the first change is still
    // under way.
    lobby.MoveTap(FrizoLobby::kTeamTab);
    lobby.MoveTap(FrizoLobby::kShopTab);
    runtime.StepFor(2);
    EXPECT_EQ(lobby.currTapIndex, FrizoLobby::kTeamTab);
    // The team screen must have come to rest in the middle; the tolerance allows for rounding in
    // the movement.
    EXPECT_NEAR(lobby.CurrUI()->GetNode().WorldPosition().x, 0, 0.001);
}

TEST_F(LobbyTest, TheGiftBadgeWaitsWhileItIsPaused) {
    const FrizoLobby& lobby = OpenLobby(3);
    const Handle<Node> badge = lobby.GetNode().Find("LivesTab/Badge");
    FrizoLobbyCountIndicator::Pause(LobbyTab::HeartBox, true);
    // The gift is added while the badge is paused. The step after it gives the badge its chance to
    // appear, without which the check would prove nothing.
    Player().GoodsInfo.heartBoxes.push_back({.clientCreatedDt = ServerSyncTimeManager::NowMs()});
    runtime.Step();
    EXPECT_FALSE(badge->IsActive());

    FrizoLobbyCountIndicator::Pause(LobbyTab::HeartBox, false);
    runtime.Step();
    EXPECT_TRUE(badge->IsActive());
    EXPECT_EQ(TextOf(lobby, "LivesTab/Count"), "1");
}

TEST_F(OnlineLobbyTest, TheDailyMissionStartsAfreshAtTheGamesMidnight) {
    FrizoConnectionState::SetCheckNetworkOff(false);
    const DateTime now = ServerSyncTimeManager::GetSyncTimeEST();
    // Counts to the start of the next day on the game's own clock, not the device's. At 15:00 that
    // is nine hours, or 32,400,000 ms, and the shift below leaves 20 seconds of it.
    const int64_t untilMidnightMs = now.Date().AddDays(1).UnixMs() - now.UnixMs();
    Time::ShiftWallClock(untilMidnightMs - 20'000);
    ServerSyncTimeManager::Instance()->StartPingCheck();
    Settle();
    OpenLobby(3);
    Player().dailyMissionInfo.missionCurrentFigure = 7;
    // Ten seconds in, midnight is still ahead and the progress of 7 stays. The next 15 seconds
    // pass it, and the progress falls to 0.
    runtime.StepFor(10);
    EXPECT_EQ(Player().dailyMissionInfo.missionCurrentFigure, 7);
    runtime.StepFor(15);
    EXPECT_EQ(Player().dailyMissionInfo.missionCurrentFigure, 0);
}

TEST_F(OnlineLobbyTest, TheEventsAreFetchedAgainWhenTheFirstOfThemEnds) {
    FrizoConnectionState::SetCheckNetworkOff(false);
    ServerSyncTimeManager::Instance()->StartPingCheck();
    EventFetchAllResponse& events = FrizoEventManager::Instance()->cachedData.emplace();
    // The two ends lie 20 and 900 seconds ahead. Nothing is sent after 10 seconds, and exactly one
    // fetch after 25, so the nearer end alone sets the time.
    events.mstTeamChest.emplace().endDt = ServerSyncTimeManager::NowMs() + 20'000;
    events.mstTreasureHunt.emplace().endDt = ServerSyncTimeManager::NowMs() + 900'000;
    OpenLobby(3);
    runtime.StepFor(10);
    EXPECT_THAT(Sent(FrizoAPI::EventFetchAll), testing::IsEmpty());
    runtime.StepFor(15);
    EXPECT_THAT(Sent(FrizoAPI::EventFetchAll), testing::SizeIs(1));
}

TEST_F(OnlineLobbyTest, ComingHomeFetchesTheEventsAgainOnlyWhenTheTeamHasChanged) {
    FrizoLobby& lobby = OpenLobby(50);
    // One trip to the team tab and back. Without Settle the second MoveTap would come during the
    // first change and be ignored.
    const auto visitTeamTab = [&] {
        for (const int tab : {FrizoLobby::kTeamTab, FrizoLobby::kHomeTab}) {
            lobby.MoveTap(tab);
            Settle();
        }
    };
    visitTeamTab();
    EXPECT_THAT(Sent(FrizoAPI::EventFetchAll), testing::IsEmpty());

    // The cached events now carry team 7. Nothing else changes between the two trips, so the
    // single fetch comes from the team.
    FrizoEventManager::Instance()->cachedData.emplace().userTeamInfo.emplace().teamSeq = 7;
    visitTeamTab();
    EXPECT_THAT(Sent(FrizoAPI::EventFetchAll), testing::SizeIs(1));
}

TEST_F(OnlineLobbyTest, AReconnectionThatFailsFreesTheInput) {
    FrizoLobby& lobby = OpenLobby(3);
    // Has to come before the reachability call, so that the attempt to reconnect fails. Input left
    // blocked after that would lock the player out of the lobby.
    Web::SetOffline(true);
    lobby.OnReachabilityChanged(false);
    Settle();
    EXPECT_FALSE(ui->IsInputBlocked());
}

}  // namespace
}  // namespace frizo
