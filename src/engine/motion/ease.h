#pragma once

#include <optional>
#include <string_view>

#include "engine/core/named_enum.h"

namespace engine {

// How a change is spread over its time. Step jumps at the end; Smooth starts and ends at rest, and between the keys
// of a Curve follows their tangents.
NAMED_ENUM_CLASS(Ease, Linear, Step, Smooth, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                 InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                 InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
                 OutBounce, InOutBounce);

// Exactly 0 up to t = 0 and exactly 1 from t = 1 on; some eases overshoot in between.
float ApplyEase(Ease ease, float t);

// As content writes it: "outBack". "in", "out" and "inOut" are short for the quadratic ones.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
