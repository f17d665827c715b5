#pragma once

#include "engine/motion/curve.h"
#include "game/foundation/prelude.h"

namespace frizo {

// The two curves along which every block moves.
class FrizoEffectSpecialCombineMove : public Component {
  public:
    static void Describe(Schema<FrizoEffectSpecialCombineMove>& schema);

    Curve BlockCombineSpecial;  // The flight into a special.
    Curve BlockBound;           // The bounce after a fall.
};

}  // namespace frizo
