#pragma once

#include <string_view>
#include <vector>

namespace bake {

// One sine wave of a voice.
struct Partial {
    double ratio = 1;  // Of the note's pitch.
    double gain = 1;
    double damping = 1;  // How many times faster than the note it dies away.
};

// An instrument: a few sine waves and a band of noise under one envelope. Times are in seconds.
struct Voice {
    std::string_view name;
    std::vector<Partial> partials;
    double attack = 0.003;
    double decay = 1000;  // Until it has fallen by 60 dB.
    double release = 0;   // Above 0 for a voice that sounds while its note is held. The others are struck and ring out.
    double bend = 1;      // The pitch starts at this multiple and settles at once, as that of a drum does.
    double vibrato = 0;   // In semitones.
    double vibratoRate = 5.5;
    Partial noise = {.gain = 0};
    double noiseFocus = 1;  // The higher, the narrower the band of noise.
    double pitch = 440;     // Of a note written as "x".

    bool IsHeld() const { return release > 0; }
};

// Null when there is no voice of that name.
const Voice* FindVoice(std::string_view name);

}  // namespace bake
