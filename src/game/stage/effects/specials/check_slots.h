#pragma once

namespace frizo {

// Which of the stage's records of hit cells each special keeps. Items and the combinations of a ball share slot 0.
enum CheckSlot : int {
    kSlotShared,
    kSlotVertical,
    kSlotHorizontal,
    kSlotCrossBomb,
    kSlotCross,
    kSlotBigBomb,
    kSlotBomb,
    kSlotSuperMirrorBall,
    kSlotMirrorBall,
};

// The big bomb swells for this long before it strikes.
inline constexpr float kBigBombFuse = 2.5f;

}  // namespace frizo
