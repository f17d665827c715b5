/*
 * Follows the number on the lobby's badge gauges, which show a remembered value until
 * UpdateProgress moves them to the current one. The tests change the wallet or the mission behind
 * an open lobby, then hide and show the gauge or update it, and read its text. What a gauge
 * remembers outlives the lobby and the app's restart, but does not pass to another player.
 */
#include "game/lobby/badges/badge_progress.h"

#include "game/lobby/outgame_test.h"
#include "game/player/user_info.h"
#include "game/server/network_manager.h"
#include "game/startup/app_controller.h"

namespace frizo {
namespace {

class BadgeProgressTest : public OutGameTest {
  protected:
    // The remembered values are static and would otherwise carry over from one test to the next.
    BadgeProgressTest() { BadgeProgress::ClearCache(); }

    void SetStars(int stars) {
        FrizoGoods& wallet = Player().GoodsInfo;
        // Spends everything first, so that the sum added below is the exact new total, whether
        // higher or lower than before.
        wallet.ConsumeGoods(eGoodsType_STAR, wallet.Count(eGoodsType_STAR));
        wallet.AddUserGoods(eGoodsType_STAR, stars);
    }

    BadgeProgress& StarGauge(const FrizoLobby& lobby) const {
        return *lobby.GetNode().Find("StarCollect/Gauge")->GetComponent<BadgeProgress>();
    }

    // As the lobby does after every stage.
    static void ShowAgain(BadgeProgress& badge) {
        badge.GetNode().SetActive(false);
        badge.GetNode().SetActive(true);
    }
};

TEST_F(BadgeProgressTest, TheStarGaugeShowsWhatItShowedLastUntilTheFlyInMovesItOn) {
    // The lesson has to count as seen before the lobby opens, or the gauge would read 0/20.
    Player().ShowTutorial(eOutGameTutorialType_STARCHEST);
    SetStars(15);
    const FrizoLobby& lobby = OpenLobby(3);
    BadgeProgress& gauge = StarGauge(lobby);
    EXPECT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), "15/20");

    SetStars(18);
    ShowAgain(gauge);
    // The wallet holds 18, but showing the badge again does not read it anew.
    EXPECT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), "15/20");
    gauge.UpdateProgress();
    runtime.StepFor(2);
    EXPECT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), "18/20");

    SetStars(21);
    gauge.UpdateProgress();
    // 21 is past the goal of 20, and the text changes at once, without a step for counting up.
    EXPECT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), "Open");
}

TEST_F(BadgeProgressTest, BeforeItsLessonTheStarGaugeIsEmptyAndAfterItShowsTheStarsAlreadyWon) {
    SetStars(12);
    const FrizoLobby& lobby = OpenLobbyAsNewcomer(3);
    EXPECT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), "0/20");

    Player().ShowTutorial(eOutGameTutorialType_STARCHEST);
    ShowAgain(StarGauge(lobby));
    EXPECT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), "12/20");
}

// The lobby is built anew after every stage and after the app's own restart; the gauge still starts from what it
// showed.
TEST_F(BadgeProgressTest, TheGaugesRememberThroughARestartOfTheApp) {
    Player().ShowTutorial(eOutGameTutorialType_STARCHEST);
    SetStars(15);
    OpenLobby(3);
    // Changes the wallet only: the gauge last showed 15, and that is what has to come back after
    // the restart.
    SetStars(18);
    FrizoAppController::Instance()->AppRestart();
    runtime.StepFor(0.1f);
    Scenes::Load("FrizoOutgameUI");
    runtime.Step();
    // The loaded scene has its own UI manager, and the fixture's ui must point to it before
    // OpenLobby uses it.
    ui = FrizoOutGameUIManager::Instance();
    const FrizoLobby& lobby = OpenLobby(3);
    EXPECT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), "15/20");
}

TEST_F(BadgeProgressTest, AnotherPlayersGaugesStartAfresh) {
    Player().ShowTutorial(eOutGameTutorialType_STARCHEST);
    SetStars(15);
    const FrizoLobby& lobby = OpenLobby(3);
    SetStars(4);
    FrizoNetworkManager::Instance()->userSeq = 77;
    BadgeProgress& gauge = StarGauge(lobby);
    // Run by hand because the badge already exists: it has to take up the new player before it is
    // shown, or 15 would remain.
    gauge.Awake();
    ShowAgain(gauge);
    EXPECT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), "4/20");
}

// A gauge that has nothing in it yet says 0 of its goal, so that it never reads as an empty pill.
TEST_F(BadgeProgressTest, TheDailyMissionsGaugeCountsFromNothing) {
    FrizoDailyMissionInfo& mission = Player().dailyMissionInfo;
    mission.RefreshEventDay();
    mission.missionCurrentFigure = 0;
    const FrizoLobby& lobby = OpenLobby(Player().constValue.UnlockedDailyMissionLevel);
    // Taken from the mission, so the test holds for whatever goal it has.
    const std::string goal = std::to_string(mission.missionMaxFigure);
    EXPECT_EQ(TextOf(lobby, "DailyMission/Gauge/Value"), "0/" + goal);

    mission.missionCurrentFigure = 1;
    lobby.GetNode().Find("DailyMission/Gauge")->GetComponent<BadgeProgress>()->UpdateProgress();
    EXPECT_EQ(TextOf(lobby, "DailyMission/Gauge/Value"), "1/" + goal);
}

}  // namespace
}  // namespace frizo
