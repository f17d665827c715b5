/*
 * Builds curves from keys or text and evaluates them. SplitKeys cuts a list at its semicolons and
 * leaves each value as text, since clip tracks also use it for colours, pairs and sprite names.
 * FieldTraits<Curve> turns those values into numbers, and Flowing adds the tangents that
 * EvaluateKeys uses for smooth keys.
 */
#include "engine/motion/curve.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace engine {
namespace {

// Expects at least one word. The last word is tried as an ease only from the third on, so in "0
// out" the value is "out". "0.2 1.1 0.9 out" gives the value "1.1 0.9", a single view from the
// second word to the last one left.
KeyText ReadKey(std::string_view text, Ease defaultEase) {
    std::vector<std::string_view> words = SplitWords(text);
    const std::optional<float> time = ParseFloat(words.front());
    if (!time || words.size() < 2) {
        throw std::invalid_argument(fmt::format("the key \"{}\" is not \"time value [ease]\"", text));
    }
    const std::optional<Ease> ease = words.size() > 2 ? ParseEase(words.back()) : std::nullopt;
    if (ease) {
        words.pop_back();
    }
    return {*time, {words[1].begin(), words.back().end()}, ease.value_or(defaultEase)};
}

}  // namespace

Curve::Curve(std::vector<Key> unsorted) {
    for (const Key& key : unsorted) {
        // upper_bound keeps keys of equal time in their given order, which decides the direction
        // of a jump.
        keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key);
    }
}

Curve Curve::Flowing(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    for (size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        const Key& before = curve.keys[i - 1];
        const Key& after = curve.keys[i + 1];
        Key& key = curve.keys[i];
        // A peak or a hold stays level, so that the curve does not swing past it.
        if ((key.value - before.value) * (after.value - key.value) > 0 && after.time > before.time) {
            // Keys 0 0, 1 2 and 2 6 give the middle one a slope of (6 - 0) / (2 - 0) = 3. The end
            // keys keep 0.
            key.inTangent = (after.value - before.value) / (after.time - before.time);
            key.outTangent = key.inTangent;
        }
    }
    return curve;
}

float Curve::EvaluateKeys(float time) const {
    // Finds the first key after the time, so at a jump the later key already counts, and span
    // below is never zero. Needs at least one key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == keys.end()) {
        return last.value;
    }
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float value = Lerp(last.value, next->value, ApplyEase(next->ease, t));
    if (next->ease != Ease::Smooth) {
        return value;
    }
    // Adds the tangents' share, completing a cubic Hermite curve. With the smooth keys 0 0, 1 2
    // and 2 6, time 0.5 gives 1 + 0.25 * (0 - 0.5 * 3) = 0.625.
    return value + span * t * (1 - t) * ((1 - t) * last.outTangent - t * next->inTangent);
}

// The values are views into text, which must outlive them. Empty pieces, as after a closing
// semicolon, are skipped; equal times are allowed.
std::vector<KeyText> SplitKeys(std::string_view text, Ease defaultEase) {
    std::vector<KeyText> keys;
    for (const auto piece : std::views::split(text, ';')) {
        const std::string_view keyText(piece.begin(), piece.end());
        if (!SplitWords(keyText).empty()) {
            keys.push_back(ReadKey(keyText, defaultEase));
        }
    }
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &KeyText::time)) {
        throw std::invalid_argument(fmt::format("\"{}\" are not keys in the order of their times", text));
    }
    return keys;
}

void FieldTraits<Curve>::Read(Curve& value, const FieldSource& source) {
    if (const std::optional<Ease> ease = ParseEase(source.text)) {
        value = *ease;
    } else if (const std::optional<float> constant = ParseFloat(source.text)) {
        value = Curve::Constant(*constant);
    } else {
        std::vector<Curve::Key> keys;
        for (const KeyText& key : SplitKeys(source.text, Ease::Linear)) {
            keys.push_back({key.time, source.Require(ParseFloat(key.value), "an ease, or keys of numbers"), key.ease});
        }
        value = Curve::Flowing(std::move(keys));
    }
}

}  // namespace engine
