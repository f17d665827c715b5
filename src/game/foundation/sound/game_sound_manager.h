#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/foundation/prelude.h"

namespace frizo {

class GameSoundGroup;
struct SoundData;

// Plays the music, effects and jingles of a stage, by group ("BGM", "FX", "Jingle") and name. A name that it does not
// know is a counted failure, and changes nothing.
class GameSoundManager : public Component {
  public:
    static void Describe(Schema<GameSoundManager>& schema);

    // The player's switches, which outlive the scene.
    static inline bool enableBGM = true;
    static inline bool enableSound = true;

    Handle<AudioSource> bgmAudio;
    Handle<AudioSource> soundAudio;

    // Empty outside the game scene.
    static Handle<GameSoundManager> GetInstance();
    static Handle<GameSoundManager> I() { return GetInstance(); }

    // Delays are in seconds.
    void PlayBGM(std::string_view groupName, std::string_view bgmName, unsigned delay);
    // As in "BGM/Happy".
    void PlayBGM(std::string_view groupSoundName);
    // Starts the present music again.
    void PlayBGM(unsigned delay);
    void StopBGM();
    // Brings the music back after a jingle, unless it is switched off.
    void RePlayBgm();

    // A jingle silences the music for as long as it lasts.
    void PlaySound(std::string_view groupName, std::string_view soundName);
    // As in "FX/02".
    void PlaySound(std::string_view groupSoundName);
    void PlaySound(const AudioClip& clip, float volume);

    void Awake() override;
    void Update() override;

  private:
    SoundData* Find(std::string_view groupName, std::string_view clipName) const;
    void DuckMusic(float seconds);

    std::vector<Handle<GameSoundGroup>> soundGroupList;
    std::map<std::string, Handle<GameSoundGroup>, std::less<>> soundGroupDic;
};

}  // namespace frizo
