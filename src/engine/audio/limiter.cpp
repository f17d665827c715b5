#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// For each sample: in stereo a peak is half forgotten after 80 ms, which is slower than the deepest note.
constexpr float kRelease = 0.9999f;
constexpr float kInaudible = 1e-4f;

}  // namespace

void Limiter::Apply(std::span<float> samples) {
    for (float& sample : samples) {
        const float remembered = excess > kInaudible ? excess * kRelease : 0;
        excess = std::max(remembered, std::abs(sample) - kCeiling);
        sample *= kCeiling / (kCeiling + excess);
    }
}

}  // namespace engine
