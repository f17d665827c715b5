/*
 * Moves a factor towards its goal with a damped spring and writes the authored scale times that
 * factor.
 */
#include "engine/ui/squash.h"

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kStiffness = 900;
constexpr float kPressDamping = 36;
constexpr float kReleaseDamping = 16;
constexpr float kRestDistance = 0.001f;
constexpr float kRestSpeed = 0.02f;

}  // namespace

void Squash::Step(Vec2& scale) {
    const bool released = goal == 1;
    if (released && std::abs(current - 1) < kRestDistance && std::abs(speed) < kRestSpeed) {
        Reset(scale);
        return;
    }
    const float damping = released ? kReleaseDamping : kPressDamping;
    speed += ((goal - current) * kStiffness - speed * damping) * Time::UnscaledDelta();
    current += speed * Time::UnscaledDelta();
    Apply(scale);
}

void Squash::Reset(Vec2& scale) {
    if (written == scale) {
        scale = rest;
    }
    *this = {};
}

void Squash::Apply(Vec2& scale) {
    // A scale that is not what was last written came from elsewhere and becomes the new rest; so
    // does the first one, as `written` starts empty. Reset likewise leaves a foreign value alone.
    if (written != scale) {
        rest = scale;
    }
    scale = rest * current;
    written = scale;
}

}  // namespace engine
