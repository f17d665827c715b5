/*
 * Plays crowded random stages at speed and checks that they still come to rest. Each parameter
 * serves both as the random seed and as the index of the first obstacle, so one run is spread over
 * the whole obstacle table. The fixture writes the obstacles, goals, specials and perhaps a wall
 * into the shared plan, the test starts it, and then taps follow with short random gaps instead of
 * waiting for the board. Only after the last tap does the test settle the board, look for
 * misplaced blocks and run the closing bonus.
 */
#include "engine/input/input.h"
#include "game/stage/gameflow/board_queries.h"
#include "support/stage_test.h"

namespace frizo {
namespace {

// One way to fill a cell, together with the goal that belongs to it. The table below lists values
// in member order, so a new member in the middle would shift the entries.
struct Obstacle {
    eBlockType type;
    int hp = 1;
    bool falls = true;
    bool isLarge = false;
    eColorType colour = eColorType_NONE;
    // The default copies the member above, which works because members are initialized in order.
    // An entry names a goal just where it differs, as the ball basket does, which asks for balls.
    eBlockType goal = type;  // NONE asks for bubbles.
};

// The number of entries also sets the number of test runs. Inserting one in the middle changes
// which obstacle goes with which seed for those after it.
const Obstacle kObstacles[] = {
    {eBlockType_BALL},
    {eBlockType_DOLL},
    {eBlockType_GIANT_DOLL, 1, true, true},
    {eBlockType_PIGEON, 1, false},
    {eBlockType_COLOR_BALL, 1, true, false, eColorType_RED},
    {eBlockType_BULB, 2},
    {eBlockType_BUBBLE_GUM, 1, false},
    {eBlockType_PINATA},
    {eBlockType_LAYERBOX, 3, false},
    {eBlockType_CHOCOLATE, 9, false, true},
    {eBlockType_KING_PINATA, 5, true, true},
    {eBlockType_SNAILBRO, 2},
    {eBlockType_BUBBLE_GUN, 1, false, false, eColorType_NONE, eBlockType_NONE},
    {eBlockType_SAFE, 2},
    {eBlockType_BALL_BASKET, 1, false, false, eColorType_NONE, eBlockType_BALL},
    {eBlockType_CLAWCRANE, 1, false, true, eColorType_NONE, eBlockType_DOLL},
    {eBlockType_TOYROCKET},
    {eBlockType_CRAZYCOW},
    {eBlockType_SODA_BOTTLE, 6, false, true, eColorType_RED},
    {eBlockType_BERRYBUSH, 1, false},
    {eBlockType_PEA, 3},
    {eBlockType_DOLLBOX, 3},
    {eBlockType_CRAB, 1, true, false, eColorType_NONE, eBlockType_NONE},
    {eBlockType_DINOEGG, 4},
    {eBlockType_TOXIC_SLIME, 1, false},
    {eBlockType_MONEY_JAR, 2, false},
    {eBlockType_VIMP},
};

// Taps at random and never waits for the board, so that moves, specials and items overlap in every way. Whatever
// happens, nothing may fail and the board must come to rest.
class HastyPlayerTest : public StageTest, public testing::WithParamInterface<int> {
  protected:
    // Puts the same obstacle in each of the places but adds a single goal for it, so it is called
    // once per kind of obstacle.
    void PlanObstacle(const Obstacle& obstacle, std::initializer_list<Point> places) {
        for (const Point at : places) {
            FrizoBlockInfo& block = PlannedBlock(at) = FrizoBlockInfo(obstacle.type);
            block.nHP = obstacle.hp;
            block.bIsGravity = obstacle.falls;
            block.bIsLarge = block.bIsLargeStart = obstacle.isLarge;
            block.colorType = obstacle.colour;
            block.eSodaType = eSodaBottleDirection_LEFT;
        }
        if (obstacle.goal != eBlockType_NONE) {
            PlanGoal(obstacle.goal, 6);
            // The goal just planned is the last in the list. It takes the obstacle's colour, so
            // that a red colour ball, for example, is asked for as red.
            plan.stageInfo.missionInfo.lBlockData.back().Info.colorType = obstacle.colour;
        } else {
            plan.stageInfo.missionInfo.lCellData.emplace_back(FrizoCellInfo{.subType = eSubCellType_BUBBLE}, 12);
        }
    }

