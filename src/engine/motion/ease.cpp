/*
 * Maps the share of time that has passed to the share of change. ApplyEase answers the ends and
 * the three plain eases itself and leaves the rest to ApplyFamily, which derives the "out" and
 * "inOut" forms from one "in" function per family.
 */
#include "engine/motion/ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// Length of one swing as a share of the whole time.
constexpr float kElasticPeriod = 0.3f;
constexpr int kFormsPerFamily = 3;

// Four parabolic arcs, each half as wide as the one that follows it; the last ends at its top.
float InBounce(float t) {
    // The widths of the arcs: 0.25 + 0.5 + 1, and half of the last, which is 2 wide. At t = 1 the
    // loop takes x from 2.75 to 1, where 1 * (2 - 1) gives exactly 1.
    constexpr float kUnits = 2.75f;
    float x = t * kUnits;
    float halfWidth = 0.125f;
    while (x > 2 * halfWidth && halfWidth < 1) {
        x -= 2 * halfWidth;
        halfWidth *= 2;
    }
    return x * (2 * halfWidth - x);
}

// The "in" form of each family, in the order of the enum. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> kFamilies = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    InBounce,
};

// Relies on the enum listing In, Out and InOut for each family in the order of kFamilies.
// InOutCubic is 8 places after InSine: 8 / 3 = 2 picks the cubic, 8 % 3 = 2 the mirrored form.
float ApplyFamily(Ease ease, float t) {
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / kFormsPerFamily];
    switch (index % kFormsPerFamily) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    // Must come first: the exponential formula gives about 0.001 at t = 0, and Step gets its jump
    // to 1 only from here.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Step:
            return 0;
        case Ease::Smooth:
            return t * t * (3 - 2 * t);
        default:
            return ApplyFamily(ease, t);
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) {
        return std::nullopt;
    }
    std::string member(name);
    member.front() = static_cast<char>(std::toupper(member.front()));
    const std::optional<Ease> ease = ParseEnum<Ease>(member);
    // The full name is tried first; "out" becomes "Out", which is no member, and then "OutQuad".
    return ease ? ease : ParseEnum<Ease>(member + "Quad");
}

}  // namespace engine
