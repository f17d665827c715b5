/*
 * Checks what a single move or item does to the board, the score, the move count and the goals.
 * Most tests draw a tiny board as text, where a letter or sign stands for a block, start it with
 * Play, and act through Move, after which the results are read at once. Tests that must step in
 * while something is still under way use Tap instead and settle the board themselves. Several
 * change the running game directly between those steps, so the order of planning, Play and later
 * changes matters.
 */
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/gameflow/presentation.h"
#include "support/stage_test.h"

namespace frizo {
namespace {

using MoveTest = StageTest;

constexpr Point kMiddle{5, 5};

// Reports a horizontal special as a vertical one, so that a test can expect a single value
// whichever of the two directions a group leaves.
std::vector<eSpecial> SpecialsOnBoard() {
    std::vector<eSpecial> specials;
    for (const Handle<FrizoCell> cell : Board().cellList) {
        if (flow::HasSpecial(flow::BlockIn(cell))) {
            const eSpecial special = cell->linkBlock->blockInfo.special;
            specials.push_back(special == eSpecial_HORIZONTAL ? eSpecial_VERTICAL : special);
        }
    }
    return specials;
}

// A block in a group is worth 10 points, so five give 50. A lone block is no group: it scores
// nothing and the move count stays at 20.
TEST_F(MoveTest, AGroupScoresAndLeavesASpecialByItsSize) {
    struct Case {
        int size;
        int score;
        eMathingState hint;
        std::vector<eSpecial> left;
    };
    const Case cases[] = {{1, 0, eMathingState_NONE, {}},
                          {2, 20, eMathingState_NONE, {}},
                          {4, 40, eMathingState_NONE, {}},
                          {5, 50, eMathingState_FIREWORK, {eSpecial_VERTICAL}},
                          {7, 70, eMathingState_BOMB, {eSpecial_BOMB}},
                          {9, 90, eMathingState_MIRRORBALL, {eSpecial_MIRRORBALL}}};
    // The order keeps each prefix connected to the middle: the first five cells form a plus, and
    // the corners complete a three by three square.
    constexpr Point kGroup[] = {{5, 5}, {4, 5}, {6, 5}, {5, 4}, {5, 6}, {4, 4}, {6, 4}, {4, 6}, {6, 6}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.size);
        LayFullBoard();
        for (const Point at : std::span(kGroup).first(test.size)) {
            Plan(at, 'R');
        }
        Play();
        // Looks at the last cell added instead of the tapped one, which shows that the hint
        // reaches the outer blocks of the group too.
        EXPECT_EQ(Block(kGroup[test.size - 1]).eMathing, test.hint);
        Move(kMiddle);
        EXPECT_EQ(Game().snUserScore, test.score);
        EXPECT_EQ(SpecialsOnBoard(), test.left);
        EXPECT_EQ(Game().snTurn, test.size == 1 ? 20 : 19);
    }
}

// The two bombs lie side by side, so the tap fires them as a combination. It scores 2470, far more
// than twice the 580 of a single bomb, yet costs one move like the others.
TEST_F(MoveTest, ASpecialScoresItselfAndWhatItStrikesForOneMove) {
    const std::pair<std::string_view, int> cases[] = {{"-", 330}, {"|", 330}, {"*", 580}, {"**", 2470}};
    for (const auto& [specials, score] : cases) {
        SCOPED_TRACE(specials);
        LayFullBoard();
        for (int index = 0; index < std::ssize(specials); ++index) {
            Plan(kMiddle + Point(index, 0), specials[index]);
        }
        Play();
        Move(kMiddle);
        EXPECT_EQ(Game().snUserScore, score);
        EXPECT_EQ(Game().snTurn, 19);
    }
}

// The reds at (2, 1) and (1, 2) both border the box at (2, 2). With 2 hit points, a hit from each
// would destroy it, while one hit leaves 1.
TEST_F(MoveTest, AGroupThatTouchesABoxTwiceHitsItOnce) {
    Lay({"RRBB", "R#GG"});
    PlannedBlock({2, 2}).nHP = 2;
    Play();
    Move({1, 1});
    EXPECT_EQ(Block({2, 2}).nHP, 1);
}

// The tapped special touches the bomb at (2, 1), and the one at (2, 2) is reached through that
// bomb. The size checks are fatal, so that the indexing after them stays within the lists.
TEST_F(MoveTest, ThreeSpecialsCombineAsTheirStrongestPair) {
    Lay({"-*", "G@"});
    Play();
    EXPECT_EQ(Stage().GetSpecialMatchType(Cell({1, 1})), eSpecialMatchType_MIRRORBOMB);
    const auto specials = Stage().GetNearSpecialCellEffectInfo(Cell({1, 1}));
    ASSERT_EQ(specials.size(), 3u);
    EXPECT_EQ(specials[0].eType, eSpeicalCombineEffectDirection_Left);
    EXPECT_EQ(specials[1].eType, eSpeicalCombineEffectDirection_None);
    EXPECT_EQ(specials[2].eType, eSpeicalCombineEffectDirection_Down);
    const auto partners = Stage().GetCombineInfo(specials);
    ASSERT_EQ(partners.size(), 2u);
    EXPECT_EQ(partners[0].bCell->pCoord, Point(2, 2));
    EXPECT_EQ(partners[1].bCell->pCoord, Point(2, 1));
}

// The refused tap must not leave block creation switched off. The flag is static, so it would hold
// back the refill of the whole board.
TEST_F(MoveTest, ACagedSpecialCostsNothingAndStopsNoRefill) {
    LayFullBoard();
    Plan(kMiddle, '*');
    PlannedCell(kMiddle).subType = eSubCellType_JAIL;
    Play();
    Move(kMiddle);
    EXPECT_EQ(Game().snTurn, 20);
    EXPECT_TRUE(FrizoCell::bEnableCreateBlock);
}

// Starting from 6 moves, one tap leaves 5. The announcement is checked right after the tap, and
// the two seconds afterwards let the move play on before the next stage is laid.
TEST_F(MoveTest, TheFifthLastMoveIsAnnouncedUnlessMovesWereBought) {
    for (const int continues : {0, 1}) {
        LayFullBoard();
        plan.stageInfo.turn = 6;
        Play();
        Game().nContinueCount = continues;
        player.Tap({1, 9});
        EXPECT_EQ(flow::Ui().obj5MoveLeft->IsActive(), continues == 0);
        runtime.StepFor(2);
    }
}

// The move is charged at the tap, before the block is dealt with, so the count first reads 19.
// Destroying the block in between leaves nothing to play, and settling brings the count back to
// 20.
TEST_F(MoveTest, AMoveWhoseBlockHasGoneIsGivenBack) {
    LayFullBoard();
    Play();
    player.Tap({1, 9});
    ASSERT_EQ(Game().snTurn, 19);
    Cell({1, 9}).linkBlock->Destroy();
    player.Settle();
    EXPECT_EQ(Game().snTurn, 20);
}

TEST_F(MoveTest, AnItemIsSpentOnlyOnATargetThatIsStillThere) {
    Lay({"RRGB"});
    Play();
    Player().GoodsInfo.AddUserGoods(eGoodsType_GAME_HAMMER, 2);
    // Counted after the hammers are added, because the wallet may already hold some.
    const int hammers = Player().GoodsInfo.Count(eGoodsType_GAME_HAMMER);
    Game().nSelectItemId = eGoodsType_GAME_HAMMER;
    Cell({4, 1}).linkBlock->Destroy();
    // Queues the cell directly, as if it had been tapped just before its block went.
    Game().qSelectCell.push_back(Cell({4, 1}));
    player.Settle();
    EXPECT_EQ(Player().GoodsInfo.Count(eGoodsType_GAME_HAMMER), hammers);

    // The hammer is still selected after the miss, so this tap uses it. A lone green block could
    // not be cleared by a plain move, and the move count stays at 20 because an item costs none.
    Move({3, 1});
    EXPECT_EQ(Block({3, 1}).type, eBlockType_NONE);
    EXPECT_EQ(Player().GoodsInfo.Count(eGoodsType_GAME_HAMMER), hammers - 1);
    EXPECT_EQ(Game().nSelectItemId, eGoodsType_NONE);
    EXPECT_EQ(Game().snTurn, 20);
}

TEST_F(MoveTest, TheCarClearsARowTheWeightAColumnAndTheFanMovesEveryBlock) {
    int firstKey = 0;
    // Lays the same twelve blocks for each item and strikes at (2, 3). The key of the top left
    // block is noted before the strike, for the comparison after the shuffle.
    const auto use = [&](eGoodsType item) {
        Lay({"RRRB", "RGRR", "RRRG"});
        Play();
        Game().nSelectItemId = item;
        firstKey = Block({1, 1}).nCreateUniqueKey;
        Move({2, 3});
        EXPECT_EQ(Game().snTurn, 20);
    };
    const auto isFilled = [](Handle<FrizoCell> cell) { return flow::BlockIn(cell) != nullptr; };
    use(eGoodsType_GAME_PUNCH);
    EXPECT_EQ(Game().snUserScore, 40);
    // The strike empties row 3, but the two rows above fall into it, so the gap shows up in row 1.
    // The four blocks are worth 10 points each.
    EXPECT_EQ(std::ranges::count_if(flow::Row(1), isFilled), 0);
    use(eGoodsType_GAME_IRON);
    EXPECT_EQ(std::ranges::count_if(flow::Column(2), isFilled), 0);
    use(eGoodsType_GAME_SHUFFLE);
    EXPECT_EQ(flow::CountCells(isFilled), 12);
    EXPECT_EQ(Game().usedItems.at(eGoodsType_GAME_SHUFFLE), 1);
    // The shuffle keeps all twelve blocks, so it is the key that tells whether another block now
    // stands in this cell.
    EXPECT_NE(Block({1, 1}).nCreateUniqueKey, firstKey);
}

// A soda bottle or a running cow may strike while the fan blows, when goals are not judged: the win must not wait.
TEST_F(MoveTest, AGoalMetDuringTheFansShuffleWinsAsItEnds) {
    Lay({"RRGB", "GBYR", "BYRG"});
    PlanGoal(eBlockType_LAYERBOX, 1);
    Play();
    Game().nSelectItemId = eGoodsType_GAME_SHUFFLE;
    player.Tap({3, 2});
    ASSERT_EQ(Game().eGameState, eState_SHUFFLE);
    // Enters the box as collected by hand, while the shuffle is still running. The check on the
    // next line comes too early to win, so the end of the shuffle has to judge the goals again.
    Board().lFrizoBlock.emplace_back(eBlockType_LAYERBOX);
    Game().CheckWhenMissionClear();
    player.Settle();
    EXPECT_EQ(Game().eGameState, eState_SUCCESS);
    EXPECT_EQ(Game().nRemainTurn, 20);
}

// The goal is raised to 20, but after the first can opens just 3 loose peas and 3 in the other can
// are left. So 6 remain to be collected, and the other 14 count as done.
TEST_F(MoveTest, PeasThatCanNoLongerAppearCountAsCollected) {
    LaySource("q = pea 1; Q = pea 3; goals pea; : R R q Y B Y G G; : _ _ _ _ _ _ _ Q");
    Play();
    flow::FindGoal(eBlockType_PEA)->snCount = 20;
    Move({1, 1});
    EXPECT_EQ(Game().bMissionBoard->FindRow(eBlockType_PEA)->snRemainCount, 3 + 3) << "loose, and in the other can";
    EXPECT_EQ(flow::CountCollected(eBlockType_PEA), 14);
}

TEST_F(MoveTest, BerryBushesGoOnceTheirGoalIsMet) {
    // The spawner refills the first two cells with red, which makes the same move possible twice.
    // The box goal keeps the stage from being won when the second berry is collected.
    LaySource("U = berrybush; goals berrybush 2, box; spawn 1,1-2,1 R; : R R U _ x");
    Play();
    Move({1, 1});
    EXPECT_EQ(Game().bMissionBoard->FindRow(eBlockType_BERRYBUSH)->snRemainCount, 1);
    EXPECT_GT(flow::CountOnBoard(eBlockType_BERRYBUSH), 0);
    Move({1, 1});
    EXPECT_EQ(flow::CountOnBoard(eBlockType_BERRYBUSH), 0);
}

// Once the greens are gone, no two of R, B and R touch. A shuffle can help only as RRB or BRR, and
// both have a red in the middle, so the cell at (5, 1) must belong to a pair.
TEST_F(MoveTest, ABoardWithoutAMoveIsShuffledAroundWhatIsFixed) {
    Lay({"GG RBR#y"});
    Play();
    Move({1, 1});
    EXPECT_EQ(Game().eGameState, eState_USER);
    EXPECT_EQ(Game().snTurn, 19);
    EXPECT_EQ(Stage().CheckMatchingStateBlockRecursive(Cell({5, 1})), 2);
    EXPECT_EQ(Block({7, 1}).type, eBlockType_LAYERBOX);
    EXPECT_EQ(Block({8, 1}).type, eBlockType_YELLOW);
    // The block must have arrived in its cell, not merely be linked to it.
    EXPECT_EQ(Cell({5, 1}).linkBlock->GetNode().position, Cell({5, 1}).Position());
}

TEST_F(MoveTest, ABoardThatNoShuffleCanHelpFailsWithoutAContinue) {
    // None of these rows can yield a pair: the lowercase red does not serve as a partner, gaps
    // keep the reds of the second row apart, and the third row has three different colours. The
    // fail dialog comes at once, with no offer to go on.
    for (const auto row : {"GGRBr", "GG R r R", "GG RBY"}) {
        SCOPED_TRACE(row);
        Lay({row});
        Play();
        Move({1, 1});
        EXPECT_EQ(Game().eGameState, eState_FAIL);
        EXPECT_EQ(Game().eFailStep, kStepFailDialog);
    }
}

// Clearing the blues hits the gum at (5, 1), so one gum is left and does not spread. Clearing the
// yellows hits none, so the gum at (4, 1) grows back into (5, 1) and the goal rises from 1 to 2.
TEST_F(MoveTest, GumSpreadsOnlyAfterAMoveThatDidNotHitIt) {
    Lay({"GG ##BB", "YY     "});
    for (const int x : {4, 5}) {
        PlannedBlock({x, 1}).type = eBlockType_BUBBLE_GUM;
    }
    PlanGoal(eBlockType_BUBBLE_GUM, 2);
    Play();
    Move({6, 1});
    EXPECT_EQ(flow::CountOnBoard(eBlockType_BUBBLE_GUM), 1);
    Move({1, 2});
    EXPECT_EQ(Block({5, 1}).type, eBlockType_BUBBLE_GUM);
    EXPECT_EQ(Game().bMissionBoard->lMissionBoardInfo[0].snRemainCount, 2);
}

// The safe goes to 2 hit points with the first move and back to 1 with the second. The slime
// covers the red beside it, which raises its goal from 1 to 2. The third pair is there so that a
// move remains after both.
TEST_F(MoveTest, EachMoveTogglesSafesAndLetsSlimeCoverANeighbour) {
    Lay({"GG YY BB", "", "# #R"});
    PlannedBlock({1, 3}).type = eBlockType_SAFE;
    PlannedBlock({3, 3}).type = eBlockType_TOXIC_SLIME;
    // Keeps the pairs from falling past the gap.
    for (int x = 1; x <= 8; ++x) {
        PlannedCell({x, 1}).bIsEndCell = true;
    }
    PlanGoal(eBlockType_TOXIC_SLIME, 1);
    Play();
    Move({1, 1});
    EXPECT_EQ(Block({1, 3}).nHP, 2);
    EXPECT_EQ(Block({4, 3}).type, eBlockType_TOXIC_SLIME);
    EXPECT_EQ(Game().bMissionBoard->lMissionBoardInfo[0].snRemainCount, 2);
    Move({4, 1});
    EXPECT_EQ(Block({1, 3}).nHP, 1);
}

// The two bubbles cover the goal of one, but the crab still holds it open until it is destroyed.
// The doll counts while it is listed as on its way, so clearing that list opens the doll goal
// again.
TEST_F(MoveTest, DollsOnTheirWayCountAndACrabKeepsTheBubbleGoalOpen) {
    Lay({"RR#"});
    PlannedBlock({3, 1}).type = eBlockType_CRAB;
    PlanGoal(eBlockType_DOLL, 1);
    plan.stageInfo.missionInfo.lCellData.emplace_back(FrizoCellInfo{.subType = eSubCellType_BUBBLE}, 1);
    Play();
    Board().lFrizoCell.assign(2, eSubCellType_BUBBLE);
    Game().dPreDollGet.emplace(0, Cell({1, 1}));
    EXPECT_FALSE(Game().IsMissionClear());
    Cell({3, 1}).linkBlock->Destroy();
    EXPECT_TRUE(Game().IsMissionClear());
    EXPECT_EQ(Game().CheckMission(eBlockType_DOLL), 1);
    Game().dPreDollGet.clear();
    EXPECT_FALSE(Game().IsMissionClear());
}

// Column 1 has no exit and column 3 leads back into itself, which leaves (2, 1) as the place for a
// doll. The second doll is still wanted but finds no place, whereas the second ball is refused
// because its goal is covered. Bubbles have no goal here.
TEST_F(MoveTest, SpawnersStopAtTheGoalAndDollsNeedAWayOut) {
    Lay({"RRB", "GYG"});
    PlannedCell({2, 2}).type = eCellType_OUT;
    // A portal that leads back to the top of its own column.
    PlannedCell({3, 1}) = {.type = eCellType_WARPOUT, .nWarpGroup = 1};
    PlannedCell({3, 2}) = {.type = eCellType_WARPIN, .nWarpGroup = 1};
    PlanGoal(eBlockType_DOLL, 2);
    PlanGoal(eBlockType_BALL, 1);
    Play();
    EXPECT_EQ(Game().CreateRandomDoll()->cLink->pCoord, Point(2, 1));
    EXPECT_TRUE(Game().IsMakeDoll());
    EXPECT_FALSE(Game().CreateRandomDoll());
    EXPECT_TRUE(Game().CreateRandomBallon());
    EXPECT_FALSE(Game().CreateRandomBallon());
    EXPECT_FALSE(Game().CreateRandomBubble());
}

}  // namespace
}  // namespace frizo
