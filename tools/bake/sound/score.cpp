/*
 * Works out when, how high and how loud each note of a recipe sounds. Each layer becomes a row of
 * timed steps, by seconds for effects and by bars for music, and each step that is not a rest
 * becomes one note per tone. Layers are taken in order and share state: a "tune" or "chords" layer
 * makes no notes itself, but serves the layers below it.
 */
#include "bake/sound/score.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

#include "bake/sound/harmony.h"

namespace bake {
namespace {

constexpr double kDefaultStep = 0.08;
constexpr double kEffectRoom = 0.12;
constexpr double kMusicRoom = 0.3;
constexpr double kLowestHertz = 20;  // A smaller number is a degree of the chord.
constexpr double kLegato = 0.92;     // The share of its time for which a note is held.
constexpr double kOffbeatGain = 0.82;

// A word of a layer, and the time that it takes up.
struct Step {
    std::string word;
    double start = 0;
    double length = 0;
    double gain = 1;
    double semitones = 0;
};

// Adds a step, or lengthens the last one for "-".
void Extend(std::vector<Step>& steps, Step step) {
    if (step.word == "-" && !steps.empty()) {
        steps.back().length += step.length;
    } else {
        steps.push_back(std::move(step));
    }
}

// Turns the layers of one recipe into notes.
class Composer {
  public:
    explicit Composer(const Recipe& recipe) : recipe(recipe), heading(recipe.heading) {}

    Score Compose() {
        heading.AllowOnly({"level", "room", "transpose", "limit", "like", "tempo", "beats", "bars", "swing"});
        score.level = heading.Number("level", 0);
        score.room = heading.Number("room", recipe.IsMusic() ? kMusicRoom : kEffectRoom);
        // With the defaults, 16 bars of 4 * 60 / 120 = 2 seconds make a loop of 32 seconds.
        score.loopLength = recipe.IsMusic() ? BarCount() * BarLength() : 0;
        for (const Statement& layer : recipe.layers) {
            AddLayer(layer);
        }
        if (score.notes.empty()) {
            heading.line.Fail("the sound has no notes");
        }
        // Moves the notes out, so a composer serves for one call only.
        return std::move(score);
    }

  private:
    int BarCount() const { return int(heading.Number("bars", 16)); }
    double BarLength() const { return heading.Number("beats", 4) * 60 / heading.Number("tempo", 120); }

    // Takes a copy, because the notes may be replaced by those of the tune while the options
    // remain the layer's own.
    void AddLayer(Statement layer) {
        if (layer.words[0] == "tune") {
            tune = layer.notes;
            return;
        }
        if (Trim(layer.notes) == "tune" && !tune.empty()) {
            layer.notes = tune;
        }
        const std::vector<Step> steps = recipe.IsMusic() ? StepsInBars(layer) : StepsInSeconds(layer);
        // A later "chords" layer replaces the chords for the layers below it; notes already made
        // keep theirs.
        if (layer.words[0] == "chords") {
            chords = steps;
            return;
        }
        const Voice* voice = FindVoice(layer.words[0]);
        if (!voice) {
            layer.line.Fail(fmt::format("unknown voice \"{}\"", layer.words[0]));
        }
        for (const Step& step : steps) {
            if (step.word != ".") {
                AddNotes(layer, *voice, step);
            }
        }
    }

    std::vector<Step> StepsInSeconds(const Statement& layer) const {
        layer.AllowOnly({"gain", "pan", "len", "transpose", "scatter", "at", "step", "repeat", "rise", "fade"});
        std::vector<Step> steps;
        Step next{.start = layer.Number("at", 0), .length = layer.Number("step", kDefaultStep)};
        // The start and the fade run on from round to round, while the rise is added once per
        // round. With fade=0.5 and repeat=2, "C4 E4" gets the gains 1, 0.5, 0.25 and 0.125.
        for (int round = 0; round < layer.Number("repeat", 1); ++round) {
            for (const std::string& word : Split(layer.notes, ' ')) {
                next.word = word;
                Extend(steps, next);
                // Moves on for rests and "-" as well, since they take up time.
                next.start += next.length;
                next.gain *= layer.Number("fade", 1);
            }
            next.semitones += layer.Number("rise", 0);
        }
        return steps;
    }

