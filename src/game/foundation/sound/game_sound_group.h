#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace frizo {

// A clip of a group, and how many plays of it are still sounding.
struct SoundData {
    const engine::AudioClip* clip = nullptr;
    float volume = 1;
    int limitPlayCount = 0;       // 0 for no limit.
    std::vector<float> playList;  // The seconds left of each play that counts towards the limit.

    bool CanPlay() const;
    void CountPlay();
    void Age(float seconds);
};

// The in-game clips of one folder of content/sounds, which `groupName` names.
class GameSoundGroup : public engine::Component {
  public:
    static void Describe(engine::Schema<GameSoundGroup>& schema);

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
