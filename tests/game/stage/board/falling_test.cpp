/*
 * Checks where blocks come to rest after a move, how walls hold and release them, and what a
 * pooled block keeps. A test writes a small board as text, taps cells and compares whole columns
 * as letters from the top, with "x" for an obstacle and "." for an empty cell. Start adds a purple
 * pair and a goal that keep the game going; tests about winning or a dead board use LaySource
 * instead. Points are column first, then row, counted from 1 at the top left.
 */
#include "game/foundation/const_value.h"
#include "game/stage/board/board_test.h"

namespace frizo {
namespace {

using Falling = BoardTest;

// The red pair at the bottom is tapped; what the first column holds afterwards.
TEST_F(Falling, BlocksFallAsFarAsTheirPathGoes) {
    // In the first case the red leaves, so B drops to the third row and G to the second. In the
    // fourth the jailed B stays and carries G, while the Y below it drops to the bottom.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {": G _; : B _; : R R", ".GB"},
        {": G _; : _ _; : B _; : _ _; : R R", ".GB"},
        {": G _; : m _; : R R", "Gx."},
        {": G _; : Bj _; : Y _; : R R", "GB.Y"},
        {"E = end; : G _; : BE _; : R R", "GB."},
        {": G _; : Y _; : Rg _; : . _; : R R", "GYR.."},
        {"spawn 1,1 Y; : G _; : R _; : R R", "YYG"},
    };
    for (const auto& [source, column] : cases) {
        Start(source);
        // Each row of the source begins with a colon, so their number is the row of the red pair.
        Move({2, static_cast<int>(std::ranges::count(source, ':'))});
        EXPECT_EQ(Column(1), column) << source;
    }
}

TEST_F(Falling, ANewBlockShowsOnlyBelowTheTopOfItsSpawnCell) {
    Start("spawn 1,2 Y; : m _; : R R");
    FrizoCell& spawnCell = Cell({1, 2});
    player.Tap({2, 2});
    int clippedFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        runtime.Step();
        const Handle<FrizoBlockBase> block = spawnCell.linkBlock;
        if (block && block->panel->clip) {
            // The upper edge of the visible part, in board coordinates. While the block slides in
            // it must stay on the upper edge of the spawn cell, or the block would be drawn over
            // the obstacle above.
            const float top = block->GetNode().position.y + block->panel->ClipRect()->max.y;
            EXPECT_NEAR(top, spawnCell.Position().y + VALUE::CELL_SIZE / 2.0f, 0.1f);
            ++clippedFrames;
        }
    }
    // Without a clipped frame the check in the loop would never have run.
    EXPECT_GT(clippedFrames, 0);
    EXPECT_FALSE(spawnCell.linkBlock->panel->clip);
}

TEST_F(Falling, ABlockArrivesInAnEmptyGoldCageAndStays) {
    // No tap is needed: the board settles when play begins, and R drops into the cage with G
    // following.
    Start(": G _; : R R; : g _");
    EXPECT_EQ(Column(1), ".GR");
    EXPECT_EQ(Cell({1, 3}).linkBlock->GetNode().position, Cell({1, 3}).Position());
}

TEST_F(Falling, BlocksPassSeveralPortalsInOneFall) {
    // Column 1 leads into column 3 and that into column 5. Both blocks stop in column 3 while the
    // reds fill column 5, and go on once these are gone.
    Start("portal 1,2 3,1; portal 3,2 5,1; : G _ . _ R; : B _ . _ R");
    EXPECT_EQ(Column(3), "GB");
    Move({5, 1});
    EXPECT_EQ(Column(1) + Column(3) + Column(5), "....GB");
}

TEST_F(Falling, AGiantDollWaitsUntilBothColumnsAreFree) {
    Start("D = giant_doll; : D + !; : + + _; : R G _; : R G _");
    // Clears only the left column under the doll. It spans both, so it may not move or tilt until
    // the right one is free too.
    Move({1, 3});
    EXPECT_EQ(Column(1), "xx..");
    Move({2, 3});
    EXPECT_EQ(Column(1) + Column(2), "..xx..xx");
}

TEST_F(Falling, ADollOnItsLastFallWinsTheLastMove) {
    // The only move is spent before the doll has arrived, so the result has to wait for the end of
    // the fall.
    LaySource("moves 1; goals doll; : d .; : R .; : R .");
    Plan({2, 2}, 'G');
    Plan({2, 3}, 'B');
    Play();
    Move({1, 2});
    EXPECT_TRUE(Game().bIsSuccess);
}

