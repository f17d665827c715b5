/*
 * Checks how obstacles take hits, what counts towards a goal and how they move or fall afterwards.
 * Two tables of cases run through Check, which writes a board around one obstacle, plays the moves
 * and compares its hit points and the collected count. The other tests lay out boards of their own
 * for obstacles that span cells, run, climb, launch or leave through exits.
 */
#include "game/stage/board/board_test.h"

namespace frizo {
namespace {

// Stands for an obstacle that has left its cell. It cannot be 0, because a cake part stays on the
// board with 0 hit points.
constexpr int kGone = -1;
// Used in place of a number of matches; Check still makes one move for it, the tap on the rocket.
constexpr int kRocket = 0;

// An obstacle at 3,1 is hit by that many red matches on its left, or by one rocket along its row.
struct HitCase {
    // Written into the stage source as it is: the kind, then hit points, colour or a front layer.
    std::string_view words;
    int matches;
    int hitPointsLeft;
    // Counts entries in the list of collected blocks, which can grow while the obstacle stays, as
    // with the pigeon.
    int collected;
    std::string_view goal = "";
};

// "box 3" loses one point per match, so two leave 1. A red match does nothing to "box blue", but a
// rocket ignores the colour. A jail takes the first hit in place of the box, a gold cage
// withstands matches altogether, and a bubble lets the hit through.
constexpr HitCase kSmallCases[] = {
    {"box 3", 2, 1, 0},
    {"box 3", 3, kGone, 1},
    {"box 3", kRocket, 2, 0},
    {"box red", 1, kGone, 1},
    {"box blue", 1, 1, 0},
    {"box blue", kRocket, kGone, 1},
    {"ball", 1, kGone, 1},
    {"ball red", 1, kGone, 1},
    {"ball blue", 1, 1, 0},
    {"ball blue", kRocket, kGone, 1},
    {"metalbox", 1, 1, 0},
    {"metalbox", kRocket, kGone, 1},
    {"pinata", 1, 1, 0},
    {"pinata", kRocket, kGone, 1},
    {"bulb", 2, kGone, 1},
    {"bulb red", 2, kGone, 1},
    {"bulb blue", 1, 2, 0},
    {"bulb blue", kRocket, 1, 0},
    {"avocado", 3, kGone, 1},
    {"dinoegg", 3, 1, 0},
    {"dinoegg", 4, kGone, 1, "dinoegg"},
    {"jar", 1, 1, 0},
    {"jar", 2, kGone, 1},
    {"money_jar blue", 2, 2, 0},
    {"money_jar red", 2, kGone, 1},
    {"money_jar blue", kRocket, 1, 0},
    {"paint", 1, 1, 0},
    {"paint", 2, kGone, 1},
    {"paint blue", 2, 1, 0},
    {"paint blue", kRocket, kGone, 1},
    {"safe", 1, 1, 0},
    {"safe", 2, kGone, 1, "safe"},
    {"snailbro", 2, kGone, 1},
    {"cheese", 1, 1, 0},
    {"cheese", 2, kGone, 1, "cheese"},
    {"bubble_gum", 1, kGone, 1},
    {"toxic_slime", 1, kGone, 1},
    {"pigeon", 2, 1, 2, "pigeon 9"},
    {"pigeon red", 1, 1, 1, "pigeon 9"},
    {"pigeon blue", 1, 1, 0, "pigeon 9"},
    {"pigeon steel", 1, 1, 0, "pigeon 9"},
    {"pigeon steel", kRocket, 1, 1, "pigeon 9"},
    {"berrybush", 1, 1, 1, "berrybush 2"},
    {"berrybush", 2, kGone, 3, "berrybush 2"},
    {"dollbox", 5, 1, 0},
    {"doll", kRocket, 1, 0},
    {"toyrocket", kRocket, 1, 0},
    {"box 2 jail", 1, 2, 0},
    {"box 2 jail", 2, 1, 0},
    {"box 2 goldcage", 2, 2, 0},
    {"box 2 bubble", 1, 1, 0},
};

// The same for a 2 x 2 object, of which the match touches one cell and the rocket crosses two.
constexpr HitCase kLargeCases[] = {
    {"chocolate", 2, 7, 2},
    {"chocolate 2", 2, kGone, 2},
    {"king_pinata", 1, 5, 0},
    {"king_pinata", kRocket, 4, 0},
    {"king_pinata 1", kRocket, kGone, 1},
    {"bowlingpin red", 3, 1, 3},
    {"bowlingpin red", 4, kGone, 4},
    {"bowlingpin blue", 1, 4, 0},
    {"bowlingpin red blue red", 3, 3, 2},
    {"bowlingpin blue", kRocket, 3, 1},
    {"cake", 2, 0, 1},
    {"cake", kRocket, 0, 2},
    {"giant_doll", kRocket, 1, 0},
};

class Obstacles : public BoardTest {
  protected:
    void Check(const HitCase& hit, std::string_view rightOfIt, std::string_view secondRow) {
        SCOPED_TRACE(fmt::format("{} after {} matches", hit.words, hit.matches));
        // For matches, a red pair beside the obstacle is refilled by spawn cells, so the same tap
        // can be repeated. For a rocket, "- ." puts it into that place, and "moves 9" merely fills
        // the slot of the spawn setting.
        Start(fmt::format("X = {}; {}; : {} X {} _ !; {}goals {}", hit.words,
                          hit.matches ? "spawn 1,1-2,1 R" : "moves 9", hit.matches ? "R R" : "- .", rightOfIt,
                          secondRow, hit.goal));
        // Read before the moves, because afterwards the cell may be empty or hold another block.
        const eBlockType type = Block({3, 1}).type;
        Moves({1, 1}, std::max(hit.matches, 1));
        EXPECT_EQ(Block({3, 1}).type == type ? Block({3, 1}).nHP : kGone, hit.hitPointsLeft);
        EXPECT_EQ(Collected(type), hit.collected);
    }
};

TEST_F(Obstacles, SmallOnesYieldToTheirHits) {
    for (const HitCase& hit : kSmallCases) {
        Check(hit, "_", "");
    }
}

TEST_F(Obstacles, LargeOnesYieldToTheirHits) {
    for (const HitCase& hit : kLargeCases) {
        // Each "+" is a further cell of the object, which covers columns 3 and 4 of both rows.
        Check(hit, "+", ": _ _ + + _ _; ");
    }
}

TEST_F(Obstacles, ChocolateIsHitByEveryBlockThatTouchesItButPinsFallOnce) {
    // Both reds touch both objects: the chocolate counts each of them, the pins count the match
    // once.
    Start("C = chocolate; W = bowlingpin red; : C + R W +; : + + R + +");
    Move({3, 1});
    EXPECT_EQ(Collected(eBlockType_CHOCOLATE), 2);
    EXPECT_EQ(Collected(eBlockType_BOWLINGPIN), 1);
}

TEST_F(Obstacles, ACakeGoesWithItsLastSlice) {
    Start("K = cake; : R K + G; : R + + G");
    Move({1, 1});
    // Each move takes the two slices on its side, but all four cells stay until the last slice is
    // gone.
    EXPECT_EQ(OnBoard(eBlockType_CAKE), 4);
    Move({4, 1});
    EXPECT_EQ(OnBoard(eBlockType_CAKE), 0);
    EXPECT_EQ(Collected(eBlockType_CAKE), 4);
}

TEST_F(Obstacles, AWallOrButtonComesDownWholeAndSparesItsNeighbour) {
    for (const eBlockType type : {eBlockType_STONE_WALL, eBlockType_BUTTON}) {
        Start(fmt::format("A = {0} 2; Z = {0} 2; spawn 1,1-2,1 R; : R R A A A Z Z", EnumName(type)));
        Move({1, 1});
        // The first hit leaves all 5 cells. The second removes the 3 of A together, though the
        // match touches only one of them, and the 2 of Z stay despite being the same type.
        EXPECT_EQ(OnBoard(type), 5);
        Move({1, 1});
        EXPECT_EQ(OnBoard(type), 2);
        EXPECT_EQ(Collected(type), 3);
    }
}

// The second hedge has the number in its file that the build gives to the cake.
TEST_F(Obstacles, AHedgeGoesWithItsLastLightAndTakesNothingElseAlong) {
    Start("H = billboard; K = cake; : H _ R R H H G G; : K + _ _ _ _ _ _; : + + _ _ _ _ _ _");
    // Puts out the light at 5,1 only; the hedge stays until its other light goes. The single one
    // at 1,1 is never touched.
    Move({3, 1});
    EXPECT_EQ(OnBoard(eBlockType_BILLBOARD), 3);
    Move({7, 1});
    EXPECT_EQ(OnBoard(eBlockType_BILLBOARD), 1);
    EXPECT_EQ(Collected(eBlockType_BILLBOARD), 2);
    EXPECT_EQ(OnBoard(eBlockType_CAKE), 4);
}

TEST_F(Obstacles, ASnailOrMouseThatIsSparedHidesAgain) {
    Start("n = snailbro; c = cheese; : n R R c _ G G");
    Move({2, 1});
    // The reds touch both, leaving each with 1 of 2 points. The greens touch neither, so both get
    // their point back and the sum is 4 again.
    EXPECT_EQ(Block({1, 1}).nHP + Block({4, 1}).nHP, 2);
    Move({6, 1});
    EXPECT_EQ(Block({1, 1}).nHP + Block({4, 1}).nHP, 4);
}

TEST_F(Obstacles, JamSticksAndAMoneyBagFalls) {
    Start("J = jar; M = money_jar red; : J R R M; : Y _ _ .; : G _ _ _; : G _ _ _");
    // One match hits both obstacles and removes neither. The next clears the cells under the jar,
    // which stays up while Y drops away from it.
    Move({2, 1});
    Move({1, 3});
    EXPECT_EQ(Column(1), "x..Y");
    EXPECT_EQ(Column(4), ".x");
}

TEST_F(Obstacles, FrontLayersBreakByTheirOwnRules) {
    Start(": j Ro R Gg _ _ _; : _ xo Yj _ _ _ _; : _ _ _ _ - g Bo");
    Move({2, 1});
    // A bubble bursts when its own block is matched, a jail also when the match is next to it. The
    // bubble at 2,2 and the gold cage at 4,1 were only neighbours and remain.
    EXPECT_EQ(Board().lFrizoCell, (std::vector{eSubCellType_BUBBLE, eSubCellType_JAIL, eSubCellType_JAIL}));
    EXPECT_EQ(Cell({2, 2}).cellInfo.subType, eSubCellType_BUBBLE);
    EXPECT_TRUE(Cell({4, 1}).IsCaged());

    // The rocket does what a match cannot: it opens the gold cage, and it bursts the bubble and
    // takes the blue in one hit.
    Move({5, 3});
    EXPECT_FALSE(Cell({6, 3}).IsCaged());
    EXPECT_EQ(Cell({7, 3}).cellInfo.subType, eSubCellType_None);
    EXPECT_EQ(Collected(eBlockType_BLUE), 1);
}

TEST_F(Obstacles, AFreedObstacleFallsOnlyIfItsKindDoes) {
    // The second text is column 3 after the jail has been broken: ".x" means that the obstacle
    // fell, "x." that it stayed.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ball", ".x"}, {"jar", ".x"}, {"pigeon", "x."}, {"cheese", "x."}, {"money_jar red", "x."}};
    for (const auto& [words, column] : cases) {
        Start(fmt::format("X = {} jail; : R R X; : _ _ .", words));
        Move({1, 1});
        EXPECT_EQ(Column(3), column) << words;
    }
}

TEST_F(Obstacles, ACrabLeavesBubblesThatTheGoalAsksFor) {
    Start("r = crab; goals bubble; : R R r Y m");
    Move({1, 1});
    EXPECT_EQ(OnBoard(eBlockType_CRAB), 0);
    // The goal is written without a number, so the three bubbles are what its count shows.
    EXPECT_EQ(Board().stageInfo.missionInfo.lCellData[0].snCount, 3);
    EXPECT_EQ(Cell({4, 1}).cellInfo.subType, eSubCellType_BUBBLE);
}

TEST_F(Obstacles, APeaCanScattersThreePeas) {
    Start("q = pea 1; goals pea; : R R q Y B Y");
    Move({1, 1});
    // Gives the scattered peas time to land.
    runtime.StepFor(2);
    EXPECT_EQ(OnBoard(eBlockType_PEA), 3);
}

TEST_F(Obstacles, ACowRunsOnItsThirdHitEvenIfThatIsTheLastMove) {
    // Start would add a goal of 99 purple blocks that cannot be met, so this board is laid
    // directly to make a win possible.
    LaySource("w = crazycow right; moves 3; goals box; spawn none; spawn 1,1-2,1 R; : R R w G x _ Yj x");
    Play();
    Moves({1, 1}, 2);
    EXPECT_EQ(OnBoard(eBlockType_LAYERBOX), 2);
    // Uses up the last move. The cow's run then takes both boxes and opens the jail on its way,
    // and the win has to count although no move is left.
    Move({1, 1});
    EXPECT_EQ(Collected(eBlockType_CRAZYCOW), 1);
    EXPECT_FALSE(Cell({7, 1}).IsCaged());
    EXPECT_TRUE(Game().bIsSuccess);
}

TEST_F(Obstacles, NeitherATapNorAHitStopsARunningCow) {
    Start("w = crazycow right; spawn 1,1-2,1 R; : R R w m m m m x");
    Moves({1, 1}, 2);
    player.Tap({1, 1});
    ASSERT_TRUE(runtime.StepUntil([] { return Cell({3, 1}).linkBlock->bIsCrazyCowRun; }, 1));
    Game().PlayOnTouchAnimation(Cell({3, 1}));
    // Makes the cow's cell count as not yet checked, so that the hit made by hand below really
    // reaches the running cow.
    FrizoGameStageManager::I()->dCheckCell.clear();
    Cell({3, 1}).CheckMissionBlock(Cell({3, 1}), true, false, 0);
    player.Settle();
    EXPECT_EQ(Collected(eBlockType_CRAZYCOW), 1);
    EXPECT_EQ(OnBoard(eBlockType_CRAZYCOW) + OnBoard(eBlockType_LAYERBOX), 0);
}

TEST_F(Obstacles, AToyRocketLaunchesAtTheExitAndThawsItsColumn) {
    Start("T = toyrocket; C = chocolate; : b _; : x2 _; : C +; : + +; : Y _; : T _; : R R");
    Move({1, 7});
    EXPECT_EQ(Collected(eBlockType_TOYROCKET), 1);
    EXPECT_EQ(Collected(eBlockType_CHOCOLATE), 2);
    // The rocket reaches the bottom once the reds are gone and flies up its column. It takes the
    // obstacle and Y at the ends, one point from the box and two from the chocolate, whose two
    // cells in this column count separately.
    EXPECT_EQ(Column(1), ".xxx...");
    EXPECT_EQ(Block({1, 2}).nHP, 1);
    // A mark that stayed behind would leave the box in the state of being launched through.
    EXPECT_FALSE(Cell({1, 2}).linkBlock->bIsToyRocketLaunch);
}

TEST_F(Obstacles, EachToyRocketHitsAKingPinata) {
    Start("T = toyrocket; K = king_pinata; : _ K + _; : _ + + _; : _ T T _; : R R G G");
    Move({1, 4});
    Move({4, 4});
    // The tables show 5 points at the start. Each rocket flies through another column and takes
    // one, whichever cells it crosses.
    EXPECT_EQ(Block({2, 1}).nHP, 3);
}

TEST_F(Obstacles, SodaDoesNotCountAHedgesLightTwice) {
    Start("S = soda_bottle red right 2; H = billboard; : _ _ G G _; : + S H _ _; : _ _ H _ _; : R R _ _ _");
    Move({3, 1});
    // The first move has already put out the light at 3,2. The full bottle now fires to the right
    // across that cell, and the count has to stay at 1.
    Move({1, 4});
    EXPECT_EQ(Collected(eBlockType_SODA_BOTTLE), 1);
    EXPECT_EQ(Collected(eBlockType_BILLBOARD), 1);
}

TEST_F(Obstacles, ABottleFiresWhenItIsFull) {
    Start("S = soda_bottle red right 4; spawn 1,1-2,1 R; : R R _ _ _; : _ _ _ _ _; : _ _ + S x4");
    Move({1, 1});
    // The bottle wants 4 reds and each match brings 2. Once full, it clears the box in one shot
    // despite its 4 points.
    EXPECT_EQ(Block({4, 3}).nHP, 2);
    Move({1, 1});
    EXPECT_EQ(OnBoard(eBlockType_LAYERBOX) + OnBoard(eBlockType_SODA_BOTTLE), 0);
    EXPECT_EQ(Collected(eBlockType_SODA_BOTTLE), 1);
}

TEST_F(Obstacles, DollsLeaveThroughExitsOnceTheyAreUnwrapped) {
    Start("D = giant_doll; Q = dollbox; : _ D + _ _; : d + + _ Q3; : R R R R R; : _ R R _ G");
    // All seven reds are connected and go together. The doll and the giant doll drop to exits, the
    // latter counting once for its four cells, while the wrapped one comes to rest on G.
    Move({4, 3});
    EXPECT_EQ(Collected(eBlockType_DOLL), 1);
    EXPECT_EQ(Collected(eBlockType_GIANT_DOLL), 1);
    EXPECT_EQ(OnBoard(eBlockType_GIANT_DOLL), 0);
    EXPECT_EQ(Column(5), ".xG");
    EXPECT_TRUE(Game().dPreDollGet.empty());
}

TEST_F(Obstacles, AVimpClimbsAfterEachMoveButNotThroughALargeObject) {
    Start("v = vimp; D = giant_doll; spawn 4,1-5,1 R; : D + _ R R; : + + _ _ _; : Y m _ _ _; : v m _ _ _; : B m _ _ _");
    Move({4, 1});
    // The vimp has changed places with the Y above it. Next it stands below the giant doll, which
    // cannot be swapped, so it remains in row 3.
    EXPECT_EQ(Column(1), "xxxYB");
    Move({4, 1});
    EXPECT_EQ(Block({1, 3}).type, eBlockType_VIMP);
}

TEST_F(Obstacles, AVimpThatReachesAnExitIsForgotten) {
    Start("v = vimp; : v _; : R R");
    Move({1, 2});
    EXPECT_EQ(Collected(eBlockType_VIMP), 1);
    // An entry left here would still be treated as a vimp to move after later turns.
    EXPECT_TRUE(Game().dVimp.empty());
}

}  // namespace
}  // namespace frizo
