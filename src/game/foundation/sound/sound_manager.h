#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace frizo {

// Plays the music and effects of the lobby, the loading screens and the popups, and keeps their mutes in step with the
// player's settings. Names that it does not know are ignored.
class FrizoSoundManager : public engine::Component {
  public:
    static void Describe(engine::Schema<FrizoSoundManager>& schema);

    static inline engine::Handle<FrizoSoundManager> instance;

    engine::Handle<engine::AudioSource> BGM;
    std::vector<engine::Handle<engine::AudioSource>> lFx;  // Grows when all of them are busy.
    std::string strCurBgmName;
    bool isMuteBgm = false;
    bool isMuteFx = false;
    // For trying an effect out from a template: the next frame plays it once and clears the flag.
    bool bPlayNow = false;
    std::string strPlayName;

    // Music that is playing already goes on.
    void PlayBgm(std::string_view name);
    void PlayBgm(const engine::AudioClip& clip);
    void StopBgm();
    // Does nothing while the music is muted.
    void SetVolume(float volume);

    // These also store the player's setting.
    void SetMuteBgm(bool isMute);
    void SetMuteFx(bool isMute);

    void PlayFx(std::string_view name, bool isLoop = false);
    void PlayFx(const engine::AudioClip& clip, bool isLoop = false);
    // Null when there is no such effect.
    const engine::AudioClip* GetAudioClip(std::string_view name) const;
    void StopFXAll();

    void Awake() override;
    void Update() override;

  private:
    using ClipsByName = std::map<std::string, const engine::AudioClip*, std::less<>>;

    static ClipsByName ClipsOf(std::string_view group);
    void ApplyMutes();
    engine::AudioSource& IdleFxSource();

    // The folders of content/sounds that hold the music and the effects.
    std::string BGMClip;
    std::string FXClip;
    std::string clickSound;  // The path of what a button plays unless it names its own.
    ClipsByName dBGMClip;
    ClipsByName dFXClip;
};

}  // namespace frizo
