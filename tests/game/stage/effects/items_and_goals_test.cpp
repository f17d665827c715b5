/*
 * Plays items, goals and soda bottles on a planned board and checks what they hit, collect and
 * count. Tests that need just the outcome use Move, while those that look at a moment in between
 * tap and then step the runtime themselves. An item is chosen through Game().nSelectItemId after
 * Begin and before the tap. Flights builds on the same fixture and adds a bottle with the blocks
 * that fill it, for tests of things that travel before they count.
 */
#include "effects_test.h"
#include "game/stage/effects/goals/mission_get_effect.h"
#include "game/stage/effects/items/weight.h"
#include "game/stage/gameflow/mission_board.h"

namespace frizo {
namespace {

using Items = EffectsTest;

// The tap falls on (5, 5), a corner away from the anchor, yet the hit points are kept at the
// anchor (4, 4): 3 less 1 leaves 2, and the lost piece counts as one collected.
TEST_F(Items, TheHammerChipsOnePieceOffAChocolateBox) {
    PlanLarge({4, 4}, eBlockType_CHOCOLATE, 3);
    Begin();
    Game().nSelectItemId = eGoodsType_GAME_HAMMER;
    Move({5, 5});
    EXPECT_EQ(Block({4, 4}).nHP, 2);
    EXPECT_EQ(Collected(eBlockType_CHOCOLATE), 1);
}

TEST_F(Items, TheWeightStrikesWhatIsLeftWhenItsClipEnds) {
    Begin();
    Game().nSelectItemId = eGoodsType_GAME_IRON;
    player.Tap({4, 4});
    // The weight's effect must be in the scene before its animator can be found and stopped.
    // Stopping the clip early leaves part of column 4 unstruck, and the whole column must still
    // go.
    ASSERT_TRUE(runtime.StepUntil([] { return Game().bIsSpecial; }, 1));
    Scenes::FindComponent<FrizoItemEffect_Iron>()->animator->Stop();
    player.Settle();
    ExpectGone([](int x, int) { return x == 4; });
}

TEST_F(Items, TheBoardStaysBusyWhileABallThatTheWeightSetOffIsAtWork) {
    // The ball stands in column 4, which the weight strikes, while the red block at (8, 8) is out
    // of the weight's reach and can go only through the ball. It is checked as soon as bIsSpecial
    // clears, with no settling, so a flag cleared too early would fail here.
    Plan({4, 2}, '@');
    Plan({8, 8}, 'R');
    Begin();
    Game().nSelectItemId = eGoodsType_GAME_IRON;
    player.Tap({4, 4});
    ASSERT_TRUE(runtime.StepUntil([] { return Game().bIsSpecial; }, 1));
    ASSERT_TRUE(runtime.StepUntil([] { return !Game().bIsSpecial; }, 10));
    EXPECT_TRUE(IsGone({8, 8}));
}

class Flights : public EffectsTest {
  protected:
    // A green bottle at (1, 5) and (2, 5), which points to the right, and the two green blocks that fill it.
    void PlanBottle() {
        // The bottle has 2 hit points, one for each of the green blocks that a tap at (8, 1) sends
        // to it.
        PlanLarge({2, 5}, eBlockType_SODA_BOTTLE, 2, eColorType_GREEN);
        PlannedBlock({2, 5}).eSodaType = eSodaBottleDirection_RIGHT;
        Plan({8, 1}, 'G');
        Plan({9, 1}, 'G');
    }
};

TEST_F(Flights, AGoalsCountDropsWhenItsItemsLand) {
    PlanGoal(eBlockType_ORANGE, 50);
    Begin();
    // This is a reference, so the later checks see the count as it is then. After 1 second two
    // flights are under way and 50 are still left; half a second later both have landed and 48 are
    // left.
    const int& left = Game().bMissionBoard->lMissionBoardInfo.front().snRemainCount;
    player.Tap({1, 9});
    runtime.StepFor(1);
    EXPECT_EQ(FrizoMissionGetEffect::nTotalCount(), 2);
    EXPECT_EQ(left, 50);
    runtime.StepFor(0.5f);
    EXPECT_EQ(FrizoMissionGetEffect::nTotalCount(), 0);
    EXPECT_EQ(left, 48);
}

TEST_F(Flights, FiguresTakeOffFromTheirObstaclesAndLand) {
    for (const eBlockType type :
         {eBlockType_PIGEON, eBlockType_BERRYBUSH, eBlockType_DINOEGG, eBlockType_SNAILBRO, eBlockType_CHEESE}) {
        // Each figure gets a freshly laid board, so the obstacle of the round before cannot be hit
        // again. One figure landing takes the goal from 5 to 4.
        LayFullBoard();
        PlannedBlock({3, 9}) = FrizoBlockInfo(type);
        PlanGoal(type, 5);
        Begin();
        Move({1, 9});
        runtime.StepFor(2);
        EXPECT_EQ(Game().bMissionBoard->FindRow(type)->snRemainCount, 4) << EnumName(type);
    }
}

TEST_F(Flights, WhatASpawnerThrowsLandsOnItsReservedPlace) {
    // The rocket runs along row 5 and so strikes both the basket at x 2 and the pea at x 3.
    Plan({5, 5}, '-');
    for (const auto& [x, type] : {std::pair(2, eBlockType_BALL_BASKET), {3, eBlockType_PEA}}) {
        PlannedBlock({x, 5}) = FrizoBlockInfo(type);
    }
    PlanGoal(eBlockType_BALL, 5);
    PlanGoal(eBlockType_PEA, 9);
    Begin();
    Move({5, 5});
    runtime.StepFor(2);
    const auto onBoard = [](eBlockType type) {
        return std::ranges::count_if(kAllPoints, [&](Point at) { return Block(at).type == type; });
    };
    EXPECT_EQ(onBoard(eBlockType_BALL), 1);
    EXPECT_EQ(onBoard(eBlockType_PEA), 3);
    // An entry left in either container after the landing would mean that a throw was never
    // finished.
    EXPECT_TRUE(Game().dMakeBallon.empty() && Game().dMakePea.empty());
}

TEST_F(Flights, SodaCollectsEveryPinAndEverySlice) {
    PlanBottle();
    // The pins cover (3, 4) to (4, 5) and the cake (6, 5) to (7, 6), so both lie across the
    // bottle's row. The cake yields four slices although it has 1 hit point, and its far corner
    // (7, 6) goes too, though it is off that row.
    PlanLarge({3, 4}, eBlockType_BOWLINGPIN, 4, eColorType_RED);
    PlanLarge({6, 5}, eBlockType_CAKE, 1);
    Begin();
    Move({8, 1});
    EXPECT_EQ(Collected(eBlockType_BOWLINGPIN), 4);
    EXPECT_EQ(Collected(eBlockType_CAKE), 4);
    EXPECT_TRUE(IsGone({3, 4}) && IsGone({7, 6}));
}

TEST_F(Flights, SodaDestroysWhateverItMeetsAndThawsWhatSurvives) {
    PlanBottle();
    PlanLarge({3, 5}, eBlockType_CHOCOLATE, 9);
    PlanLarge({5, 4}, eBlockType_KING_PINATA, 5);
    Plan({7, 5}, '#');
    PlannedBlock({7, 5}).nHP = 4;
    PlannedBlock({8, 5}) = FrizoBlockInfo(eBlockType_DOLL);
    Begin();
    Move({8, 1});
    // These points cover the bottle itself, the chocolate at its start and at its far corner, the
    // large piñata and the obstacle. Their 9, 5 and 4 hit points do not save them, while the doll
    // at (8, 5) stays and must lose its soda mark.
    for (const Point at : {Point(2, 5), {3, 5}, {4, 6}, {5, 4}, {7, 5}}) {
        EXPECT_TRUE(IsGone(at)) << at.ToString();
    }
    EXPECT_FALSE(IsGone({8, 5}));
    for (const Handle<FrizoCell> cell : Board().cellList) {
        EXPECT_FALSE(cell->linkBlock && cell->linkBlock->bIsSodaBottle) << cell->strCellName;
    }
}

TEST_F(Flights, ABottlesOwnShotsTakeItsTargetsOneAtATime) {
    PlanBottle();
    Plan({4, 5}, '#');
    Plan({5, 5}, '#');
    PlannedBlock({4, 5}).nHP = 3;
    Begin();
    FrizoBlockBase& bottle = *Cell({2, 5}).linkBlock;
    // The targets are set by hand and the green blocks are not tapped, so the three calls below
    // are the shots under test. The first one removes the block with 3 hit points outright and
    // leaves the second target standing.
    bottle.lRemove = {&Cell({4, 5}), &Cell({5, 5})};
    bottle.SodaBottleFire();
    EXPECT_FALSE(Cell({4, 5}).linkBlock);
    EXPECT_TRUE(Cell({5, 5}).linkBlock);
    bottle.SodaBottleFire();
    bottle.SodaBottleFire();
    EXPECT_FALSE(Cell({5, 5}).linkBlock);
}

TEST_F(Flights, SodaThawsABlockThatHasLeftItsPath) {
    PlanBottle();
    PlannedBlock({8, 5}) = FrizoBlockInfo(eBlockType_DOLL);
    Begin();
    const Handle<FrizoBlockBase> doll = Cell({8, 5}).linkBlock;
    player.Tap({8, 1});
    ASSERT_TRUE(runtime.StepUntil([&] { return doll->bIsSodaBottle; }, 3));
    // The doll is moved once it bears the soda mark, so clearing the mark by looking at the cells
    // of the path would miss it. The handle follows the block itself and not its cell.
    Cell({8, 5}).SwitchLinkBlock(Cell({8, 6}));
    player.Settle();
    EXPECT_FALSE(doll->bIsSodaBottle);
}

TEST_F(Flights, ALateFlightSkipsABottleThatHasGone) {
    PlanBottle();
    Begin();
    const Handle<FrizoBlockBase> bottle = Cell({2, 5}).linkBlock;
    player.Tap({8, 1});
    ASSERT_TRUE(runtime.StepUntil([] { return FrizoMissionGetEffect::nTotalCount() > 0; }, 1));
    bottle->Destroy();
    runtime.StepFor(2);
    EXPECT_EQ(FrizoMissionGetEffect::nTotalCount(), 0);
    // Two arriving flights would have brought the 2 hit points down to 0, so a value above 0 shows
    // that the destroyed bottle was not filled to the end.
    EXPECT_GT(bottle->blockInfo.nHP, 0);
}

}  // namespace
}  // namespace frizo