    // Order matters here: the random specials go in first, and the obstacles then replace whatever
    // was planned in their four places.
    void LayBusyStage() {
        LayFullBoard();
        plan.stageInfo.startFillBlock = true;
        plan.stageInfo.createMatchBlockInfo.blockDataList.resize(3);
        for (const Point at : kAllPoints) {
            const bool isReal = PlannedCell(at).type != eCellType_EMPTY;
            // The upper bound of Range is exclusive, so about one real cell in nine gets a special
            // and the index stays within the five letters. For a cell that is not real, the draw
            // is skipped.
            Plan(at, isReal && Random::Range(0, 9) == 0 ? "|-*@r"[Random::Range(0, 5)] : '.');
        }
        for (int x = 1; x <= 9; ++x) {
            PlannedCell({x, 9}).type = eCellType_OUT;
        }
        // The remainder keeps the index valid should the suite ever be given more seeds than there
        // are obstacles.
        PlanObstacle(kObstacles[GetParam() % std::size(kObstacles)], {{2, 3}, {7, 6}});
        PlanObstacle(kObstacles[Random::Range(0, std::size(kObstacles))], {{6, 2}, {3, 7}});
        const FrizoWallInfo walls[] = {{eWallType_ICEWALL, eColorType_RED, 15, 0, 0, 0, 0, {4, 4}},
                                       {eWallType_BLIND, eColorType_NONE, 3, 0, 0, 0, 0, {5, 3}, true},
                                       {eWallType_CONCREREWALL, eColorType_YELLOW, 15, 1, 1, 1, 1, {5, 5}}};
        // Draws 0 to 7 and uses 0, 1 and 2, so a wall appears in three stages out of eight.
        if (const size_t wall = Random::Range(0, 8); wall < std::size(walls)) {
            plan.stageInfo.lWallInfo.push_back(walls[wall]);
        }
    }

    // About one tap in ten is made with one of the four items from the hammer on. The selection is
    // dropped after the short wait, so an item that found no target does not carry over to the
    // next tap.
    void TapAnywhere() {
        if (Random::Range(0, 10) == 0) {
            Game().nSelectItemId = static_cast<eGoodsType>(eGoodsType_GAME_HAMMER + Random::Range(0, 4));
        }
        Input::QueueTap(Cell({Random::Range(1, 10), Random::Range(1, 10)}).GetNode().WorldPosition());
        runtime.StepFor(Random::Range(0.05f, 0.5f));
        Game().nSelectItemId = eGoodsType_NONE;
    }
};

// The seed is set before the stage is laid, so that layout, taps and waits follow from the
// parameter and a failing run can be repeated. With 99 moves for 60 taps, the moves should outlast
// the loop.
TEST_P(HastyPlayerTest, CannotStallTheStage) {
    Random::Seed(GetParam());
    LayBusyStage();
    plan.stageInfo.turn = 99;
    PlanGoal(eBlockType_PURPLE, 1);
    Play();
    for (int tap = 0; tap < 60 && Game().eGameState != eState_FAIL; ++tap) {
        TapAnywhere();
    }
    player.Settle();
    for (const Handle<FrizoCell> cell : Board().cellList) {
        // A free colour block that rests more than one unit from its cell was left behind in the
        // middle of a fall or a shuffle.
        if (const FrizoBlockBase* const block = flow::FreeBlockIn(cell); flow::IsColour(block)) {
            EXPECT_NEAR((block->GetNode().position - cell->Position()).Length(), 0, 1) << cell->strCellName;
        }
    }

    // Nor may the last bonus, on whatever board that has left.
    flow::Goals().Init();
    Game().SetTurn(10);
    Game().CheckWhenMissionClear();
    player.Settle();
}

INSTANTIATE_TEST_SUITE_P(Seeds, HastyPlayerTest, testing::Range(0, static_cast<int>(std::size(kObstacles))));

}  // namespace
}  // namespace frizo
