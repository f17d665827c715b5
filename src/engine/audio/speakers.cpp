#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/limiter.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;
// Cutting a wave off at once would click.
constexpr int kStopFadeMs = 40;

struct MixerDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// Runs on the mixer's thread.
void Limit(void* limiter, Uint8* bytes, int size) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

// Plays through SDL's mixer, which must be open and which it closes.
class Speakers final : public AudioDevice {
  public:
    Speakers() {
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(Limit, &limiter);
    }

    ~Speakers() override {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
        music.reset();
        chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const AudioClip& clip, Playback playback) override {
        // The game goes on in a window without the focus. Its effects would be stale by the time they were heard.
        if (paused && !playback.stream && !playback.loop) {
            return kNoVoice;
        }
        const Voice voice = playback.stream ? Stream(clip, playback) : PlayFromMemory(clip, playback);
        if (paused) {
            Pause();
        }
        return voice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (const int channel = ChannelOf(voice); channel < kChannels) {
            Mix_Volume(channel, MixerVolume(volume));
        } else if (voice == musicVoice) {
            Mix_VolumeMusic(MixerVolume(volume));
        }
    }

    void Stop(Voice voice) override {
        if (const int channel = ChannelOf(voice); channel < kChannels) {
            // The mixer refuses to fade a muted channel, and would leave it playing.
            if (Mix_FadeOutChannel(channel, kStopFadeMs) == 0) {
                Mix_HaltChannel(channel);
            }
        } else if (voice == musicVoice) {
            Mix_FadeOutMusic(kStopFadeMs);
        }
    }

    void Run(Phase phase) override {
        if (phase == Phase::Outgoing) {
            startedThisFrame.clear();
        }
    }

    void OnAppEvent(AppEvent event) override {
        if (event == AppEvent::Paused) {
            Pause();
        } else if (event == AppEvent::Resumed) {
            Resume();
        }
    }

  private:
    void Pause() {
        paused = true;
        Mix_Pause(kAnyChannel);
        Mix_PauseMusic();
    }

    void Resume() {
        paused = false;
        Mix_Resume(kAnyChannel);
        Mix_ResumeMusic();
    }

    Voice Stream(const AudioClip& clip, Playback playback) {
        // Freeing music that still fades out would block until it has.
        Mix_HaltMusic();
        music.reset(Mix_LoadMUS(clip.file.c_str()));
        Mix_VolumeMusic(MixerVolume(playback.volume));
        if (!music || Mix_PlayMusic(music.get(), playback.loop ? kForever : 1) != 0) {
            LogError("Cannot play {}: {}", clip.file.string(), Mix_GetError());
        }
        return musicVoice = ++lastVoice;
    }

    Voice PlayFromMemory(const AudioClip& clip, Playback playback) {
        // Copies that start together are not heard as several, only as one that is too loud.
        if (playback.volume > 0 && !startedThisFrame.insert(&clip).second) {
            return kNoVoice;
        }
        Mix_Chunk* const chunk = ChunkOf(clip);
        const int channel = Mix_GroupAvailable(kAnyChannel);
        if (!chunk || channel < 0) {
            return kNoVoice;
        }
        Mix_Volume(channel, MixerVolume(playback.volume));
        Mix_PlayChannel(channel, chunk, playback.loop ? kForever : 0);
        return voices[channel] = ++lastVoice;
    }

    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        const auto [entry, isNew] = chunks.try_emplace(&clip);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
        }
        if (isNew && !entry->second) {
            LogError("Cannot play {}: {}", clip.file.string(), Mix_GetError());
        }
        return entry->second.get();
    }

    // kChannels for a voice that is on none.
    int ChannelOf(Voice voice) const {
        return voice == kNoVoice ? kChannels : static_cast<int>(std::ranges::find(voices, voice) - voices.begin());
    }

    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, MixerDeleter>> chunks;
    std::set<const AudioClip*> startedThisFrame;
    std::array<Voice, kChannels> voices = {};
    std::unique_ptr<Mix_Music, MixerDeleter> music;
    Voice lastVoice = 1;
    Voice musicVoice = lastVoice;
    Limiter limiter;
    bool paused = false;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakers() {
    constexpr int kStereo = 2;
    // Floats, because whole numbers would be cut off before the limiter saw them.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames) == 0) {
        return std::make_unique<Speakers>();
    }
    LogInfo("Playing without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
}

}  // namespace engine
