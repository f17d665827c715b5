#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/foundation/basics/ask_hook.h"
#include "game/foundation/basics/singleton.h"
#include "game/foundation/prelude.h"
#include "game/foundation/save/setting_info.h"

namespace frizo {

// Plays the music and effects of the lobby, the loading screens and the popups, and keeps their mutes in step with the
// player's settings. Playing a name that it does not know is a counted failure.
class FrizoSoundManager : public Component {
  public:
    static void Describe(Schema<FrizoSoundManager>& schema);

    static inline SceneRef<FrizoSoundManager> instance;
    // The settings of the scene's player, which the player's manager answers with while it is there.
    static inline AskHook<FrizoUserSettingInfo*()> playerSettings;

    Handle<AudioSource> BGM;
    std::vector<Handle<AudioSource>> lFx;  // Grows when all of them are busy.
    std::string strCurBgmName;
    bool isMuteBgm = false;
    bool isMuteFx = false;
    // For trying an effect out from a template: the next frame plays it once and clears the flag.
    bool bPlayNow = false;
    std::string strPlayName;

    // Music that is playing already goes on.
    void PlayBgm(std::string_view name);
    void PlayBgm(const AudioClip& clip);
    void StopBgm();
    // Does nothing while the music is muted.
    void SetVolume(float volume);
    // Hushes the music for a fanfare: down over `fadeSeconds`, quiet for `quietSeconds`, and up again. The hush is this
    // manager's, so that the music comes back also when the screen that asked for it is gone before the end.
    void HushBgm(float fadeSeconds, float quietSeconds);

    // These also store the player's setting.
    void SetMuteBgm(bool isMute);
    void SetMuteFx(bool isMute);

    void PlayFx(std::string_view name, bool isLoop = false);
    void PlayFx(const AudioClip& clip, bool isLoop = false);
    // Null when there is no such effect.
    const AudioClip* GetAudioClip(std::string_view name) const;
    void StopFXAll();

    void Awake() override;
    void Update() override;

  private:
    using ClipsByName = std::map<std::string, const AudioClip*, std::less<>>;

    static ClipsByName ClipsOf(std::string_view group);
    void ApplyMutes();
    AudioSource& IdleFxSource();

    // The folders of content/sounds that hold the music and the effects.
    std::string BGMClip;
    std::string FXClip;
    ClipsByName dBGMClip;
    ClipsByName dFXClip;
};

}  // namespace frizo
