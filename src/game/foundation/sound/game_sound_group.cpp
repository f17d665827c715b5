/*
 * Holds a group's clips and limits how many plays of one clip overlap. A play is counted by its
 * clip's length, which Update runs down each frame, so no audio source is asked whether it still
 * sounds.
 */
#include "game/foundation/sound/game_sound_group.h"

namespace frizo {

bool SoundData::CanPlay() const {
    return limitPlayCount == 0 || std::ssize(playList) < limitPlayCount;
}

void SoundData::CountPlay() {
    // Clips without a limit are not recorded, as CanPlay does not look at their list.
    if (limitPlayCount != 0) {
        playList.push_back(clip->length);
    }
}

void SoundData::Age(float seconds) {
    for (float& left : playList) {
        left -= seconds;
    }
    std::erase_if(playList, [](float left) { return left <= 0; });
}

COMPONENT(GameSoundGroup) {
    FIELDS(groupName);
}

SoundData* GameSoundGroup::Find(std::string_view clipName) {
    const auto found = soundDataDic.find(clipName);
    return found == soundDataDic.end() ? nullptr : found->second;
}

void GameSoundGroup::Awake() {
    for (const AudioClip* clip : AudioClips::InGroup(groupName)) {
        soundDataList.push_back({.clip = clip, .limitPlayCount = clip->playLimit});
    }
    // The dictionary points into the list, so it is filled only once the list has stopped growing.
    for (SoundData& data : soundDataList) {
        soundDataDic.emplace(data.clip->name, &data);
    }
}

void GameSoundGroup::Update() {
    const float delta = Time::Delta();
    for (SoundData& data : soundDataList) {
        data.Age(delta);
    }
}

}  // namespace frizo
