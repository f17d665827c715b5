/*
 * Keeps a list of plays and times each one itself, since the device never reports an end. A play
 * enters with its delay as negative time, LateUpdate moves it on, and StopWhere takes it out.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/time.h"
#include "engine/scene/schema.h"

namespace engine {

COMPONENT(AudioSource) {
    FIELDS(volume, mute, loop, stream);
}

void AudioSource::Play(float delay) {
    StopWhere([](const Playing& play) { return !play.oneShot; });
    if (clip) {
        StartIfDue(plays.emplace_back(Playing{.clip = clip, .time = -delay}));
    }
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    StartIfDue(plays.emplace_back(Playing{.clip = &sound, .oneShot = true, .volumeScale = volumeScale}));
}

void AudioSource::Stop() {
    StopWhere([](const Playing&) { return true; });
}

void AudioSource::LateUpdate() {
    for (Playing& play : plays) {
        play.time += Time::UnscaledDelta();
        StartIfDue(play);
        Use<AudioDevice>().SetVolume(play.voice, VolumeOf(play));
    }
    // A loop's time keeps growing past the clip's length, so clearing loop later can end it at
    // once.
    StopWhere([this](const Playing& play) { return !Loops(play) && play.time >= play.clip->length; });
}

void AudioSource::StartIfDue(Playing& play) const {
    // The tolerance lets a delay end on its frame although the summed deltas fall slightly short.
    if (!play.started && play.time >= -Time::kTolerance) {
        play.started = true;
        play.voice = Use<AudioDevice>().Play(*play.clip, {VolumeOf(play), Loops(play), stream && !play.oneShot});
    }
}

void AudioSource::StopWhere(const std::function<bool(const Playing&)>& condition) {
    for (const Playing& play : plays) {
        if (play.started && condition(play)) {
            Use<AudioDevice>().Stop(play.voice);
        }
    }
    // Plays still waiting for their delay have no voice to stop and are just dropped.
    std::erase_if(plays, condition);
}

}  // namespace engine
