#pragma once

#include "game/stage/board/records/block_info.h"

namespace bake {

// What a stage may ask of one kind of block: the game has rules and pictures for no more.
struct Kind {
    enum Gravity { Falls, Fixed };
    enum Shape { Single, Square, Bottle, Joined };
    enum Colours { NoColour, AnyOrNone, OneOfSix, OneOfFour };

    frizo::eBlockType type;
    Gravity gravity;
    int usualHP = 1;
    int minHP = 1;
    int maxHP = 1;
    Colours colours = NoColour;
    Shape shape = Single;
};

const Kind& KindOf(frizo::eBlockType type);
bool LeavesThroughExit(frizo::eBlockType type);

}  // namespace bake
