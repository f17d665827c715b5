/*
 * Plays the notes of a score into one track. Play builds each note sample by sample from fading
 * sine partials and filtered noise, with the pitch of each moment from PitchAt. Synthesise mixes
 * the notes, adds the room, closes or trims the end and sets the loudness last, since each earlier
 * step changes what is measured.
 */
#include "bake/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "bake/sound/harmony.h"

namespace bake {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSixtyDecibels = 6.91;  // As a natural logarithm.
constexpr double kHighestPitch = 14000;
constexpr double kBendSeconds = 0.018;
constexpr double kLongestAttack = 0.75;  // As a share of the note.
constexpr double kStruckGlide = 0.6;     // A struck note ends its glide while it can still be heard.
constexpr double kStruckRelease = 0.01;

// Several effects play over the music at once, so each leaves room below full scale.
constexpr double kEffectDecibels = -19;
constexpr double kEffectWindow = 0.12;
constexpr double kMusicDecibels = -26;
constexpr double kCeiling = 0.5;

// Rises smoothly from 0 to 1.
double Ramp(double progress) {
    return progress >= 1 ? 1 : (1 - std::cos(kPi * std::max(progress, 0.0))) / 2;
}

// White noise through two band-pass filters, about as loud at every pitch.
class NoiseBand {
  public:
    NoiseBand(double focus, unsigned seed) : focus(focus), random(seed) {}

    double Next(double pitch) {
        pitch = std::min(pitch, kHighestPitch);
        // The tangent makes up for the way a digital filter squeezes high pitches, so the band
        // lies where it is asked for.
        const double tuning = std::tan(kPi * pitch / kSampleRate);
        // A band around a higher pitch is wider and lets more noise through. Twice the pitch means
        // twice the power, so the factor falls by the square root of 2.
        double sample = (2.0 * random() / std::mt19937::max() - 1) * std::sqrt(kSampleRate * focus / (2 * pitch));
        for (auto& [band, low] : stages) {
            const double passed = (band + tuning * (sample - low)) / (1 + tuning * (tuning + 1 / focus));
            band = 2 * passed - band;
            low += 2 * tuning * passed;
            // A stage raises the middle of its band by the focus; dividing brings that back to 1.
            sample = passed / focus;
        }
        return sample;
    }

  private:
    double focus;
    std::mt19937 random;
    std::array<std::pair<double, double>, 2> stages = {};
};

double PitchAt(const Note& note, double time) {
    const Voice& voice = *note.voice;
    // A struck note of 1 second arrives at its end pitch after 0.6 seconds.
    const double glide = std::min(1.0, time / (note.length * (voice.IsHeld() ? 1 : kStruckGlide)));
    // Starts at the voice's bend and settles on 1; after 0.018 seconds about 37% of the difference
    // is left.
    const double bend = 1 + (voice.bend - 1) * std::exp(-time / kBendSeconds);
    const double vibrato = Interval(voice.vibrato * std::sin(2 * kPi * voice.vibratoRate * time));
    // The power makes the glide even in semitones: halfway from 220 to 440 Hz is 311, not 330.
    return note.pitch * std::pow(note.endPitch / note.pitch, glide) * bend * vibrato;
}

// A partial's gain from one sample to the next.
struct Decay {
    // With damping 1 the gain falls to a thousandth, or by 60 dB, in the given seconds; with
    // damping 2 it takes half as long.
    Decay(const Partial& partial, double seconds)
        : ratio(partial.ratio),
          gain(partial.gain),
          factor(std::exp(-kSixtyDecibels * partial.damping / (seconds * kSampleRate))) {}

    double Next() { return gain *= factor; }

    double ratio;
    double gain;
    double factor;
};

std::vector<float> Play(const Note& note, unsigned seed) {
    const Voice& voice = *note.voice;
    const double attack = std::min(voice.attack, note.length * kLongestAttack);
    const double release = std::max(voice.release, kStruckRelease);
    const double decay = voice.IsHeld() ? voice.decay : note.length;
    std::vector<Decay> partials;
    for (const Partial& partial : voice.partials) {
        // Leaves out a partial that would pass the highest pitch at either end of the glide: at
        // 2000 Hz, ratio 8 would be 16000.
        if (partial.ratio * std::max(note.pitch, note.endPitch) < kHighestPitch) {
            partials.emplace_back(partial, decay);
        }
    }
    Decay noise(voice.noise, decay);
    NoiseBand band(voice.noiseFocus, seed);
    std::vector<float> samples(ToSamples(note.length + release));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / kSampleRate;
        const double pitch = PitchAt(note, time);
        double sum = noise.gain > 0 ? noise.Next() * band.Next(pitch * noise.ratio) : 0;
        for (Decay& partial : partials) {
            sum += partial.Next() * std::sin(phase * partial.ratio);
        }
        // The phase is summed up because the pitch changes all the time; multiplying pitch by time
        // would make it jump. It is not wrapped either, since a partial with a broken ratio would
        // jump there.
        phase += 2 * kPi * pitch / kSampleRate;
        // The first ramp fades the note in, and the second fades it out over the release, which
        // comes after the note's length.
        samples[i] = sum * note.gain * Ramp(time / attack) * Ramp((note.length + release - time) / release);
    }
    return samples;
}

}  // namespace

Track Synthesise(const Score& score) {
    Track track;
    unsigned seed = 0;
    for (const Note& note : score.notes) {
        // Its own seed gives each note different noise, but the same in every bake.
        track.Mix(Play(note, ++seed), note.start, note.pan);
    }
    // Comes before the end is handled, because the echoes ring on past the last note.
    track.AddReverb(score.room);
    if (score.loopLength > 0) {
        track.CloseLoop(score.loopLength);
        // Music is measured over its whole loop and an effect by its loudest 0.12 seconds, so
        // silence around a short sound does not count.
        track.Normalise(kMusicDecibels + score.level, score.loopLength, kCeiling);
    } else {
        track.TrimTail();
        track.Normalise(kEffectDecibels + score.level, kEffectWindow, kCeiling);
    }
    return track;
}

}  // namespace bake
