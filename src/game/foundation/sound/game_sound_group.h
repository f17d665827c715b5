#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/foundation/prelude.h"

namespace frizo {

// A clip of a group, and how many plays of it are still sounding.
struct SoundData {
    const AudioClip* clip = nullptr;
    float volume = 1;
    int limitPlayCount = 0;       // 0 for no limit.
    std::vector<float> playList;  // The seconds left of each play that counts towards the limit.

    bool CanPlay() const;
    void CountPlay();
    void Age(float seconds);
};

// The in-game clips of one folder of content/sounds, which `groupName` names.
class GameSoundGroup : public Component {
  public:
    static void Describe(Schema<GameSoundGroup>& schema);

    std::string groupName;

    // Null when the group has no such clip.
    SoundData* Find(std::string_view clipName);

    void Awake() override;
    void Update() override;

  private:
    std::vector<SoundData> soundDataList;
    std::map<std::string, SoundData*, std::less<>> soundDataDic;
};

}  // namespace frizo
