/*
 * Replaces the audio device in tests with one that plays nothing, but keeps the names of started
 * clips in order and the current volume of each by name.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine {

// Notes what would have been heard.
class RecordingAudioDevice : public AudioDevice {
  public:
    static RecordingAudioDevice& InstallNew() {
        return static_cast<RecordingAudioDevice&>(Install<AudioDevice>(std::make_unique<RecordingAudioDevice>()));
    }

    Voice Play(const AudioClip& clip, Playback playback) override {
        started.push_back(clip.name);
        volumes[clip.name] = playback.volume;
        // A voice is the clip's position in started, counted from 1, so the first is 1 and belongs
        // to started[0]. Entries are never removed, which keeps older voices valid.
        return started.size();
    }
    void SetVolume(Voice voice, float volume) override {
        if (voice != kNoVoice) {
            volumes[started.at(voice - 1)] = volume;
        }
    }
    void Stop(Voice voice) override { volumes.erase(started.at(voice - 1)); }

    std::vector<std::string> started;
    std::map<std::string, float> volumes;  // Of the clips that are sounding.
};

}  // namespace engine
