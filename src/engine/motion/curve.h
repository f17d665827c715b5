#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/field_traits.h"

namespace engine {

// A number that changes over time: a named ease from (0, 0) to (1, 1), or keys. It is level outside its keys.
// As a field it is written "outBack" or "0 0; 0.7 1.1 out; 1 1".
class Curve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;  // Of the way from the key before to this one.
        // Slopes in value per second, for the ways that are Ease::Smooth.
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve(Ease ease = Ease::Linear) : ease(ease) {}
    // The keys are sorted by time; two at the same time make a jump.
    explicit Curve(std::vector<Key> keys);
    // The same, with tangents that carry the motion through the inner keys without a stop.
    static Curve Flowing(std::vector<Key> keys);
    static Curve Constant(float value) { return Curve({Key{0, value}}); }

    float Evaluate(float time) const { return keys.empty() ? ApplyEase(ease, time) : EvaluateKeys(time); }
    // Empty for a named ease.
    const std::vector<Key>& Keys() const { return keys; }
    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 1 : keys.back().time; }

  private:
    float EvaluateKeys(float time) const;

    Ease ease = Ease::Linear;
    std::vector<Key> keys;
};

ENGINE_DECLARE_FIELD_TYPE(Curve);

// One "time value [ease]" of a list of keys, with its value still as text.
struct KeyText {
    float time;
    std::string_view value;
    Ease ease;
};

// Splits "0 1; 0.2 1.1 0.9 out; ..." and throws std::invalid_argument for what is malformed or out of order.
std::vector<KeyText> SplitKeys(std::string_view text, Ease defaultEase);

}  // namespace engine
