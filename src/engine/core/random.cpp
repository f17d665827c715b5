/*
 * Draws every number from the state of the one Random service, so each draw shifts the results of
 * all later ones.
 */
#include "engine/core/random.h"

#include "engine/core/math.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, because the span from -2000000000 to 2000000000 overflows an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Use<Random>().Next() % span));
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

float Random::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest quotient stays below 1.
    return static_cast<float>(Use<Random>().Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

void Random::Seed(uint64_t seed) {
    Use<Random>().state = seed;
}

// SplitMix64. The standard distributions would differ from one library to the next.
uint64_t Random::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace engine
