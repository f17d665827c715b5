#pragma once

#include "drive/stage_player.h"
#include "engine/storage/files.h"
#include "game/stage/board/stage_file.h"
#include "game/stage/effects/stage_tools.h"
#include "support/game_test.h"

namespace frizo {

// Plays a stage that the test lays out, in the real game scene and with real touches.
class StageTest : public GameTest {
  protected:
    // Starts a new stage of 20 moves without spawn cells, whose top left cell is (1, 1). R O Y G B P are the colours
    // and lower case puts one in a jail; - | * @ are red rockets, a bomb and a mirror ball; # is a box; . is an empty
    // cell and a space a hole.
    void Lay(std::initializer_list<std::string_view> rows);
    // Starts a new stage from the lines of a stage source, without its heading and with semicolons between them.
    void LaySource(std::string_view source);
    // Nine by nine, chequered in yellow and blue, and refilled from the top. Its one group is (1, 9) and (2, 9).
    void LayFullBoard();
    FrizoBlockInfo& PlannedBlock(Point at) { return plan.stageDisposeInfos[at].blockInfo; }
    FrizoCellInfo& PlannedCell(Point at) { return plan.stageDisposeInfos[at].frizoCellInfo; }
    void Plan(Point at, char symbol);
    void PlanGoal(eBlockType type, int count);

    // Makes the plan the only stage of every kind, under that number. Without goals it gets one that is out of reach.
    void Install(int number = 1);
    // Installs the plan and opens it.
    void Play(int number = 1);
    // Taps the cell, and waits for the board to rest or the stage to end.
    void Move(Point at);

    static FrizoCell& Cell(Point at) { return *Board().CellAt(at); }
    // The empty record for an empty cell.
    static FrizoBlockInfo Block(Point at);

    StageFile plan;
    drive::StagePlayer player{runtime};
};

}  // namespace frizo
