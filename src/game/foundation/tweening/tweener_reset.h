#pragma once

#include <vector>

#include "engine/motion/widget_tween.h"
#include "game/foundation/prelude.h"

namespace frizo {

// Rewinds a screen's tweens when it is hidden, so that they play again when it is shown.
class TweenerReset : public Component {
  public:
    static void Describe(Schema<TweenerReset>& schema);

    std::vector<Handle<TweenScale>> TweenScales;
    std::vector<Handle<TweenRotation>> TweenRotations;
    std::vector<Handle<TweenPosition>> TweenPositions;

    void OnDisable() override;
};

}  // namespace frizo
