/*
 * Holds stereo sound as two rows of samples of equal length, which Resize keeps in step. Notes are
 * mixed in, reverberation lengthens the track, and then either CloseLoop folds the surplus back to
 * the start or TrimTail cuts what is too soft to hear. Normalise sets the volume from Peak and
 * Loudness, and ToWav writes the result as 16-bit samples.
 */
#include "bake/sound/track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bake {
namespace {

constexpr size_t kWavHeaderBytes = 44;
constexpr int kBytesPerFrame = 4;
constexpr double kReverbSeconds = 2;

// Echoes that grow duller with each round, as those between two walls do.
void AddEchoes(const std::vector<float>& dry, size_t delay, std::vector<float>& wet) {
    constexpr float kFeedback = 0.8f;
    constexpr float kBrightness = 0.55f;
    constexpr float kRumble = 0.03f;  // Keeps the bass out of the room, where it would turn to mud.
    std::vector<float> line(delay);
    float dulled = 0;
    float bass = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        dulled += kBrightness * (slot - dulled);
        bass += kRumble * (dry[i] - bass);
        wet[i] += dulled;
        slot = dry[i] - bass + kFeedback * dulled;
    }
}

// Smears echoes into each other without colouring them.
void Diffuse(std::vector<float>& samples, size_t delay) {
    constexpr float kGain = 0.6f;
    std::vector<float> line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + kGain * delayed;
        samples[i] = delayed - kGain * line[i % delay];
    }
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        // The lowest byte goes first: 0x1234 in two bytes becomes 34 12. Negative samples arrive
        // wrapped around, and their low bytes are what the format wants.
        bytes += char(value >> 8 * i);
    }
}

}  // namespace

void Track::Mix(const std::vector<float>& samples, double start, double pan) {
    const size_t first = ToSamples(start);
    Resize(std::max(Length(), first + samples.size()));
    // From 0 to a quarter turn, so the squares of both sides add up to 1 and a sound is as loud at
    // any place. In the middle each side gets 0.71.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const float left = std::cos(angle);
    const float right = std::sin(angle);
    for (size_t i = 0; i < samples.size(); ++i) {
        channels[0][first + i] += left * samples[i];
        channels[1][first + i] += right * samples[i];
    }
}

void Track::AddReverb(double amount) {
    // The lengths differ, so that the echoes of one line fall between those of the others.
    constexpr size_t kEchoDelays[] = {1087, 1201, 1319, 1433, 1549, 1663, 1777, 1889};
    constexpr size_t kDiffusionDelays[] = {547, 389, 211};
    constexpr size_t kStereoSpread = 29;
    constexpr double kWetGain = 0.22;
    // Makes space for the echoes to die away; they are written only as far as the channel reaches.
    Resize(Length() + ToSamples(kReverbSeconds));
    size_t spread = 0;
    for (std::vector<float>& channel : channels) {
        std::vector<float> wet(channel.size());
        for (const size_t delay : kEchoDelays) {
            AddEchoes(channel, delay + spread, wet);
        }
        for (const size_t delay : kDiffusionDelays) {
            Diffuse(wet, delay + spread);
        }
        for (size_t i = 0; i < channel.size(); ++i) {
            channel[i] += amount * kWetGain * wet[i];
        }
        // The second channel gets slightly longer delays, so the two sides differ and the room
        // sounds wide.
        spread += kStereoSpread;
    }
}

void Track::CloseLoop(double seconds) {
    const size_t length = ToSamples(seconds);
    for (std::vector<float>& channel : channels) {
        for (size_t i = length; i < channel.size(); ++i) {
            // What rings on past the end sounds over the start, as it would when the loop comes
            // round. The remainder also serves a tail longer than the loop: with length 100,
            // sample 250 lands on 50.
            channel[i % length] += channel[i];
        }
    }
    Resize(length);
}

void Track::TrimTail() {
    constexpr double kInaudible = 0.004;
    constexpr double kFadeSeconds = 0.03;
    // Relative to the peak, because the track is trimmed before its volume is set. In a silent
    // track everything goes.
    const double threshold = kInaudible * Peak();
    size_t end = Length();
    while (end > 0 && std::abs(channels[0][end - 1]) + std::abs(channels[1][end - 1]) <= threshold) {
        --end;
    }
    const size_t fade = ToSamples(kFadeSeconds);
    // The fade lies behind the last audible sample, over the soft tail or over new silence, and
    // ends at exactly 0.
    Resize(end + fade);
    for (std::vector<float>& channel : channels) {
        for (size_t i = 0; i < fade; ++i) {
            channel[end + i] *= 1 - float(i + 1) / fade;
        }
    }
}

void Track::Normalise(double decibels, double window, double ceiling) {
    if (Peak() == 0) {
        return;
    }
    // The smaller gain wins. For -20 dB the aim is 0.1; a loudness of 0.2 asks for 0.5, and a peak
    // of 0.8 under a ceiling of 0.5 would allow 0.625, so it is 0.5. A silent track has left
    // above, as it would divide by zero.
    const double gain = std::min(std::pow(10, decibels / 20) / Loudness(ToSamples(window)), ceiling / Peak());
    for (std::vector<float>& channel : channels) {
        for (float& sample : channel) {
            sample *= gain;
        }
    }
}

std::string Track::ToWav() const {
    constexpr int kFormatBytes = 16;
    constexpr int kPcm = 1;
    constexpr int kBitsPerSample = 16;
    const uint32_t dataBytes = Length() * kBytesPerFrame;
    std::string bytes = "RIFF";
    // Counts everything behind this field, so the first 8 bytes of the header are left out.
    AppendLittleEndian(bytes, kWavHeaderBytes - 8 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kBytesPerFrame, 4);
    AppendLittleEndian(bytes, kBytesPerFrame, 2);
    AppendLittleEndian(bytes, kBitsPerSample, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (size_t i = 0; i < Length(); ++i) {
        for (const std::vector<float>& channel : channels) {
            // Left and right take turns. A sample beyond 1 would wrap around in two bytes, so
            // Normalise has to come first with a ceiling of at most 1.
            AppendLittleEndian(bytes, std::lround(channel[i] * INT16_MAX), 2);
        }
    }
    return bytes;
}

double Track::WavSeconds(size_t bytes) {
    // Undoes the sum in ToWav and needs at least a whole header, since the subtraction has no
    // sign.
    return double(bytes - kWavHeaderBytes) / kBytesPerFrame / kSampleRate;
}

void Track::Resize(size_t length) {
    for (std::vector<float>& channel : channels) {
        channel.resize(length);
    }
}

double Track::Peak() const {
    float peak = 0;
    for (const std::vector<float>& channel : channels) {
        for (const float sample : channel) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    return peak;
}

double Track::Loudness(size_t window) const {
    const auto power = [&](size_t i) { return (std::pow(channels[0][i], 2) + std::pow(channels[1][i], 2)) / 2; };
    double sum = 0;
    double largest = 0;
    for (size_t i = 0; i < Length(); ++i) {
        // A sliding sum: the new sample comes in and the one that leaves the window goes out, so
        // each step costs the same for any window.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        largest = std::max(largest, sum);
    }
    // Divides by the full window even if the track is shorter, so a very short click counts as
    // softer.
    return std::sqrt(largest / window);
}

}  // namespace bake
