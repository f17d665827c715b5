/*
 * Follows whole stages from the start to the win, the failure or the continue, and checks what the
 * player gains or loses by them. Most stages are won by one tap on the same pair, so the tests
 * differ in the player's data set up beforehand: hearts, level, league, boosters or boss. That
 * data must be in place before the stage is opened, because hearts, boosters and the choice of
 * stage are settled there. Where the moment matters, a test taps and steps the runtime to a given
 * state instead of playing the move to its end.
 */
#include "engine/input/input.h"
#include "game/events/event_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/item_advice.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/gameflow/presentation.h"
#include "game/stage/ingame_ui/dialogs/clear_dialogs.h"
#include "support/stage_test.h"

namespace frizo {
namespace {

constexpr Point kPair{1, 9};

class StageCourseTest : public StageTest {
  protected:
    // One tap on kPair wins it.
    void LayEasyStage(int moves) {
        // The goal is the two orange blocks at the pair, so winning takes one move and leaves the
        // given number less one.
        LayFullBoard();
        PlanGoal(eBlockType_ORANGE, 2);
        plan.stageInfo.turn = moves;
    }

    static int Count(eGoodsType goods) { return Player().GoodsInfo.Count(goods); }
    static int CountSpecials() {
        return flow::CountCells([](Handle<FrizoCell> cell) { return flow::HasSpecial(flow::BlockIn(cell)); });
    }
};

// Starting takes one of five hearts, and the win returns it. The pair scores 20 and each of the 3
// moves left at least 2000. The total must be above 6020, since the specials that those moves turn
// into score as well when they fire.
TEST_F(StageCourseTest, AWinPaysTheMovesLeftGivesTheLifeBackAndRaisesTheLevel) {
    LayEasyStage(4);
    Play(7);
    EXPECT_EQ(Count(eGoodsType_HEART_NOW), 4);
    Move(kPair);
    EXPECT_TRUE(Game().bIsSuccess);
    EXPECT_EQ(Game().nRemainTurn, 3);
    EXPECT_GT(Game().snUserScore, 3 * 2000 + 20);
    EXPECT_EQ(CountSpecials(), 0);
    EXPECT_EQ(Count(eGoodsType_HEART_NOW), 5);
    EXPECT_EQ(Count(eGoodsType_STAR), Game().nStarGrade);
    EXPECT_EQ(Player().StageInfo.nLastStageID, 8);
}

// The move count reaches 0 in the same move that meets the goal, so the win has to take precedence
// over running out of moves.
TEST_F(StageCourseTest, TheLastMoveCanWinAndEarnsAStar) {
    LayEasyStage(1);
    Play();
    Move(kPair);
    EXPECT_EQ(Game().nStarGrade, 1);
    EXPECT_EQ(Player().lUserStageClearInfo.size(), 1u);
}

// A finger kept down through the end is held in each frame: it skips the bonus, then the celebration, one frame after
// the other.
TEST_F(StageCourseTest, SkippingGrantsTheBonusAtOnceAndKeepsTheMovesLeft) {
    LayEasyStage(4);
    Play();
    player.Tap(kPair);
    // Stops at the moment of the win, before the bonus is paid out, because that is what the
    // finger is to skip.
    ASSERT_TRUE(runtime.StepUntil([] { return Game().eGameState == eState_SUCCESS; }, 10));
    // A finger kept down: the first frame skips the bonus, the next the celebration.
    Input::QueuePress({});
    runtime.Step();
    // 20 for the pair and 2000 for each of the 3 moves. Skipping fires no specials, so here the
    // score is exact.
    EXPECT_EQ(Game().snUserScore, 6020);
    EXPECT_EQ(Game().snTurn, 0);
    EXPECT_EQ(Game().nRemainTurn, 3);
    // The win is recorded in the same frame as the skip, one frame before the dialog shows, and
    // must not be recorded again when the dialog opens.
    EXPECT_EQ(Player().lUserStageClearInfo.size(), 1u);
    EXPECT_FALSE(flow::Ui().StageClearDialog->GetNode().IsActive());
    runtime.Step();
    EXPECT_TRUE(flow::Ui().StageClearDialog->GetNode().IsActive());
    Input::QueueRelease({});
    runtime.StepFor(0.1f);
    EXPECT_EQ(Player().lUserStageClearInfo.size(), 1u);
}

// The specials that are left score as a tap on them would, and a pair that would fire together scores once.
TEST_F(StageCourseTest, SkippingGrantsWhatTheSpecialsLeftWouldScore) {
    // The same figures as for a tapped special in the move tests. With a single move none is left
    // over, so the bonus is made up of these specials alone: 20 + 330 = 350 for the first.
    const std::pair<std::string_view, int> cases[] = {{"-", 330}, {"*", 580}, {"**", 2470}};
    for (const auto& [specials, score] : cases) {
        SCOPED_TRACE(specials);
        LayEasyStage(1);
        plan.stageInfo.nStarGetScore = {10, 20, 30};
        for (int index = 0; index < std::ssize(specials); ++index) {
            Plan({5 + index, 5}, specials[index]);
        }
        Play();
        player.Tap(kPair);
        ASSERT_TRUE(runtime.StepUntil([] { return Game().eGameState == eState_SUCCESS; }, 10));
        Input::QueueTap({});
        runtime.StepFor(0.1f);
        EXPECT_EQ(Game().snUserScore, 20 + score);
    }
}

TEST_F(StageCourseTest, AStageThatCostNoLifeGivesNoneBack) {
    // Leaves 3 of the 5 hearts, so there is room for one more and a heart given back by mistake
    // would show.
    Player().GoodsInfo.ConsumeGoods(eGoodsType_HEART_NOW, 2);
    FrizoSaveLocalUtil::SaveValue("CHECKMATE", true);
    LayEasyStage(1);
    Play(0);
    Move(kPair);
    EXPECT_TRUE(Game().bIsCheckMate && Game().bIsSuccess);
    EXPECT_EQ(Count(eGoodsType_HEART_NOW), 3);
    EXPECT_EQ(Player().StageInfo.nLastStageID, 1);
    EXPECT_FALSE(FrizoSaveLocalUtil::GetValue("CHECKMATE", true));
}

// Only stage 1 is installed, so a player at level 37 is sent there. The level is read back from
// the save into a fresh object, which shows that the win neither lowered nor raised what is
// stored.
TEST_F(StageCourseTest, AMissingStagePlaysStageOneAndLeavesTheLevelAlone) {
    Player().StageInfo.UpdateStageInfo(37);
    LayEasyStage(1);
    Install(1);
    player.Open();
    EXPECT_EQ(Game().nStageId, 1);
    Move(kPair);
    ASSERT_TRUE(Game().bIsSuccess);
    FrizoUserStageInfo saved;
    saved.LoadLocalStageInfo();
    EXPECT_EQ(saved.nLastStageID, 37);
}

// The pool has two stages and the player is at level 5, so the choice wraps around: 5 modulo 2 is
// 1, which is stage 9. The win raises the league level while the ordinary level stays at 1.
TEST_F(StageCourseTest, ALeagueWinAddsATrophyAlsoAfterAPassOfThePool) {
    FrizoEventManager::Instance()->cachedData.emplace().mstChampsLeague.emplace().eventSeq = 1;
    Player().ChampionsLeagueInfo = {
        .bIsChampionsLeague = true, .nChampionLeagueLevel = 5, .lChampionsLeagueID = {4, 9}};
    LayEasyStage(1);
    Install(9);
    player.Open();
    EXPECT_EQ(Game().nStageId, 9);
    Move(kPair);
    EXPECT_EQ(Player().ChampionsLeagueInfo.nChampionLeagueLevel, 6);
    EXPECT_EQ(Player().StageInfo.nLastStageID, 1);
}

// Spends the single move to reach the message about the failure, then carries out by hand what
// buying the continue does. The six specials come with the continue, so they must not be counted
// as items the player used.
TEST_F(StageCourseTest, AContinueResumesTheStageWithItsBoosters) {
    LayFullBoard();
    plan.stageInfo.turn = 1;
    Play();
    Move(kPair);
    ASSERT_EQ(Game().eFailStep, eStepFail_MSGSHOWING);
    Game().SetState(eState_WAIT);
    Game().nContinueCount = 5;
    Game().AddTurn(5);
    Game().CheckContinue();
    ASSERT_TRUE(runtime.StepUntil([] { return Game().eGameState == eState_USER; }, 20));
    EXPECT_EQ(CountSpecials(), 6);
    EXPECT_TRUE(Game().usedItems.empty());
}

// Both boosters are selected, but the wallet holds no mirror ball, so one special is placed and
// one bomb is paid for. The second round repeats this in a tutorial that highlights the two cells
// of the pair, where the booster must be neither lost nor charged twice.
TEST_F(StageCourseTest, BoostersArePaidForOnceAndSkippedWhenTheWalletHasNone) {
    FrizoGoods& wallet = Player().GoodsInfo;
    wallet.ConsumeGoods(eGoodsType_BOOSTER_MIRRORBALL, Count(eGoodsType_BOOSTER_MIRRORBALL));
    wallet.AddUserGoods(eGoodsType_BOOSTER_BOMB, 5);
    Player().StageInfo.SetStageBooster(eGoodsType_BOOSTER_MIRRORBALL, true);
    Player().StageInfo.SetStageBooster(eGoodsType_BOOSTER_BOMB, true);
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        const int bombs = Count(eGoodsType_BOOSTER_BOMB);
        LayFullBoard();
        plan.stageInfo.bIsTutorial = tutorial;
        FrizoNewTutorialInfo& step = plan.stageInfo.lTutorialInfo.emplace_back();
        step.bIsHightCell = true;
        step.dHighlightCellInfo = {{"first", {.pPos = kPair}}, {"second", {.pPos = {2, 9}}}};
        Play();
        Move(kPair);
        EXPECT_FALSE(Game().bIsTutorial);
        EXPECT_EQ(Game().snTurn, 19);
        EXPECT_EQ(CountSpecials(), 1);
        EXPECT_EQ(Count(eGoodsType_BOOSTER_BOMB), bombs - 1);
        EXPECT_TRUE(Game().qBoosterType.empty());
    }
}

// Judged first, R B R could still be shuffled into a pair and the state would not turn to failed
// at once. The boss is to summon five slimes, but three blocks are left to cover, so the board
// holds 3 and the goal wants 3.
TEST_F(StageCourseTest, TheBossOfThePlayedStageAttacksBeforeTheBoardIsJudged) {
    Player().BossStageInfo.bIsBossOn = true;
    Player().BossStageInfo.nPlayStageID = 3;
    Lay({"GG RBR"});
    plan.stageInfo.bIsBoss = true;
    plan.stageInfo.nBossIntervalTurn = 1;
    plan.stageInfo.nBossSummonCount = 5;
    PlanGoal(eBlockType_TOXIC_SLIME, 1);
    Play(3);
    player.Tap({1, 1});
    ASSERT_TRUE(runtime.StepUntil([] { return Game().eGameState != eState_USER; }, 20));
    EXPECT_EQ(Game().eGameState, eState_FAIL);
    EXPECT_EQ(flow::CountOnBoard(eBlockType_TOXIC_SLIME), 3);
    EXPECT_EQ(Game().bMissionBoard->lMissionBoardInfo[0].snRemainCount, 3);
    EXPECT_EQ(Player().StageInfo.nLastStageID, 1);
}

// The three boxes stand in column 3, one per row, so the weight can hit them all and the car just
// one. The number is the player's level: nothing is advised at 13, and better items follow at 14,
// 18 and 21. With a single box left to collect, the hammer is enough and wins over the shuffle.
TEST_F(StageCourseTest, TheAdviceIsTheBestItemThatThePlayerKnows) {
    using Advice = eIngmaeItemRecommandState;
    Lay({"RRG", "YB#", "BY#", "YB#"});
    PlanGoal(eBlockType_LAYERBOX, 3);
    Play();
    FrizoMissionBoard& goals = *Game().bMissionBoard;
    EXPECT_EQ(JudgeBestItem(13, goals), Advice::NONE);
    EXPECT_EQ(JudgeBestItem(14, goals), Advice::Car1);
    EXPECT_EQ(JudgeBestItem(18, goals), Advice::Iron1);
    EXPECT_EQ(JudgeBestItem(21, goals), Advice::Shuffle);
    goals.lMissionBoardInfo[0].snRemainCount = 1;
    EXPECT_EQ(JudgeBestItem(21, goals), Advice::Hammer);

    Player().StageInfo.UpdateStageInfo(21);
    Game().SetTurn(12);
    // The advice appears after about three seconds without a tap: not yet at 2.9, but by 3.2.
    runtime.StepFor(2.9f);
    EXPECT_FALSE(Game().bIsRecomand);
    runtime.StepFor(0.3f);
    EXPECT_TRUE(Game().bIsRecomand);
    EXPECT_EQ(Game().eRcommandItem, eGoodsType_GAME_HAMMER);
}

}  // namespace
}  // namespace frizo