    // The words of a bar share it evenly, and the written bars repeat for as long as the layer plays.
    std::vector<Step> StepsInBars(const Statement& layer) const {
        layer.AllowOnly({"gain", "pan", "len", "transpose", "scatter", "from", "to", "octave"});
        const std::vector<std::string> bars = Split(layer.notes, '|');
        const int first = int(layer.Number("from", 1)) - 1;
        std::vector<Step> steps;
        // Bars count from 1 and "to" is included: from=3 to=6 plays the indexes 2 to 5. The
        // remainder counts from the first bar played, so the first written bar sounds there.
        // Without bars the remainder would divide by zero.
        for (int bar = first; bar < layer.Number("to", BarCount()) && !bars.empty(); ++bar) {
            const std::vector<std::string> words = Split(bars[(bar - first) % bars.size()], ' ');
            for (size_t i = 0; i < words.size(); ++i) {
                const double start = TimeOf(bar + double(i) / words.size());
                const double end = TimeOf(bar + double(i + 1) / words.size());
                // True for words that do not fall on a beat. With 8 words to 4 beats, word 1 gives
                // 4 % 8 = 4 and is softer, while word 2 gives 8 % 8 = 0 and is on a beat.
                const bool offbeat = i * size_t(heading.Number("beats", 4)) % words.size() != 0;
                Extend(steps, {words[i], start, end - start, offbeat ? kOffbeatGain : 1});
            }
        }
        return steps;
    }

    // Swing delays the middle of each beat.
    double TimeOf(double bars) const {
        const double beats = heading.Number("beats", 4);
        const double inBeat = std::fmod(bars * beats, 1);
        // The delay grows from nothing on the beat to its most halfway, then shrinks again, so
        // beats stay in place. With swing=0.2 the halfway point moves by 0.2 * 0.5 = 0.1 beats,
        // which is 0.05 seconds at tempo 120.
        return (bars + heading.Number("swing", 0) * std::min(inBeat, 1 - inBeat) / beats) * BarLength();
    }

    void AddNotes(const Statement& layer, const Voice& voice, const Step& step) {
        const double scatter = layer.Number("scatter", 0);
        // Drawn once per step, so the tones of a chord shift together and stay in tune. The
        // scatter is in semitones, up or down.
        const double shift = Interval(heading.Number("transpose", 0) + layer.Number("transpose", 0) + step.semitones +
                                      scatter * (2 * Chance() - 1));
        const std::vector<std::string> together = Split(step.word, '+');
        Note note{.voice = &voice, .start = step.start, .pan = layer.Number("pan", 0)};
        // Scatter also delays the note, by up to half its step.
        note.start += scatter > 0 ? Chance() * step.length / 2 : 0;
        note.length = layer.Number("len", voice.IsHeld() ? step.length * kLegato : voice.decay);
        // Tones of different pitch add up in power, not in height, so four together get half the
        // gain each.
        note.gain = layer.Number("gain", 1) * step.gain / std::sqrt(together.size());
        if (note.start < 0 || note.length <= 0) {
            layer.line.Fail("a note needs a start from 0 on and a length above 0");
        }
        for (const std::string& tone : together) {
            const size_t arrow = tone.find('>');
            // "C4>E4" glides from one to the other. The chord is looked up at the step's own
            // start, so a scattered note does not slip into the next chord.
            note.pitch = shift * Pitch(tone.substr(0, arrow), layer, voice, step.start);
            note.endPitch =
                arrow == tone.npos ? note.pitch : shift * Pitch(tone.substr(arrow + 1), layer, voice, step.start);
            score.notes.push_back(note);
        }
    }

    double Pitch(const std::string& word, const Statement& layer, const Voice& voice, double time) const {
        if (word == "x") {
            return voice.pitch;
        }
        // An empty word, as before the arrow in ">C4", also goes this way and fails in NotePitch.
        if (!std::isdigit(word[0])) {
            return NotePitch(word, layer.line);
        }
        const double number = ParseNumber(word, layer.line);
        // "5" is the fifth of the current chord, and "440" is a pitch in hertz.
        return number >= kLowestHertz
                   ? number
                   : ChordAt(time, layer.line).Pitch(int(number), int(layer.Number("octave", 4)), layer.line);
    }

    Chord ChordAt(double time, const Line& line) const {
        constexpr double kRounding = 1e-6;
        for (const Step& chord : chords) {
            // The chords follow each other in time, so the first that ends later is the one. A
            // start worked out from other fractions of a bar can fall just short of a border, and
            // without the margin it would get the chord before.
            if (time + kRounding < chord.start + chord.length) {
                return Chord(chord.word, line);
            }
        }
        line.Fail("degrees need a \"chords\" layer above them");
    }

    // From 0 to 1, and the same in every bake.
    double Chance() { return double(random()) / std::mt19937::max(); }

    const Recipe& recipe;
    const Statement& heading;
    std::string tune;
    std::vector<Step> chords;
    // Has the default seed for each recipe. One more draw anywhere changes all the scatter after
    // it.
    std::mt19937 random;
    Score score;
};

}  // namespace

Score Compose(const Recipe& recipe) {
    return Composer(recipe).Compose();
}

}  // namespace bake
