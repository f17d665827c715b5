#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

std::vector<float> Tone(float amplitude, int samples) {
    std::vector<float> tone;
    for (int i = 0; i < samples; ++i) {
        tone.push_back(amplitude * std::sin(0.03f * i));
    }
    return tone;
}

TEST(LimiterTest, KeepsTheShapeOfALoudMixAndLeavesAQuietOneAlone) {
    Limiter limiter;
    const std::vector<float> wanted = Tone(Limiter::kCeiling, 2000);
    std::vector<float> loud = Tone(3, 2000);
    limiter.Apply(loud);
    EXPECT_LE(std::ranges::max(loud), 1);
    // From the first crest on it is the same wave, not one with its tops cut off.
    for (size_t i = 60; i < loud.size(); ++i) {
        ASSERT_NEAR(loud[i], wanted[i], 0.02f) << i;
    }

    std::vector<float> pause(200'000);
    limiter.Apply(pause);
    std::vector<float> quiet = Tone(0.5f, 2000);
    limiter.Apply(quiet);
    EXPECT_EQ(quiet, Tone(0.5f, 2000));
}

}  // namespace
}  // namespace engine
