/*
 * Plays a stage's sounds by looking up a group and then a clip in it. Music has one source whose
 * clip is replaced, while effects share another as one-shots. The two static switches are read
 * when something plays; Update also passes the sound switch on to the interface sounds each frame.
 * Jingles turn the music's volume down and schedule its return.
 */
#include "game/foundation/sound/game_sound_manager.h"

#include "engine/audio/interface_sounds.h"
#include "game/foundation/basics/singleton.h"
#include "game/foundation/sound/game_sound_group.h"

namespace frizo {
namespace {

constexpr std::string_view kJingleGroup = "Jingle";
constexpr const char* kRestoreMusic = "RePlayBgm";

// The first two pieces between slashes. Without a slash the second is empty, which names no clip.
std::pair<std::string_view, std::string_view> SplitAddress(std::string_view address) {
    // "FX/02/x" gives "FX" and "02"; "Happy" gives "Happy" and an empty name, which Find then
    // reports.
    const size_t slash = address.find('/');
    const std::string_view rest = slash == address.npos ? "" : address.substr(slash + 1);
    return {address.substr(0, slash), rest.substr(0, rest.find('/'))};
}

float MusicVolume() {
    // Switched-off music plays on at volume 0, so RePlayBgm can bring it back without starting it
    // again.
    return GameSoundManager::enableBGM ? 1 : 0;
}

}  // namespace

COMPONENT(GameSoundManager) {
    FIELDS(bgmAudio, soundAudio, soundGroupList);
}

Handle<GameSoundManager> GameSoundManager::GetInstance() {
    return SceneInstance<GameSoundManager>();
}

void GameSoundManager::PlayBGM(std::string_view groupName, std::string_view bgmName, unsigned delay) {
    // The lookup comes before Stop, so that an unknown name leaves the present music playing.
    if (const SoundData* const data = Find(groupName, bgmName)) {
        bgmAudio->Stop();
        bgmAudio->clip = data->clip;
        PlayBGM(delay);
    }
}

void GameSoundManager::PlayBGM(std::string_view groupSoundName) {
    const auto [group, name] = SplitAddress(groupSoundName);
    PlayBGM(group, name, 0);
}

void GameSoundManager::PlayBGM(unsigned delay) {
    bgmAudio->volume = MusicVolume();
    bgmAudio->Play(static_cast<float>(delay));
}

void GameSoundManager::StopBGM() {
    bgmAudio->Stop();
}

void GameSoundManager::RePlayBgm() {
    bgmAudio->volume = MusicVolume();
}

void GameSoundManager::PlaySound(std::string_view groupName, std::string_view soundName) {
    // Looked up before the switch is tested, so an unknown name is reported even with the sound
    // off.
    SoundData* const data = Find(groupName, soundName);
    if (!enableSound || !data || !data->CanPlay()) {
        return;
    }
    if (groupName == kJingleGroup && enableBGM) {
        DuckMusic(data->clip->length);
    }
    PlaySound(*data->clip, data->volume);
    // Counted only after the checks, so a refused play does not use up the limit. The overload
    // that takes a clip does no counting.
    data->CountPlay();
}

void GameSoundManager::PlaySound(std::string_view groupSoundName) {
    const auto [group, name] = SplitAddress(groupSoundName);
    PlaySound(group, name);
}

void GameSoundManager::PlaySound(const AudioClip& clip, float volume) {
    if (enableSound) {
        soundAudio->PlayOneShot(clip, volume);
    }
}

void GameSoundManager::Awake() {
    for (const Handle<GameSoundGroup>& group : soundGroupList) {
        // A repeated name would leave the later group unreachable, so it stops the setup instead.
        if (!soundGroupDic.emplace(group->groupName, group).second) {
            throw std::logic_error("Two sound groups are named " + group->groupName);
        }
    }
}

// The pause dialog's switch silences the buttons too.
void GameSoundManager::Update() {
    InterfaceSounds::SetVolume(enableSound ? 1 : 0);
}

SoundData* GameSoundManager::Find(std::string_view groupName, std::string_view clipName) const {
    const auto group = soundGroupDic.find(groupName);
    SoundData* const data = group == soundGroupDic.end() ? nullptr : group->second->Find(clipName);
    if (!data) {
        LogFailure("There is no sound \"{}/{}\"", groupName, clipName);
    }
    return data;
}

void GameSoundManager::DuckMusic(float seconds) {
    bgmAudio->volume = 0;
    // An earlier jingle must not bring the music back in the middle of this one.
    CancelInvoke(kRestoreMusic);
    // With a 3 second jingle at 0 and a 4 second one at 2, the music returns at 6, not 3.
    // RePlayBgm reads the switch at that moment, so music switched off meanwhile stays silent.
    Invoke(seconds, [this] { RePlayBgm(); }, kRestoreMusic);
}

}  // namespace frizo
