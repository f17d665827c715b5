/*
 * Plans tutorial steps for a stage, plays it with real taps and checks that the lesson lets
 * through only what the current step asks for. PlanStep must run before Play, since the steps are
 * part of the stage plan. The tests then follow the group index, the highlighted cells and the
 * turn count, which shows whether a tap was taken as a move.
 */
#include "game/stage/ingame_ui/screen_test.h"
#include "game/stage/ingame_ui/tutorial/tutorial_manager.h"

namespace frizo {
namespace {

class TutorialTest : public ScreenTest {
  protected:
    static FrizoTutorialManager& Lesson() { return *FrizoTutorialManager::I(); }

    // Returns the step just added, so that a caller can set further fields on it, such as the item
    // type.
    FrizoNewTutorialInfo& PlanStep(int group, eTutorialMsgType message, std::initializer_list<Point> cells = {}) {
        plan.stageInfo.bIsTutorial = true;
        FrizoNewTutorialInfo& step = plan.stageInfo.lTutorialInfo.emplace_back();
        step.nGroupIndex = group;
        step.eMsgType = message;
        step.eTextBoxPos = eTutorialTextBoxPos_TOP;
        step.strMSG = "INGAME1Desc";
        step.bIsHightCell = message == eTutorialMsgType_MSGBOX;
        for (const Point at : cells) {
            // The cell's text form is the key, so naming a cell twice keeps one entry.
            step.dHighlightCellInfo[at.ToString()] = {.pPos = at, .bIsTouch = true, .strkey = {}};
        }
        return step;
    }

    // The extra three seconds let the board and the lesson move on before the next check or tap.
    void TapAndWait(Point at) {
        Touch(Cell(at).GetNode().WorldPosition());
        runtime.StepFor(3);
    }
};

TEST_F(TutorialTest, OnlyTheShownMoveCountsAndTheNextStepPointsAtItsRocket) {
    Lay({"GGBBY", "YYPPO", "RRRRR"});
    PlanStep(0, eTutorialMsgType_POPUP);
    PlanStep(0, eTutorialMsgType_POPUP);  // Repeats its group, so it is dropped.
    PlanStep(1, eTutorialMsgType_MSGBOX, {{3, 3}});
    PlanStep(2, eTutorialMsgType_MSGBOX);
    Play(30);

    TapAndWait({3, 3});
    EXPECT_EQ(Game().snTurn, 20) << "the pop-up blocks the board";
    ASSERT_TRUE(Press("TutorialContinue"));
    // The index goes from 0 to 1 after one press, which shows that the second pop-up was not
    // queued.
    EXPECT_EQ(Lesson().nNowGroupIndex, 1);

    // This cell is not among the step's cells, so the tap must cost no turn.
    TapAndWait({1, 1});
    EXPECT_EQ(Game().snTurn, 20);
    EXPECT_THAT(ReachableControls(), testing::IsEmpty());

    TapAndWait({3, 3});
    // Step 2 names no cells, yet the lesson highlights the cell of the last move. The two moves
    // take the turns from 20 to 18, and the second ends the lesson.
    EXPECT_THAT(Lesson().lHilightCell, testing::ElementsAre(Board().CellAt({3, 3})));
    TapAndWait({3, 3});
    EXPECT_EQ(Game().snTurn, 18);
    EXPECT_FALSE(Game().bIsTutorial);
    EXPECT_THAT(ReachableControls(), testing::SizeIs(5)) << "the items and pause";
}

TEST_F(TutorialTest, AChosenBoosterIsSpentOnce) {
    LayFullBoard();
    PlanStep(0, eTutorialMsgType_MSGBOX, {{1, 9}, {2, 9}});
    Own(eGoodsType_BOOSTER_BOMB, 3);
    Player().StageInfo.SetStageBooster(eGoodsType_BOOSTER_BOMB, true);
    Play(30);
    TapAndWait({1, 9});

    ASSERT_FALSE(Game().bIsTutorial);
    // One of the three bombs is spent, and exactly one lies on the board once the lesson's move is
    // over.
    EXPECT_EQ(Owned(eGoodsType_BOOSTER_BOMB), 2);
    EXPECT_EQ(std::ranges::count(kAllPoints, eSpecial_BOMB, [](Point at) { return Block(at).special; }), 1);
}

TEST_F(TutorialTest, AnItemLessonTakesOnlyItsItem) {
    LayFullBoard();
    PlanStep(0, eTutorialMsgType_MSGBOX).eItemType = eGoodsType_GAME_PUNCH;
    PlanStep(1, eTutorialMsgType_MSGBOX, {{5, 5}}).eItemType = eGoodsType_GAME_PUNCH;
    Own(eGoodsType_GAME_HAMMER, 1);
    Own(eGoodsType_GAME_PUNCH, 2);
    Play(30);
    runtime.StepFor(0.5f);

    // The result is left unchecked, as the button may be out of reach. One hammer is owned, so a
    // lack of stock is not what keeps it from being selected.
    Press("ItemHammer");
    TapAndWait({1, 9});
    EXPECT_EQ(Game().nSelectItemId, eGoodsType_NONE);
    EXPECT_EQ(Game().snTurn, 20);

    ASSERT_TRUE(Press("ItemPunch"));
    // The step asks for {5, 5}, so this tap must leave the punch selected and unused.
    TapAndWait({2, 2});
    ASSERT_EQ(Lesson().nNowGroupIndex, 1);
    ASSERT_EQ(Lesson().lHilightCell.size(), 1);
    EXPECT_EQ(Game().nSelectItemId, eGoodsType_GAME_PUNCH);

    // Neither a second press of the button nor the back key may drop the selection while the step
    // waits for its cell.
    ASSERT_TRUE(Press("ItemPunch"));
    Input::QueueBack();
    runtime.StepFor(0.5f);
    EXPECT_EQ(Game().nSelectItemId, eGoodsType_GAME_PUNCH) << "the lesson's item cannot be put back";
    EXPECT_TRUE(Game().bIsTutorial);
    TapAndWait({5, 5});
    player.Settle();
    EXPECT_EQ(Game().nSelectItemId, eGoodsType_NONE);
    EXPECT_EQ(Owned(eGoodsType_GAME_PUNCH), 2) << "the lesson is free";
    EXPECT_FALSE(Game().bIsTutorial);
}

}  // namespace
}  // namespace frizo
