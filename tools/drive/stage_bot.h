#pragma once

#include <optional>

#include "game/stage/board/board_info.h"

namespace frizo::drive {

// Chooses the move that does most for the goals right now, as a casual player would. It looks no move ahead, uses no
// items and draws no random number. Make a new one for each move: it judges the board as it is at its making.
class StageBot {
  public:
    StageBot();

    // Nothing when the board has no move.
    std::optional<Point> ChooseMove() const;
    // The best of the colour blocks in those cells, whether or not it is a move.
    std::optional<Point> ChooseAmong(const CellList& cells) const;

  private:
    float Rate(Handle<FrizoCell> cell) const;
    float RateGroup(Handle<FrizoCell> cell) const;
    float RateSpecial(Handle<FrizoCell> cell) const;

    BoardGrid<float> worth;  // Of removing or hitting what each cell holds.
};

}  // namespace frizo::drive
