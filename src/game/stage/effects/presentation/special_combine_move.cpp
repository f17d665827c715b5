/*
 * Registers a component that merely holds two curves as fields.
 */
#include "game/stage/effects/presentation/special_combine_move.h"

namespace frizo {

COMPONENT(FrizoEffectSpecialCombineMove) {
    FIELDS(BlockCombineSpecial, BlockBound);
}

}  // namespace frizo
