#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/service.h"

namespace engine {

struct AudioClip;

// Where sound goes. This one is silence, and is what a runtime uses unless another is installed.
//
// A device reports nothing back: what is playing follows from frames and clip lengths, so a run is the same without
// one.
class AudioDevice : public Service {
  public:
    // Names one play of a clip. Using one that has ended does nothing.
    using Voice = uint64_t;
    static constexpr Voice kNoVoice = 0;

    struct Playback {
        float volume = 1;
        bool loop = false;
        bool stream = false;  // Read from the file while it plays. There is one stream, so it replaces the last.
    };

    virtual Voice Play(const AudioClip& /*clip*/, Playback /*playback*/) { return kNoVoice; }
    virtual void SetVolume(Voice /*voice*/, float /*volume*/) {}
    virtual void Stop(Voice /*voice*/) {}
};

// The machine's speakers, or silence when it has none.
std::unique_ptr<AudioDevice> OpenSpeakers();

}  // namespace engine
