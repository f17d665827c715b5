/*
 * Runs the lobby's opening in simulated time and checks what the player sees at its start, at its
 * end and between popups. A case usually writes the player's state first, such as LevelUp, crowns
 * or finished purchases, because the opening reads and clears that state while it runs. ShowLobby
 * then returns as soon as the screen exists, so the first expectations still meet the starting
 * picture. Stepping on by kOpeningSeconds brings the opening to its end, or to a popup that holds
 * it until the test closes it.
 */
#include "engine/motion/animator.h"
#include "game/events/event_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/tables/episode_table.h"
#include "game/lobby/outgame_test.h"
#include "game/player/shop/iap_manager.h"
#include "game/player/user_info.h"

namespace frizo {
namespace {

class LobbyOpeningTest : public OutGameTest {
  protected:
    // Unlike OpenLobby of the base fixture, this marks no lessons as seen, so a case has to pick
    // its level with the lessons in mind.
    FrizoLobby& ShowLobby(int level) {
        Player().StageInfo.UpdateStageInfo(level);
        ui->OpenMainUI(eOutGameMainUIType_LOBBY);
        // Stops at the first step at which the screen exists, with one second as the limit. A
        // fixed wait could run past the starting picture that the cases compare.
        runtime.StepUntil([this] { return static_cast<bool>(ui->CurMainUI); }, 1);
        return *FrizoLobby::Instance();
    }

    std::string LevelLabel(const FrizoLobby& lobby) const { return TextOf(lobby, "LevelStart/Label"); }