TEST_F(Falling, AOneCellFallIsQuick) {
    Start(": G _; : R R");
    const Handle<FrizoBlockBase> block = Cell({1, 1}).linkBlock;
    player.Tap({1, 2});
    // The time counts from the start of the drop, not from the tap, so the removal of the reds is
    // left out.
    ASSERT_TRUE(runtime.StepUntil([&] { return block->state == eBlockState_DROP; }, 1));
    EXPECT_TRUE(runtime.StepUntil([&] { return block->GetNode().position == Cell({1, 2}).Position(); }, 0.17f));
    player.Settle();
}

using Walls = BoardTest;

TEST_F(Walls, IceAndConcreteHoldTheirBlocksUntilTheirColourBreaksThem) {
    for (const std::string_view wall : {"ice 1,2-3,4 red 4", "concrete 1,2-3,4 red 4"}) {
        Start(fmt::format(
            "{}; spawn 5,1-6,1 R; : Y _ _ _ R R; : . B B _ _ _; : G x . _ G G; : . . . _ _ _; : . . . _ _ _", wall));
        // The blues are behind the wall, so this tap removes nothing, and the greens after it do
        // not count. The wall asks for 4 reds: the first pair leaves it standing, the second
        // breaks it, and Y and G fall while B rests on the box.
        Move({2, 2});
        Move({5, 3});
        Move({5, 1});
        EXPECT_EQ(Column(1) + Column(2), "Y.G..Bx..") << wall;
        Move({5, 1});
        EXPECT_EQ(Column(1) + Column(2), "...YGBx..") << wall;
        EXPECT_TRUE(Game().lIceWall.empty() && Game().lConcreteWall.empty());
    }
}

TEST_F(Walls, TheBoardIsNotDeadWhileAWallIsAboutToUncoverAMove) {
    // LaySource leaves out the purple pair of Start, which would always offer a move. Here the
    // blues are the only pair left, and they are covered until the ice breaks.
    LaySource("spawn none; ice 3,1-4,2 red 2; : R R B B; : _ _ G Y");
    Play();
    Move({1, 1});
    EXPECT_EQ(Game().eGameState, eState_USER);
    EXPECT_FALSE(Cell({3, 1}).linkBlock->bIsFrontWall);
}

TEST_F(Walls, WhatAWallLetsGoFallsOnlyIfItsKindDoes) {
    Start("M = money_jar blue; ice 1,1-2,2 red 2; : M Y _ R R; : . . _ _ _; : . . _ _ _");
    Move({4, 1});
    runtime.StepFor(1);
    EXPECT_TRUE(Game().lIceWall.empty());
    EXPECT_EQ(Column(1) + Column(2), "x....Y");
}

TEST_F(Walls, ABlindLosesOneCellForEachRemovalBesideIt) {
    // Three reds go in each move, yet the blind loses one cell per move, so 2, 1 and 0 remain.
    Start("blind 2,1-2,3; spawn 1,1 R; : R G; : R B; : R Y");
    for (int covered = 2; covered >= 0; --covered) {
        Move({1, 1});
        const auto isCovered = [](const Handle<FrizoCell>& cell) {
            return cell->linkBlock && cell->linkBlock->bIsFrontWall;
        };
        EXPECT_EQ(std::ranges::count_if(Board().cellList, isCovered), covered);
    }
    runtime.StepFor(1);
    EXPECT_TRUE(Game().lBlind.empty());
}

TEST_F(BoardTest, ABlockFromThePoolForgetsItsLastUse) {
    Start("K = cake; : R K + G; : R + + G");
    const Handle<FrizoBlockBase> plate = Cell({2, 1}).linkBlock;
    Move({1, 1});
    Move({4, 1});
    // Marks the pooled block as still covered; a block that is reused must come without this mark
    // and with the slices it had lost.
    plate->bIsFrontWall = true;
    FrizoBlockInfo cake(eBlockType_CAKE);
    cake.bIsGravity = false;
    Cell({1, 1}).CreateBlock(cake, true);
    // The same object has to come back, or the checks below would look at a fresh block and prove
    // nothing.
    ASSERT_EQ(Cell({2, 1}).CreateBlock(cake, true), plate);
    EXPECT_FALSE(plate->bIsFrontWall);
    EXPECT_TRUE(plate->IsPartShown(2));
}

}  // namespace
}  // namespace frizo
