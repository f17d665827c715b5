/*
 * Turns the names of notes and chords into hertz. TakeKey cuts the key off the front of a name,
 * and what remains is read as the octave of a note or the kind of a chord. Every pitch is the
 * lowest C raised by a sum of semitones.
 */
#include "bake/sound/harmony.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "bake/sound/recipe.h"

namespace bake {
namespace {

constexpr int kSemitonesInOctave = 12;
constexpr int kDegreesInOctave = 7;
constexpr double kLowestC = 16.3516;

// A triad's "seventh" is its octave.
const std::map<std::string_view, std::array<int, 4>> kChordTones = {
    {"", {0, 4, 7, 12}},     {"m", {0, 3, 7, 12}},   {"7", {0, 4, 7, 10}},   {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6, 12}}, {"sus", {0, 5, 7, 12}},
};

// Consumes a letter with its sharp or flat and gives the semitones above C.
int TakeKey(std::string_view& text, const Line& line) {
    // The position is the number of semitones, with blanks for the black keys: F is at 5, and "Bb"
    // gives 11 - 1 = 10.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const size_t key = text.empty() ? text.npos : kKeyboard.find(text.front());
    if (key == text.npos) {
        line.Fail(fmt::format("cannot read \"{}\"", text));
    }
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(accidental != 0);
    return int(key) + accidental;
}

}  // namespace

double Interval(double semitones) {
    return std::exp2(semitones / kSemitonesInOctave);
}

double NotePitch(std::string_view name, const Line& line) {
    const int key = TakeKey(name, line);
    // "A4" is 9 + 12 * 4 = 57 semitones above the lowest C, which is 440 Hz.
    return kLowestC * Interval(key + kSemitonesInOctave * ParseNumber(name, line));
}

Chord::Chord(std::string_view name, const Line& line) {
    root = TakeKey(name, line);
    // Keeps the root between -5 and 6, so that chords stay close together: G becomes -5 instead of
    // 7.
    if (root > kSemitonesInOctave / 2) {
        root -= kSemitonesInOctave;
    }
    if (!kChordTones.contains(name)) {
        line.Fail(fmt::format("unknown kind of chord \"{}\"", name));
    }
    tones = kChordTones.at(name);
}

double Chord::Pitch(int degree, int octave, const Line& line) const {
    // Only every other degree belongs to a chord. Degree 10 has step 9 % 7 = 2, so it is the
    // third, tones[1], one octave up.
    const int step = (degree - 1) % kDegreesInOctave;
    if (degree < 1 || step % 2 != 0) {
        line.Fail(fmt::format("a chord has no degree {}", degree));
    }
    octave += (degree - 1) / kDegreesInOctave;
    return kLowestC * Interval(root + tones[step / 2] + kSemitonesInOctave * octave);
}

}  // namespace bake
