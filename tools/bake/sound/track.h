#pragma once

#include <array>
#include <string>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

inline size_t ToSamples(double seconds) {
    return size_t(seconds * kSampleRate + 0.5);
}

// Stereo sound in memory, with the steps that finish it.
class Track {
  public:
    // Adds one channel of samples at that time, lengthening the track if need be.
    void Mix(const std::vector<float>& samples, double start, double pan);
    void AddReverb(double amount);
    // Folds what rings on after `seconds` into the start, so that the loop has no seam.
    void CloseLoop(double seconds);
    // Cuts off the end that is too quiet to hear and fades out.
    void TrimTail();
    // Scales the loudest `window` seconds to that RMS level in dB, or as near as keeps the peaks below `ceiling`.
    void Normalise(double decibels, double window, double ceiling);

    std::string ToWav() const;
    // The length of what ToWav made.
    static double WavSeconds(size_t bytes);

  private:
    size_t Length() const { return channels[0].size(); }
    void Resize(size_t length);
    double Peak() const;
    double Loudness(size_t window) const;

    std::array<std::vector<float>, 2> channels;
};

}  // namespace bake
