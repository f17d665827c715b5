// The words for groups, specials and their combinations.
#pragma once

#include <array>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace frizo {

class FrizoCell;

// clang-format off
// One special, or what several that touch make together, from the weakest to the strongest.
NAMED_ENUM(eSpecialMatchType,
    eSpecialMatchType_NONE, eSpecialMatchType_HORIZON, eSpecialMatchType_VERTICAL, eSpecialMatchType_BOMB,
    eSpecialMatchType_MIRRORBALL, eSpecialMatchType_CROSS, eSpecialMatchType_CROSSBOMB, eSpecialMatchType_BIGBOMB,
    eSpecialMatchType_MIRRORCROSS, eSpecialMatchType_MIRRORBOMB, eSpecialMatchType_SUPERMIRROR);

// Marks the cell at which a tapped group starts.
enum eMatchType : int { eMatchType_NONE, eMatchType_FRIZO };

enum eSpeicalCombineEffectDirection : int {
    eSpeicalCombineEffectDirection_None, eSpeicalCombineEffectDirection_Left, eSpeicalCombineEffectDirection_Right,
    eSpeicalCombineEffectDirection_Down, eSpeicalCombineEffectDirection_Up, eSpeicalCombineEffectDirection_Max
};
// clang-format on

// One special that takes part in a combination.
struct FrizoSpecialEffetInfo {
    enum Side { kRight, kLeft, kAbove, kBelow };

    std::array<bool, 4> bDirecOn{};  // By Side: whether a partner stands there.
    engine::Handle<FrizoCell> bCell;
    eSpeicalCombineEffectDirection eType = eSpeicalCombineEffectDirection_None;
    engine::Vec2 vOriPos;  // The cell's local position.
};

}  // namespace frizo
