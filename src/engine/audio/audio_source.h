#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one clip that can be started and stopped, and any number of one-shots over it, in unscaled time.
// A change of its fields is heard by the end of the frame. All of it stops when the source is disabled.
class AudioSource : public Component {
  public:
    static void Describe(Schema<AudioSource>& schema);

    const AudioClip* clip = nullptr;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool stream = false;  // For music, which is too long to keep in memory.

    // Starts `clip` from its beginning, after that many seconds.
    void Play(float delay = 0);
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    // Ends the clip and the one-shots.
    void Stop();
    bool IsPlaying() const { return !plays.empty(); }

    void LateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

  private:
    struct Playing {
        const AudioClip* clip = nullptr;
        bool oneShot = false;
        float volumeScale = 1;
        double time = 0;  // Below 0 while it waits for its delay.
        AudioDevice::Voice voice = AudioDevice::kNoVoice;
        bool started = false;
    };

    void StartIfDue(Playing& play) const;
    void StopWhere(const std::function<bool(const Playing&)>& condition);
    float VolumeOf(const Playing& play) const { return mute ? 0 : volume * play.volumeScale; }
    bool Loops(const Playing& play) const { return loop && !play.oneShot; }

    std::vector<Playing> plays;
};

}  // namespace engine
