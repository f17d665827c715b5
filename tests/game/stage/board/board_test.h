#pragma once

#include "support/stage_test.h"

namespace frizo {

// Plays small boards that are written as stage sources.
class BoardTest : public StageTest {
  protected:
    // Only the written blocks and spawn cells exist, and a purple pair in the far corner keeps the board alive.
    void Start(std::string_view source) {
        LaySource(fmt::format("unfilled; spawn none; {}", source));
        for (const Point at : {Point{8, 9}, Point{9, 9}}) {
            PlannedCell(at).type = eCellType_BASE;
            Plan(at, 'P');
        }
        PlanGoal(eBlockType_PURPLE, 99);
        Play();
    }

    void Moves(Point at, int count) {
        for (int move = 0; move < count; ++move) {
            Move(at);
        }
    }

    static int Collected(eBlockType type) {
        return std::ranges::count(Board().lFrizoBlock, type, &FrizoBlockInfo::type);
    }
    static int OnBoard(eBlockType type) { return std::ranges::count(Board().cellList, type, &FrizoCell::BlockType); }

    // A column from the top, a letter for each real cell: its colour, "x" for an obstacle or "." for nothing.
    static std::string Column(int x) {
        std::string letters;
        for (int y = 0; y < yCellCount; ++y) {
            const eBlockType type = Block({x, y}).type;
            letters.append(!Cell({x, y}).IsLock(), type > eBlockType_PURPLE ? 'x' : ".ROYGBP"[type]);
        }
        return letters;
    }

    void TearDown() override {
        for (const Handle<FrizoCell>& cell : FrizoGameStageManager::I() ? Board().cellList : CellList()) {
            if (cell->linkBlock) {
                EXPECT_EQ(cell->linkBlock->GetNode().position, cell->Position()) << "off " << cell->strCellName;
            }
        }
        StageTest::TearDown();
    }
};

}  // namespace frizo
