/*
 * Checks which cells the special blocks strike, in what order, and what that does to obstacles,
 * score and counts. Most tests plant specials on the full board, call Begin, move at one of them
 * and compare the gone blocks with a pattern. Others step frame by frame to see the order of the
 * strikes, or break in on an effect to see that it still ends. The last one starts new stages in
 * the middle of effects, because their counts are static and outlive a stage.
 */
#include "effects_test.h"
#include "game/stage/effects/changes/match_effect.h"
#include "game/stage/effects/specials/special_effect_base.h"

namespace frizo {
namespace {

using Specials = EffectsTest;

// The reach is inclusive on both sides, so a middle of 5 and a reach of 1 take in 4, 5 and 6.
bool Near(int value, int middle, int reach) {
    return std::abs(value - middle) <= reach;
}

TEST_F(Specials, EachStrikesItsOwnPattern) {
    struct Case {
        std::string_view specials;  // At (5, 5) and to its right.
        bool (*isStruck)(int x, int y);
    };
    // A bomb alone clears 3 by 3 cells and two bombs 7 by 7. Two rockets make a cross, and a bomb
    // with a rocket widens that cross to three rows and three columns.
    const Case cases[] = {
        {"-", [](int, int y) { return y == 5; }},
        {"|", [](int x, int) { return x == 5; }},
        {"*", [](int x, int y) { return Near(x, 5, 1) && Near(y, 5, 1); }},
        {"--", [](int x, int y) { return x == 5 || y == 5; }},
        {"*|", [](int x, int y) { return Near(x, 5, 1) || Near(y, 5, 1); }},
        {"**", [](int x, int y) { return Near(x, 5, 3) && Near(y, 5, 3); }},
        {"@@", [](int, int) { return true; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.specials);
        LayFullBoard();
        for (int index = 0; index < std::ssize(each.specials); ++index) {
            Plan({5 + index, 5}, each.specials[index]);
        }
        Begin();
        Move({5, 5});
        ExpectGone(each.isStruck);
    }
}

// The eight cells that a line from that cell reaches, nearest first.
std::vector<Point> Line(Point from, Point step) {
    std::vector<Point> cells;
    // Counting from 1 leaves out the starting cell itself, so a line from (1, 5) to the right runs
    // from (2, 5) to (9, 5).
    for (int i = 1; i <= 8; ++i) {
        cells.push_back(from + step * i);
    }
    return cells;
}

// A rocket, the car and the weight strike each cell as they pass it, the nearest first; a bomb its whole square at
// once.
TEST_F(Specials, LinesStrikeAsTheyTravelAndABombAllAtOnce) {
    struct Case {
        char special;  // Or a space for an item.
        eGoodsType item;
        Point at;
        std::vector<Point> cells;  // In the order in which they are struck.
    };
    // For the items the line starts at the edge and not at the tapped cell: from (10, 5) it lists
    // (9, 5) to (2, 5), and from (5, 0) it lists (5, 1) to (5, 8). The bomb's list holds six of
    // its neighbours, whose order does not matter since they go together.
    const Case cases[] = {
        {'-', eGoodsType_NONE, {1, 5}, Line({1, 5}, {1, 0})},
        {'|', eGoodsType_NONE, {5, 9}, Line({5, 9}, {0, -1})},
        {'*', eGoodsType_NONE, {5, 5}, {{4, 4}, {6, 4}, {4, 6}, {6, 6}, {5, 4}, {5, 6}}},
        {' ', eGoodsType_GAME_PUNCH, {5, 5}, Line({10, 5}, {-1, 0})},
        {' ', eGoodsType_GAME_IRON, {5, 5}, Line({5, 0}, {0, 1})},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.special << each.item);
        LayFullBoard();
        if (each.special != ' ') {
            Plan(each.at, each.special);
        }
        Begin();
        Game().nSelectItemId = each.item;
        player.TapNow(each.at);
        // A -1 marks a cell that is not yet struck. The first frame in which its block is gone is
        // kept, and the loop ends early once no -1 remains.
        std::vector<int> frames(each.cells.size(), -1);
        for (int frame = 1; frame <= 180 && std::ranges::count(frames, -1) > 0; ++frame) {
            runtime.Step();
            for (size_t i = 0; i < frames.size(); ++i) {
                if (frames[i] < 0 && IsGone(each.cells[i])) {
                    frames[i] = frame;
                }
            }
        }
        // This has to hold before the order is judged, because a -1 left over would distort both
        // the sorting and the spread.
        ASSERT_EQ(std::ranges::count(frames, -1), 0);
        EXPECT_TRUE(std::ranges::is_sorted(frames));
        const int spread = frames.back() - frames.front();
        if (each.special == '*') {
            EXPECT_EQ(spread, 0);
        } else {
            EXPECT_GT(spread, 3) << "the far end is reached some frames after the near one";
        }
    }
}

TEST_F(Specials, ARocketReachesEightCellsAndFliesOverHoles) {
    // The space makes a hole at x 4. The rocket at x 1 reaches x 2 to 9, so the block at x 10
    // stays. The hole started without a block, so ExpectGone passes over it although the condition
    // includes it.
    Lay({"-YB YBYBYB", "OO"});
    Begin();
    Move({1, 1});
    ExpectGone([](int x, int y) { return y == 1 && x <= 9; });
}

TEST_F(Specials, AStruckSpecialFiresAloneAndScoresNothingItself) {
    // The strikes form a chain: row 5 hits the rocket at (7, 5), its column hits the one at (7,
    // 4), and that one clears row 4.
    Plan({2, 5}, '-');
    Plan({7, 5}, '|');
    Plan({7, 4}, '-');
    Begin();
    Move({2, 5});
    ExpectGone([](int x, int y) { return x == 7 || y == 4 || y == 5; });
    // Two rows and a column of nine cells each, less the two crossings, make 25. Three of those
    // are the specials, which leaves 22 blocks at 10 points.
    EXPECT_EQ(Game().snUserScore, 250 + 22 * 10);
}

TEST_F(Specials, AMirrorBallTakesItsColourOutOfJailsAndHitsWhatStandsBeside) {
    Plan({5, 5}, '@');
    Plan({2, 2}, 'R');
    // This red block is in a jail. The ball has to open the jail and take the block in one go, and
    // the obstacle below it at (8, 4) is hit as a neighbour.
    Plan({8, 3}, 'r');
    Plan({8, 4}, '#');
    Begin();
    Move({5, 5});
    ExpectGone([](int x, int y) { return (x == 5 && y == 5) || (x == 2 && y == 2) || (x == 8 && (y == 3 || y == 4)); });
    EXPECT_EQ(Cell({8, 3}).cellInfo.subType, eSubCellType_None);
}

TEST_F(Specials, AMirrorBallWithABombMakesBombsOfTheBallsColourAndCountsThemOnce) {
    Plan({5, 5}, '*');
    // The bomb is made green so that its colour differs from the ball's target. Bombs must appear
    // at the two red blocks, and each of those counts once although it is first changed and then
    // blown up.
    PlannedBlock({5, 5}).type = eBlockType_GREEN;
    Plan({6, 5}, '@');
    Plan({2, 2}, 'R');
    Plan({8, 8}, 'R');
    Begin();
    Move({5, 5});
    ExpectGone([](int x, int y) {
        return (Near(x, 2, 1) && Near(y, 2, 1)) || (Near(x, 8, 1) && Near(y, 8, 1)) || (y == 5 && (x == 5 || x == 6));
    });
    EXPECT_EQ(Collected(eBlockType_RED), 2);
}

TEST_F(Specials, ALargeObstacleTakesOneHitFromAPatternThatCrossesSeveralOfItsCells) {
    Plan({5, 5}, '-');
    // Row 5 crosses two cells of each large obstacle, (2, 5) and (3, 5) here and (7, 5) and (8, 5)
    // of the pins. The chocolate goes from 9 to 7 and the pins from 4 to 3, and what is collected
    // matches the loss.
    PlanLarge({2, 4}, eBlockType_CHOCOLATE, 9);
    PlanLarge({7, 4}, eBlockType_BOWLINGPIN, 4, eColorType_GREEN);
    Begin();
    Move({5, 5});
    EXPECT_EQ(Block({2, 4}).nHP, 7);
    EXPECT_EQ(Collected(eBlockType_CHOCOLATE), 2);
    EXPECT_EQ(Block({7, 4}).nHP, 3);
    EXPECT_EQ(Collected(eBlockType_BOWLINGPIN), 1);
}

TEST_F(Specials, BlindsShieldPinsAndChocolate) {
    // The first round sends a single rocket at pins, the second a pair of balls, which strikes the
    // whole board, at chocolate.
    for (const char partner : {'B', '@'}) {
        LayFullBoard();
        Plan({5, 5}, partner == '@' ? '@' : '-');
        Plan({5, 6}, partner);
        const eBlockType type = partner == '@' ? eBlockType_CHOCOLATE : eBlockType_BOWLINGPIN;
        PlanLarge({7, 4}, type, 4, partner == '@' ? eColorType_NONE : eColorType_GREEN);
        // The obstacle is two cells wide, so it takes a blind in each of columns 7 and 8. Both
        // begin in its top row.
        PlanBlind({7, 4}, 5);
        PlanBlind({8, 4}, 5);
        Begin();
        Move({5, 5});
        EXPECT_EQ(Block({7, 4}).nHP, 4) << partner;
        EXPECT_EQ(Collected(type), 0) << partner;
    }
}

TEST_F(Specials, GatheringDoesNotWaitForABlockThatHasGone) {
    Plan({5, 5}, '-');
    Plan({6, 5}, '|');
    Begin();
    player.Tap({5, 5});
    ASSERT_TRUE(runtime.StepUntil([] { return Game().bIsSpecial; }, 1));
    // The partner is destroyed while the two are gathering. If the effect waited for it to arrive,
    // the rocket would not fire and (1, 5) would keep its block.
    Cell({6, 5}).linkBlock->Destroy();
    player.Settle();
    EXPECT_TRUE(IsGone({1, 5}));
}

TEST_F(Specials, AStageThatIsLeftInMidEffectLeavesNothingCounted) {
    Plan({5, 5}, '*');
    Plan({6, 5}, '*');
    Begin();
    player.Tap({5, 5});
    runtime.StepFor(1);
    // Without an effect in progress the zeros below would prove nothing.
    ASSERT_EQ(FrizoBlockSpecialEffectBase::nTotalCount_NoCandy(), 1);

    Lay({"GGGGG", "OO"});
    Begin();
    EXPECT_EQ(FrizoBlockSpecialEffectBase::nTotalCount(), 0);
    EXPECT_EQ(FrizoBlockSpecialEffectBase::nTotalCount_NoCandy(), 0);
    player.Tap({1, 1});
    ASSERT_TRUE(runtime.StepUntil(FrizoBlockMatchEffect::bMoving, 1));

    // Begins the same plan again while the matched blocks are still moving, so both the moving
    // state and the count have to be cleared by the new start.
    Begin();
    EXPECT_FALSE(FrizoBlockMatchEffect::bMoving());
    EXPECT_EQ(FrizoBlockEffectBase::nTotalCount(), 0);
}

}  // namespace
}  // namespace frizo
