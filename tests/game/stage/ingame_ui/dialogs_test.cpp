/*
 * Drives the dialogs of a stage and checks their texts, what they charge and when they may open.
 * The tests press buttons by name or call the handlers directly, then read the visible labels and
 * the player's wallet. Retrying loads the scene anew, so whatever is needed afterwards is fetched
 * again through the accessors. The longest test combines the ways of pausing with several plays
 * and watches the board under the open dialog.
 */
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "game/foundation/save/save_local_util.h"
#include "game/server/network_manager.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/ingame_ui/dialogs/clear_dialogs.h"
#include "game/stage/ingame_ui/dialogs/continue_dialog.h"
#include "game/stage/ingame_ui/dialogs/fail_dialogs.h"
#include "game/stage/ingame_ui/dialogs/pause_dialog.h"
#include "game/stage/ingame_ui/screen_test.h"
#include "game/teams/facebook_friends.h"

namespace frizo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// An upper limit, so that a pause that does not open fails the test instead of looping for ever.
constexpr int kFramesToRest = 600;

class DialogsTest : public ScreenTest {
  protected:
    // A plain stage at level 30 with two goals of three blocks, which the offer test then changes
    // by their index.
    void Open() {
        Player().StageInfo.nLastStageID = 30;
        LayFullBoard();
        PlanGoal(eBlockType_RED, 3);
        PlanGoal(eBlockType_BLUE, 3);
        Play(30);
    }

    // The default root is looked up at each call, so it is also right after the scene was loaded
    // again. The tests for missing texts rely on hidden labels being left out.
    static std::vector<std::string> Texts(Node& root = *Ui().dialogs) {
        std::vector<std::string> texts;
        for (const Handle<Label>& label : root.GetComponentsInChildren<Label>()) {
            texts.push_back(label->PlainText());
        }
        return texts;
    }

    void QuitFromPause() {
        for (const std::string_view button : {"Pause", "Exit", "Leave"}) {
            ASSERT_TRUE(Press(button)) << button;
        }
    }

    // Each block's type and hit points, and what each goal still wants.
    static std::vector<std::pair<int, int>> BoardAndGoals() {
        // Empty cells are entered as a pair of zeros, which keeps the positions in step between
        // two pictures. Goals carry -1 in place of a block type.
        std::vector<std::pair<int, int>> picture;
        for (const Handle<FrizoCell> cell : flow::AllCells()) {
            const FrizoBlockBase* const block = flow::BlockIn(cell);
            picture.emplace_back(block ? block->blockInfo.type : 0, block ? block->blockInfo.nHP : 0);
        }
        for (const auto& goal : Game().bMissionBoard->lMissionBoardInfo) {
            picture.emplace_back(-1, goal.snRemainCount);
        }
        return picture;
    }

    static bool IsPaused() { return Ui().gamePauseDialog->GetNode().IsActive(); }

    static void GiveCrown(int level) {
        Player().CrownRushInfo.SetIsCrown(true);
        Player().CrownRushInfo.nCrownRushLevel = level;
    }
};

// The price stops rising at 1000, which is reached after the fourth continue.
TEST(ContinuePrice, RisesToAThousand) {
    EXPECT_EQ(FrizoUIGameContinueDialog::PriceAfter(3), 800);
    EXPECT_EQ(FrizoUIGameContinueDialog::PriceAfter(4), 1000);
    EXPECT_EQ(FrizoUIGameContinueDialog::PriceAfter(6), 1000);
}

TEST_F(DialogsTest, TheOfferShowsOnlyOpenGoalsAndIsSoCloseFromFiveItemsDown) {
    Open();
    // Sets what the two goals still want and opens the offer anew. The sum decides on the
    // encouragement: 3 + 3 = 6 is too many, 3 + 2 = 5 is close enough. A goal at 0 is left out,
    // and with both at 0 the heading goes too.
    const auto offer = [](int first, int second) {
        Game().bMissionBoard->lMissionBoardInfo[0].snRemainCount = first;
        Game().bMissionBoard->lMissionBoardInfo[1].snRemainCount = second;
        Ui().OnContinue();
        return Texts();
    };
    EXPECT_THAT(offer(3, 3), Not(Contains("So close!")));
    EXPECT_THAT(offer(3, 2), IsSupersetOf({"So close!", "3", "2"}));
    EXPECT_THAT(offer(0, 7), Not(Contains("0")));
    EXPECT_THAT(offer(0, 0), Not(Contains("Still to collect")));
}

