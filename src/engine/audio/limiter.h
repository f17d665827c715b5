#pragma once

#include <span>

namespace engine {

// Turns a mix down while it would pass full scale, and slowly up again, so that many sounds at once do not crackle.
class Limiter {
  public:
    static constexpr float kCeiling = 0.95f;

    // All channels share one gain, so the samples may be interleaved.
    void Apply(std::span<float> samples);

  private:
    float excess = 0;  // How far above the ceiling the recent peaks were.
};

}  // namespace engine
