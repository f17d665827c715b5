#pragma once

#include <set>

#include "game/stage/board/wall/wall.h"

namespace frizo {

// What a special or an item does to one cell. In order: a cover wall takes the blow; else a front layer does; else the
// obstacle reacts, or the colour block leaves, which sets a special off.
struct Strike {
    int checkSlot = 0;  // The stage's record of hit cells that goes with the effect.
    int wallKind = kWallHitsAgain;
    int chocolateDamage = 0;
    std::set<int>* struckChocolate = nullptr;  // The boxes that have had their one hit from this effect.
    bool isSweep = false;  // A sweep pops colour blocks aloud, and spares those that a spawner has reserved.

    // True when it reached what is in the cell: false without a block, and behind a wall.
    bool On(Handle<FrizoCell> cell) const;
    // Takes `chocolateDamage` hit points from the box of which the cell holds a piece.
    void RemoveCanToss(FrizoCell& cell) const;
};

// A sweep's hit on a bowling alley: one pin falls. The alley's other cells join `handled`, and are passed over later.
void StrikePins(FrizoCell& cell, CellSet& handled);
// A cage around nothing breaks, and a bubble wobbles.
void StrikeEmptyCell(FrizoCell& cell);
// A toy rocket cannot be struck off the board; it only rattles.
void RattleToyRocket(FrizoCell& cell);

inline constexpr int kSoundBlockPops = 11;

}  // namespace frizo
