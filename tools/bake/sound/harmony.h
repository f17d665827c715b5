#pragma once

#include <array>

#include "bake/files.h"

namespace bake {

// The factor by which that many semitones raise a pitch.
double Interval(double semitones);
// The pitch in hertz of a note such as "C4", "F#5" or "Bb2".
double NotePitch(std::string_view name, const Line& line);

// A chord such as "C", "F#m", "G7" or "Bbmaj7", from which an accompaniment picks its notes.
class Chord {
  public:
    Chord(std::string_view name, const Line& line);

    // The pitch of degree 1, 3, 5, 7, 8, 10 or 12, with the root as near as can be to that octave's C.
    double Pitch(int degree, int octave, const Line& line) const;

  private:
    int root = 0;
    std::array<int, 4> tones = {};
};

}  // namespace bake
