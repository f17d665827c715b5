/*
 * Looks up a sound by its path and hands it to the audio device, leaving out plays whose combined
 * volume is not above 0.
 */
#include "engine/audio/interface_sounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace engine {

void InterfaceSounds::Play(std::string_view path, float volumeScale) {
    if (path.empty()) {
        return;
    }
    const AudioClip* const clip = AudioClips::Find(path);
    if (!clip) {
        LogFailure("There is no sound \"{}\"", path);
    } else if (const float volume = Volume() * volumeScale; volume > 0) {
        Use<AudioDevice>().Play(*clip, {.volume = volume});
    }
}

}  // namespace engine