// Asked in every frame from the tap, the pause opens only once the board rests: after a move, an item's blow and the
// goal items' flights, so that nothing breaks, falls or counts under the open dialog.
TEST_F(DialogsTest, NoWayOfPausingOpensTheDialogBeforeTheBoardRests) {
    struct Case {
        std::string_view what;
        eGoodsType item;  // None for a move.
        Point cell;
    };
    const Case plays[] = {{"a move", eGoodsType_NONE, {1, 9}},
                          {"ItemHammer", eGoodsType_GAME_HAMMER, {5, 5}},
                          {"ItemPunch", eGoodsType_GAME_PUNCH, {5, 5}},
                          {"ItemIron", eGoodsType_GAME_IRON, {5, 5}}};
    // The first way of pausing holds a reference to this point, which is filled in for each stage
    // before the first request is made.
    Vec2 pauseButton;
    // The window's focus goes and comes back as the phone's pause and resume do.
    const std::pair<std::string_view, std::function<void()>> pauses[] = {
        {"the button", [&] { Input::QueueTap(pauseButton); }},
        {"the back key", [] { Input::QueueBack(); }},
        {"the focus and the app's pause",
         [this] {
             // The order a phone would send them in. The app is running again afterwards, so the
             // request has to outlast the interruption for the dialog to open later.
             for (const AppEvent event :
                  {AppEvent::FocusLost, AppEvent::Paused, AppEvent::Resumed, AppEvent::FocusGained}) {
                 runtime.Notify(event);
             }
         }},
    };
    for (const Case& play : plays) {
        for (const auto& [way, askForPause] : pauses) {
            SCOPED_TRACE(fmt::format("{} and {}", play.what, way));
            Player().StageInfo.nLastStageID = 30;
            LayFullBoard();
            Plan({1, 9}, 'R');  // The move's pair.
            Plan({2, 9}, 'R');
            PlanGoal(eBlockType_RED, 3);
            PlanGoal(eBlockType_BLUE, 3);
            Play(30);
            // The button is located while the board is at rest. Its position is then used for raw
            // taps, which reach the game even at moments when the button would not react.
            const auto reachable = ReachableControls();
            const auto pause = std::ranges::find(reachable, "Pause", [](const Control& c) { return c.node->Name(); });
            ASSERT_NE(pause, reachable.end());
            pauseButton = *pause->point;
            if (play.item != eGoodsType_NONE) {
                Own(play.item, 1);
                ASSERT_TRUE(Press(play.what));
            }
            player.Tap(play.cell);
            for (int frame = 0; !IsPaused(); ++frame) {
                ASSERT_LT(frame, kFramesToRest) << "the pause never opened";
                askForPause();
                do {
                    // Steps until the queued input has been used up, so that requests do not pile
                    // up from one round to the next.
                    runtime.Step();
                } while (Input::HasQueuedEvents());
            }
            // Taken in the frame in which the dialog opened. Had it opened too soon, a block still
            // falling or an item still flying would change the picture within the next two
            // seconds.
            const auto underThePause = BoardAndGoals();
            runtime.StepFor(2);
            EXPECT_EQ(BoardAndGoals(), underThePause);
        }
    }
}

// The warning names the achievement as well because the daily mission has not been rewarded yet.
// Giving up leaves the crown at 2, and it is the retry that takes it.
TEST_F(DialogsTest, GivingUpWarnsOfTheCrownAndRetryingLosesIt) {
    Open();
    GiveCrown(2);
    Player().dailyMissionInfo.isRewarded = false;
    Ui().OnOutofMove();
    runtime.StepFor(0.5f);
    EXPECT_THAT(Texts(), IsSupersetOf({"You will lose your Crown and Achievement!", "2"}));
    ASSERT_TRUE(Press("GiveUp"));
    EXPECT_EQ(Player().CrownRushInfo.nCrownRushLevel, 2);

    Ui().gameFailDialog->OnRestartButtonDown();
    // Pressed twice on purpose: the second press must not charge again. Of 5 hearts, the first
    // attempt took one and the retry another, which leaves 3.
    Ui().gameFailDialog->OnRestartButtonDown();
    runtime.StepFor(6);
    EXPECT_EQ(Player().CrownRushInfo.nCrownRushLevel, 0);
    EXPECT_EQ(Owned(eGoodsType_HEART_NOW), 3) << "one for each attempt";
}

TEST_F(DialogsTest, AGiftGivesOneHeartAndNothingIsTakenForHeartsThatWouldNotFit) {
    Open();
    FrizoGoods& wallet = Player().GoodsInfo;
    const int64_t gold = wallet.GetGold();
    wallet.heartBoxes.resize(2);
    QuitFromPause();
    // Opens the offer with no hearts and then sets how many there are when the button is pressed,
    // as if they had refilled while the dialog was open.
    const auto retryAndPress = [this](int heartsByThen, std::string_view button) {
        Own(eGoodsType_HEART_NOW, 0);
        ASSERT_TRUE(Press("Retry"));
        Own(eGoodsType_HEART_NOW, heartsByThen);
        ASSERT_TRUE(Press(button));
    };
    retryAndPress(0, "UseGift");
    EXPECT_EQ(Owned(eGoodsType_HEART_NOW), 1);
    // With 5 hearts nothing more fits, so neither a gift nor gold may be taken. One of the two
    // gifts went to the first press, hence the one that is left.
    retryAndPress(5, "UseGift");
    retryAndPress(5, "Refill");
    EXPECT_EQ(wallet.heartBoxes.size(), 1u);
    EXPECT_EQ(wallet.GetGold(), gold);
}

