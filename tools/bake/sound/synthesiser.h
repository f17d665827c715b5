#pragma once

#include "bake/sound/score.h"
#include "bake/sound/track.h"

namespace bake {

// Part of every cached sound's key: raise it with any change that makes the same recipe sound different.
constexpr int kSynthesiserVersion = 1;

// Plays the score and brings it to the loudness that all effects, or all music, share.
Track Synthesise(const Score& score);

}  // namespace bake