    // Long enough for every step of the opening when nothing waits in it.
    static constexpr float kOpeningSeconds = 3;
    // A level that starts no lesson and opens no dialog of its own.
    static constexpr int kQuietLevel = 8;
    static constexpr int kCrownRushLevel = 26;
    // Index of the animator layer whose state names the crown movement.
    static constexpr int kCrownLayer = 3;
};

TEST_F(LobbyOpeningTest, AfterAWinTheLevelShowsTheStageWonAndThenMovesUp) {
    // The stage level is already 8 when the lobby opens. With this flag the label starts one
    // lower, at 7, and the opening moves it to 8.
    Player().LevelUp = true;
    FrizoLobby& lobby = ShowLobby(kQuietLevel);
    EXPECT_EQ(LevelLabel(lobby), "Level 7");
    runtime.StepFor(kOpeningSeconds);
    EXPECT_EQ(LevelLabel(lobby), "Level 8");
    // The flag has to be used up, or the next visit to the lobby would show level 7 again.
    EXPECT_FALSE(Player().LevelUp);
    EXPECT_TRUE(lobby.isDirectingEnded);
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
    // With N stages in the table the player stands at N + 1, so no stage is left to play.
    const int afterTheLastStage = Table<FrizoEpisodeTable>().GetLastStage() + 1;
    Player().ChampionsLeagueInfo.bIsChampionsLeague = true;
    EventFetchAllResponse& events = FrizoEventManager::Instance()->cachedData.emplace();
    // The sequence number becomes the end of the saved key that is read below.
    events.mstChampsLeague.emplace().eventSeq = 7;
    const FrizoLobby& lobby = ShowLobby(afterTheLastStage);
    runtime.StepFor(kOpeningSeconds);
    EXPECT_TRUE(FrizoSaveLocalUtil::GetValue("ChampionsLeague_Initialize_7", true));
    EXPECT_TRUE(lobby.isDirectingEnded);
}

TEST_F(LobbyOpeningTest, ThePlayersOfLevelsFiveAndSixFindTheReadyDialogOpen) {
    // Only the first element names std::pair; the element type is deduced from it, which lets the
    // others be plain braces. Levels 4 and 7 check both edges of the range.
    for (const auto& [level, isOpened] : {std::pair{4, false}, {5, true}, {6, true}, {7, false}}) {
        ShowLobby(level);
        runtime.StepFor(kOpeningSeconds);
        EXPECT_EQ(static_cast<bool>(ui->CurSubUI), isOpened) << "level " << level;
        // A dialog left open from level 6 would still be in CurSubUI at level 7 and fail that
        // round.
        if (ui->CurSubUI) {
            ui->CloseSubUI(true);
        }
        ui->ClosePopUpUI(nullptr, true);
        runtime.StepFor(0.5f);
    }
}

// A crown won on the last stage shows as the one before until the opening moves it on; a full crown shines, except on
// the way back from the boss map.
TEST_F(LobbyOpeningTest, TheCrownsMoveOnInTheOpening) {
    // shownFirst is the crown seen a tenth of a second into the opening, and crowns the one seen
    // after it.
    struct Case {
        int crowns;
        bool isDirty;
        bool isFromBossMap;
        int shownFirst;
        const char* playing;
        bool isShining;
    };
    // The first row has a new second crown: crown 1 shows, then the Crown2 state plays and crown 2
    // stays. The other rows have nothing new, so crown 3 shows from the start, and they differ
    // only in the way the player came.
    const Case cases[] = {
        {2, true, false, 1, "Lobby_MainBtn_Crown2", true},
        {3, false, false, 3, "Lobby_MainBtn_Crown3_continue", true},
        {3, false, true, 3, "", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.crowns);
        FrizoUserGameInfo& crownRush = Player().CrownRushInfo;
        crownRush.nCrownRushLevel = test.crowns;
        crownRush.IsDirty = test.isDirty;
        Player().BossStageInfo.bIsPreUIBoss = test.isFromBossMap;
        FrizoLobby& lobby = ShowLobby(kCrownRushLevel);
        runtime.StepFor(0.1f);
        // Looks the node up again at each call, so the same lambda serves before and after the
        // movement.
        const auto isShown = [&lobby](int crown) {
            return lobby.GetNode().Find(Format("Crowns/Crown{0}", crown))->IsActive();
        };
        EXPECT_TRUE(isShown(test.shownFirst));
        runtime.StepFor(kOpeningSeconds);
        const Animator& animator = *lobby.GetNode().GetComponent<Animator>();
        // Tests the first character, so a row without a state name leaves the animator unchecked.
        if (*test.playing) {
            EXPECT_EQ(animator.CurrentState(kCrownLayer), test.playing);
        }
        EXPECT_TRUE(isShown(test.crowns));
        EXPECT_EQ(lobby.GetNode().Find("LevelStart/CrownShine")->IsActive(), test.isShining);
        // Both marks last for one opening only; left set, they would change what the next visit
        // shows.
        EXPECT_FALSE(crownRush.IsDirty);
        EXPECT_FALSE(Player().BossStageInfo.bIsPreUIBoss);
        ui->ClosePopUpUI(nullptr, true);
    }
}

TEST_F(LobbyOpeningTest, PurchasesThatFinishedMeanwhileAreAnnouncedOneAfterTheOther) {
    Player().starsafeInfo.state = StarSafeState::Full;
    FrizoIAPManager::Instance()->CompletedRestoreProducts = {"Beginner Bundle", "Super Bundle"};
    const FrizoLobby& lobby = ShowLobby(kQuietLevel);
    for (int notice = 0; notice < 2; ++notice) {
        // This is time enough for a whole opening, yet the full star safe is still unnoticed
        // afterwards: the open popup holds back all that follows it.
        runtime.StepFor(kOpeningSeconds);
        ASSERT_TRUE(ui->IsShowing(eOutGamePopUpUIType_SimplePopup)) << notice;
        EXPECT_FALSE(Player().starsafeInfo.GetNoticed());
        ui->ClosePopUpUI(nullptr, true);
    }
    runtime.StepFor(kOpeningSeconds);
    EXPECT_TRUE(FrizoIAPManager::Instance()->CompletedRestoreProducts.empty());
    EXPECT_TRUE(Player().starsafeInfo.GetNoticed());
    EXPECT_TRUE(lobby.isDirectingEnded);
}

TEST_F(LobbyOpeningTest, ARestoreGrantsTheProductsThatTheShopKnowsAndAnnouncesEach) {
    FrizoLobby& lobby = ShowLobby(kQuietLevel);
    runtime.StepFor(kOpeningSeconds);
    // Read after the opening has ended, so that the difference below comes from the restore alone.
    const int64_t gold = Player().GoodsInfo.GetGold();
    FrizoIAPManager::Instance()->CompletedRestoreProducts = {"Beginner Bundle", "No Such Bundle"};
    lobby.OnRestore(false);
    // The 600 comes from the first bundle. The unknown one adds no gold, but it still gets its own
    // notice, hence the two rounds below.
    EXPECT_EQ(Player().GoodsInfo.GetGold(), gold + 600);
    for (int notice = 0; notice < 2; ++notice) {
        // The opening is over, so a single step is enough to bring up the next notice.
        runtime.Step();
        ASSERT_TRUE(ui->IsShowing(eOutGamePopUpUIType_SimplePopup)) << notice;
        ui->ClosePopUpUI(nullptr, true);
    }
    runtime.Step();
    EXPECT_TRUE(FrizoIAPManager::Instance()->CompletedRestoreProducts.empty());
}

}  // namespace
}  // namespace frizo