TEST_F(DialogsTest, InfiniteHeartsAllowARetryWithNone) {
    Open();
    QuitFromPause();
    Own(eGoodsType_HEART_NOW, 0);
    Player().userExpireInfo.isInfiniteHeart = true;
    // The handle turns false once its object is destroyed, which shows that the retry went through
    // without a heart.
    const Handle<FrizoGameUIManager> before = FrizoGameUIManager::I();
    Ui().gameFailDialog->OnRestartButtonDown();
    runtime.StepFor(0.5f);
    EXPECT_FALSE(before) << "the scene was loaded again";
}

// The boss has a heart of its own. The refill costs 100 gold and gives one, which the retry then
// uses up, while the crown stays as it was.
TEST_F(DialogsTest, ABossStageSellsOneBossHeartAndKeepsTheCrown) {
    Player().BossStageInfo.bIsBossOn = true;
    LayFullBoard();
    Play();
    GiveCrown(1);
    Own(eGoodsType_EVIL_HEART, 0);
    const int64_t gold = Player().GoodsInfo.GetGold();
    QuitFromPause();
    ASSERT_TRUE(Press("Retry"));
    ASSERT_TRUE(Press("Refill"));
    EXPECT_EQ(Owned(eGoodsType_EVIL_HEART), 1);
    EXPECT_EQ(Player().GoodsInfo.GetGold(), gold - 100);
    ASSERT_TRUE(Press("Retry"));
    runtime.StepFor(4);
    EXPECT_EQ(Owned(eGoodsType_EVIL_HEART), 0);
    EXPECT_EQ(Player().CrownRushInfo.nCrownRushLevel, 1);
}

// The player has no hearts, so a stage that charged one would open the offer instead. No popup and
// a stage that is still the checkmate one mean that the retry went through.
TEST_F(DialogsTest, TheCheckmateStageIsRetriedForNothing) {
    FrizoSaveLocalUtil::SaveValue("CHECKMATE", true);
    LayFullBoard();
    Play(0);
    Own(eGoodsType_HEART_NOW, 0);
    QuitFromPause();
    EXPECT_THAT(Texts(), Contains("+ 100"));
    ASSERT_TRUE(Press("Retry"));
    EXPECT_FALSE(Ui().bIsIngamePopup());
    EXPECT_TRUE(Game().bIsCheckMate);
}

// The level is 6 in both dialogs. After a failure the stage just played is the one above it, 7,
// whereas a win has already raised the level, so the clear dialog shows it as it is. The text is
// still there after the back key because the dialog stayed open.
TEST_F(DialogsTest, TheLeagueCountsItsOwnStagesAndItsClearDialogIgnoresTheBackKey) {
    Open();
    Player().ChampionsLeagueInfo.bIsChampionsLeague = true;
    Player().ChampionsLeagueInfo.nChampionLeagueLevel = 6;
    QuitFromPause();
    EXPECT_THAT(Texts(), Contains("Stage 7"));
    Ui().championsLeagueFailDialog->Enable(false);

    Ui().SkipClearAni2();
    Ui().championsLeagueClearDialog->OnEscapeClick();
    EXPECT_THAT(Texts(), Contains("Stage 6"));
}

TEST_F(DialogsTest, FriendsAreRankedByScoreAndOnlyThreeAreShown) {
    Open();
    Ui().OnFail();
    // The list is hidden at this point, so the search has to include inactive nodes, and the
    // parent is switched on to make the labels readable.
    const auto friends =
        Ui().gameFailDialog->GetNode().GetComponentInChildren<FrizoUIFacebookFriends>(Inactive::Include);
    friends->GetNode().Parent()->SetActive(true);
    // Builds one friend per score, named after it, so that the order of the texts gives away the
    // ranking. From 5, 8, 6 and 7, the first three are 8, 7 and 6, and the 5 drops out.
    const auto rank = [&](std::initializer_list<int> scores) {
        UserLevelRankingResponse answer;
        for (const int score : scores) {
            answer.rankInfo.push_back({score, fmt::format("P{}", score), 1, score, {}, {}});
        }
        friends->Initialize(answer);
        runtime.StepFor(1);
        return Texts(friends->GetNode());
    };
    EXPECT_THAT(rank({1, 2}), ElementsAre("P2", "2", "P1", "1"));
    EXPECT_THAT(rank({5, 8, 6, 7}), ElementsAre("P8", "8", "P7", "7", "P6", "6"));

    UserLevelRankingResponse nameless;
    // An entry with the player's own number is shown as "You", and another without a name as
    // "Friend", so that no row is left blank.
    nameless.rankInfo.push_back({FrizoNetworkManager::Instance()->userSeq, "", 1, 40, {}, {}});
    nameless.rankInfo.push_back({-1, "", 1, 30, {}, {}});
    friends->Initialize(nameless);
    runtime.StepFor(1);
    EXPECT_THAT(Texts(friends->GetNode()), ElementsAre("You", "40", "Friend", "30")) << "a name that is not chosen yet";
}

}  // namespace
}  // namespace frizo
