/*
 * Holds a fixed table of instruments and looks one up by name. Each row overrides just the fields
 * in which it differs from the defaults of Voice, so a row has to be read together with that
 * struct. FindVoice hands out pointers into the table itself, so callers share one constant copy
 * and free nothing. The table holds vectors and is therefore built during start-up, so an
 * initialiser of a global in another source file may run before it is ready.
 */
#include "bake/sound/voices.h"

#include <algorithm>

namespace bake {
namespace {

// Longer than any note, so that the sound swells for most of its length.
constexpr double kSwell = 100;

// Partials are written as ratio, gain and damping, and what is left out is 1. The marimba's {4,
// 0.28, 4} is a wave at four times the note's pitch, with gain 0.28, that dies away four times as
// fast. Leaving out .noise keeps the gain of 0 from Voice and so gives no noise, but an empty
// .noise = {} takes the defaults of Partial, which means full gain at the note's own pitch.
// Designated fields must stay in the order in which Voice declares them, or the table does not
// compile.
const Voice kVoices[] = {
    // Struck, with a clear pitch.
    {.name = "marimba", .partials = {{1, 1}, {4, 0.28, 4}, {9.9, 0.04, 9}}, .decay = 0.8},
    {.name = "bell", .partials = {{1, 1}, {2, 0.3, 1.6}, {3, 0.1, 2.5}, {4.2, 0.06, 4}, {5.4, 0.03, 7}}, .decay = 1.4},
    {.name = "pluck",
     .partials = {{1, 1}, {2, 0.55, 1.5}, {3, 0.35, 2.2}, {4, 0.2, 3}, {5, 0.1, 4}, {6, 0.06, 6}},
     .attack = 0.004,
     .decay = 0.9},
    {.name = "keys",
     .partials = {{1, 1}, {2.002, 0.4, 1.4}, {3, 0.14, 2}, {4, 0.06, 3}, {7, 0.02, 8}},
     .attack = 0.006,
     .decay = 2},
    {.name = "bubble", .partials = {{1, 1}, {2, 0.12, 2}}, .decay = 0.16, .bend = 0.55},
    {.name = "boing",
     .partials = {{1, 1}, {2, 0.3, 1.5}, {3, 0.1, 2}},
     .attack = 0.006,
     .decay = 0.6,
     .bend = 0.7,
     .vibrato = 1.6,
     .vibratoRate = 17},

    // Materials.
    {.name = "wood",
     .partials = {{1, 1}, {2.57, 0.45, 2}, {4.6, 0.15, 3}},
     .attack = 0.002,
     .decay = 0.14,
     .noise = {3, 0.3, 4},
     .pitch = 800},
    {.name = "glass", .partials = {{1, 1}, {2.32, 0.35, 1.6}, {3.9, 0.1, 3}}, .attack = 0.002, .decay = 0.4},
    {.name = "metal",
     .partials = {{1, 1}, {1.51, 0.6, 1.2}, {2.14, 0.45, 1.5}, {2.76, 0.35, 2}, {3.63, 0.2, 3}, {4.8, 0.1, 4}},
     .attack = 0.002,
     .decay = 0.6},
    {.name = "crunch", .decay = 0.2, .noise = {}, .noiseFocus = 0.8, .pitch = 1500},
    {.name = "splash", .attack = 0.012, .decay = 0.35, .vibrato = 4, .vibratoRate = 23, .noise = {}, .noiseFocus = 3},
    {.name = "boom",
     .partials = {{1, 1}, {2, 0.35, 1.5}},
     .attack = 0.005,
     .decay = 1.1,
     .bend = 2.4,
     .noise = {4, 0.9, 1},
     .noiseFocus = 0.5,
     .pitch = 70},

    // Drums.
    {.name = "kick", .partials = {{1, 1}, {2, 0.2, 2}}, .decay = 0.3, .bend = 2.4, .pitch = 58},
    {.name = "tom",
     .partials = {{1, 1}, {1.6, 0.3, 2}},
     .decay = 0.4,
     .bend = 1.5,
     .noise = {5, 0.15, 5},
     .pitch = 130},
    {.name = "snare", .partials = {{0.1, 0.5, 1.6}}, .decay = 0.22, .noise = {}, .noiseFocus = 0.6, .pitch = 2000},
    {.name = "shaker", .attack = 0.012, .decay = 0.12, .noise = {}, .noiseFocus = 1.2, .pitch = 6500},
    {.name = "cymbal", .attack = 0.01, .decay = 1.8, .noise = {}, .noiseFocus = 0.9, .pitch = 6000},

    // Held.
    {.name = "bass",
     .partials = {{1, 1}, {2, 0.55, 1.5}, {3, 0.25, 2.5}, {4, 0.1, 4}},
     .attack = 0.008,
     .decay = 2.6,
     .release = 0.06},
    {.name = "pad",
     .partials = {{0.9975, 0.35}, {1, 0.6}, {1.003, 0.3}, {1.996, 0.16}, {2.003, 0.2}, {3.002, 0.1}, {3.995, 0.04}},
     .attack = 0.25,
     .release = 0.35},
    {.name = "flute",
     .partials = {{1, 1}, {2, 0.22}, {3, 0.08}},
     .attack = 0.03,
     .decay = 12,
     .release = 0.09,
     .vibrato = 0.1,
     .noise = {2, 0.03, 4},
     .noiseFocus = 3},
    {.name = "reed",
     .partials = {{1, 1}, {2, 0.08}, {3, 0.42}, {5, 0.16}, {7, 0.05}},
     .attack = 0.02,
     .decay = 8,
     .release = 0.07,
     .vibrato = 0.07},
    {.name = "brass",
     .partials = {{1, 0.8}, {2, 0.6}, {3, 0.4, 1.5}, {4, 0.24, 2}, {5, 0.13, 3}, {6, 0.06, 4}},
     .attack = 0.03,
     .decay = 8,
     .release = 0.1,
     .bend = 0.97,
     .vibrato = 0.08},
    {.name = "critter",
     .partials = {{1, 0.8}, {2, 0.6}, {3, 0.25}, {4, 0.08}},
     .attack = 0.015,
     .release = 0.04,
     .bend = 0.85,
     .vibrato = 0.4,
     .vibratoRate = 11},
    {.name = "motor",
     .partials = {{1, 0.7}, {2, 0.7}, {3, 0.5}, {4, 0.35}, {5, 0.2}, {6, 0.1}},
     .attack = 0.04,
     .release = 0.15,
     .vibrato = 1.5,
     .vibratoRate = 31},
    {.name = "whoosh", .attack = kSwell, .release = 0.18, .noise = {}, .noiseFocus = 1.6},
    {.name = "swell",
     .partials = {{1, 0.8}, {1.5, 0.35}, {2.005, 0.3}},
     .attack = kSwell,
     .release = 0.12,
     .vibrato = 0.35,
     .vibratoRate = 13},
};

}  // namespace

const Voice* FindVoice(std::string_view name) {
    // Compares the whole name and respects case. The first match wins, so a second row with the
    // same name would never be found.
    const auto found = std::ranges::find(kVoices, name, &Voice::name);
    // A miss, which includes an empty name, must be caught before the dereference, because the end
    // of the array is not a voice.
    return found == std::end(kVoices) ? nullptr : &*found;
}

}  // namespace bake
