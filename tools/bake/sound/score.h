#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/voices.h"

namespace bake {

struct Note {
    const Voice* voice = nullptr;
    double start = 0;   // In seconds.
    double length = 0;  // How long a held voice is held, or a struck one rings.
    double pitch = 0;   // In hertz. It glides to `endPitch`.
    double endPitch = 0;
    double gain = 1;
    double pan = 0;  // From -1, left, to 1.
};

// Everything that the synthesiser needs to know of a sound.
struct Score {
    std::vector<Note> notes;
    double loopLength = 0;  // In seconds; 0 for an effect.
    double level = 0;       // In dB from the usual loudness.
    double room = 0;        // How much reverberation, from 0 to 1.
};

// Works out the notes of a recipe. Throws a ContentError for what it cannot read.
Score Compose(const Recipe& recipe);

}  // namespace bake
