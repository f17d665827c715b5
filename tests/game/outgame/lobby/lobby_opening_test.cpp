/*
 * Follows the lobby's opening from the player's state to the finished screen, for levels, the
 * league greeting, the ready dialog and purchases. ShowLobby hands back the lobby while the
 * opening is still at its beginning, and the test then moves time on itself. Popups stop the
 * sequence, so cases with several notices alternate between stepping and closing. The end is read
 * from isDirectingEnded and from the marks that the opening has cleared or set.
 */
#include "game/events/event_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/tables/episode_table.h"
#include "game/outgame/outgame_test.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/user_info.h"

namespace frizo {
namespace {

class LobbyOpeningTest : public OutGameTest {
  protected:
    // Returns earlier than OpenLobby, which steps a fixed half second, so the label can be read
    // before it moves.
    FrizoLobby& ShowLobby(int level) {
        Player().StageInfo.UpdateStageInfo(level);
        ui->OpenMainUI(eOutGameMainUIType_LOBBY);
        // The condition is tried as time moves, for one second at most.
        runtime.StepUntil([this] { return static_cast<bool>(ui->CurMainUI); }, 1);
        return *FrizoLobby::Instance();
    }

    std::string LevelLabel(const FrizoLobby& lobby) const { return TextOf(lobby, "LevelStart/Label"); }

    // Long enough for every step of the opening when nothing waits in it.
    static constexpr float kOpeningSeconds = 3;
    // A level that starts no lesson and opens no dialog of its own.
    static constexpr int kQuietLevel = 8;
};

TEST_F(LobbyOpeningTest, AfterAWinTheLevelShowsTheStageWonAndThenMovesUp) {
    Player().LevelUp = true;
    FrizoLobby& lobby = ShowLobby(kQuietLevel);
    // Level 8 less the stage just won gives 7. This must be read before any further stepping,
    // which brings the 8.
    EXPECT_EQ(LevelLabel(lobby), "Level 7");
    runtime.StepFor(kOpeningSeconds);
    EXPECT_EQ(LevelLabel(lobby), "Level 8");
    EXPECT_FALSE(Player().LevelUp);
    EXPECT_TRUE(lobby.isDirectingEnded);
    // The end of the opening must also hand the input back, or the player could not press
    // anything.
    EXPECT_FALSE(ui->IsInputBlocked());
}

TEST_F(LobbyOpeningTest, WithoutAWinTheLevelStandsFromTheStart) {
    const FrizoLobby& lobby = ShowLobby(3);
    EXPECT_EQ(LevelLabel(lobby), "Level 3");
    runtime.StepFor(kOpeningSeconds);
    EXPECT_EQ(LevelLabel(lobby), "Level 3");
}

// A league greeting that never opens, offline or after a failed join, must not hold the opening for ever.
TEST_F(LobbyOpeningTest, TheLeagueGreetingIsWaitedForOnlyWhenItHasOpened) {
    // One level past the last stage, together with the league flag and a cached league event, sets
    // up the greeting.
    const int afterTheLastStage = Table<FrizoEpisodeTable>().GetLastStage() + 1;
    Player().ChampionsLeagueInfo.bIsChampionsLeague = true;
    // Fills the event cache directly, so the case needs no answer from a server.
    EventFetchAllResponse& events = FrizoEventManager::Instance()->cachedData.emplace();
    events.mstChampsLeague.emplace().eventSeq = 7;
    const FrizoLobby& lobby = ShowLobby(afterTheLastStage);
    runtime.StepFor(kOpeningSeconds);
    EXPECT_TRUE(FrizoSaveLocalUtil::GetValue("ChampionsLeague_Initialize_7", true));
    EXPECT_TRUE(lobby.isDirectingEnded);
}

TEST_F(LobbyOpeningTest, ThePlayersOfLevelsFiveAndSixFindTheReadyDialogOpen) {
    for (const auto& [level, isOpened] : {std::pair{4, false}, {5, true}, {6, true}, {7, false}}) {
        ShowLobby(level);
        runtime.StepFor(kOpeningSeconds);
        // The level goes into the message because the four rounds share this line.
        EXPECT_EQ(static_cast<bool>(ui->CurSubUI), isOpened) << "level " << level;
        // Levels 4 and 7 should have no dialog to close, so the call depends on there being one.
        if (ui->CurSubUI) {
            ui->CloseSubUI(true);
        }
        ui->ClosePopUpUI(nullptr, true);
        // Gives the closed screens half a second to go before the next lobby opens.
        runtime.StepFor(0.5f);
    }
}

TEST_F(LobbyOpeningTest, PurchasesThatFinishedMeanwhileAreAnnouncedOneAfterTheOther) {
    // A third matter waits behind the two purchases. It stays unnoticed while either notice is
    // open and is marked once both are closed.
    Player().starsafeInfo.state = StarSafeState::Full;
    FrizoIAPManager::Instance()->CompletedRestoreProducts = {"Beginner Bundle", "Super Bundle"};
    const FrizoLobby& lobby = ShowLobby(kQuietLevel);
    for (int notice = 0; notice < 2; ++notice) {
        runtime.StepFor(kOpeningSeconds);
        // Ends the test if no popup is there, since closing it is what lets the next round go on.
        ASSERT_TRUE(ui->IsShowing(eOutGamePopUpUIType_SimplePopup)) << notice;
        EXPECT_FALSE(Player().starsafeInfo.GetNoticed());
        ui->ClosePopUpUI(nullptr, true);
    }
    // With the last popup closed, the rest of the opening runs through: the list is empty and the
    // star safe is noted.
    runtime.StepFor(kOpeningSeconds);
    EXPECT_TRUE(FrizoIAPManager::Instance()->CompletedRestoreProducts.empty());
    EXPECT_TRUE(Player().starsafeInfo.GetNoticed());
    EXPECT_TRUE(lobby.isDirectingEnded);
}

TEST_F(LobbyOpeningTest, ARestoreGrantsTheProductsThatTheShopKnowsAndAnnouncesEach) {
    FrizoLobby& lobby = ShowLobby(kQuietLevel);
    runtime.StepFor(kOpeningSeconds);
    const int64_t gold = Player().GoodsInfo.GetGold();
    // Filled after the opening has ended, so the products are handled by OnRestore and not by the
    // opening.
    FrizoIAPManager::Instance()->CompletedRestoreProducts = {"Beginner Bundle", "No Such Bundle"};
    lobby.OnRestore(false);
    // Checked before any step, so the grant happens inside OnRestore, and the popups only announce
    // it.
    EXPECT_EQ(Player().GoodsInfo.GetGold(), gold + 600);
    for (int notice = 0; notice < 2; ++notice) {
        runtime.Step();
        ASSERT_TRUE(ui->IsShowing(eOutGamePopUpUIType_SimplePopup)) << notice;
        ui->ClosePopUpUI(nullptr, true);
    }
    // One more step after the second popup lets the list of products run empty.
    runtime.Step();
    EXPECT_TRUE(FrizoIAPManager::Instance()->CompletedRestoreProducts.empty());
}

}  // namespace
}  // namespace frizo
