#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

// A spring on a scale, in unscaled time. It multiplies whatever a tween or a clip writes to that scale meanwhile.
class Squash {
  public:
    void AimAt(float factor) { goal = factor; }
    void Step(Vec2& scale);
    // Puts the scale back at once.
    void Reset(Vec2& scale);

  private:
    void Apply(Vec2& scale);

    float goal = 1;
    float current = 1;
    float speed = 0;
    Vec2 rest;
    std::optional<Vec2> written;
};

}  // namespace engine
