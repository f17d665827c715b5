/*
 * Plays one piece of music at a time and any number of effects from a pool of sources that grows
 * on demand. Awake takes the mutes from the player's settings, if there is a player, and indexes
 * both clip folders by name. Later changes go the other way: the mute flag is set, applied to the
 * sources, and then stored in the settings. The current music's name decides whether a request
 * starts anything.
 */
#include "game/foundation/sound/sound_manager.h"

#include "engine/audio/interface_sounds.h"
#include "engine/motion/tween.h"

namespace frizo {
namespace {

// Null in a scene without a player.
FrizoUserSettingInfo* PlayerSettings() {
    return FrizoSoundManager::playerSettings ? FrizoSoundManager::playerSettings() : nullptr;
}

}  // namespace

COMPONENT(FrizoSoundManager) {
    FIELDS(BGM, BGMClip, FXClip, lFx, bPlayNow, strPlayName);
}

void FrizoSoundManager::PlayBgm(std::string_view name) {
    // Music started from a clip may be missing from this dictionary. Asking for it again by name
    // while it is current is therefore no failure.
    if (const auto found = dBGMClip.find(name); found != dBGMClip.end()) {
        PlayBgm(*found->second);
    } else if (name != strCurBgmName) {
        BGM->Stop();
        LogFailure("There is no sound \"{}/{}\"", BGMClip, name);
    }
}

void FrizoSoundManager::PlayBgm(const AudioClip& clip) {
    if (clip.name == strCurBgmName) {
        return;
    }
    BGM->Stop();
    BGM->mute = isMuteBgm;
    BGM->clip = &clip;
    BGM->Play();
    strCurBgmName = clip.name;
}

void FrizoSoundManager::StopBgm() {
    BGM->Stop();
    // Without this, PlayBgm would take the stopped piece for the current one and return at once.
    strCurBgmName.clear();
}

void FrizoSoundManager::SetVolume(float volume) {
    if (!BGM->mute) {
        BGM->volume = volume;
    }
}

void FrizoSoundManager::HushBgm(float fadeSeconds, float quietSeconds) {
    const auto setVolume = [this](float volume) { BGM->volume = volume; };
    // Ends an earlier hush first, or two sequences would both write the volume. A fade of 0.5 and
    // a quiet of 2 take 3 seconds in all, and end at full volume whatever SetVolume had set
    // before.
    Tween::KillAll(*this);
    Tween::Sequence(*this)
        .Append(Tween::Value(*this, 1, 0, fadeSeconds, setVolume).SetEase(Ease::InExpo))
        .Append(Tween::Delay(*this, quietSeconds, {}))
        .Append(Tween::Value(*this, 0, 1, fadeSeconds, setVolume).SetEase(Ease::InExpo));
}

void FrizoSoundManager::SetMuteBgm(bool isMute) {
    isMuteBgm = isMute;
    ApplyMutes();
    // Without a player the mute still takes effect, but is not stored. The setting says "on" where
    // the flag says "muted", hence the negation.
    if (FrizoUserSettingInfo* const settings = PlayerSettings()) {
        settings->SetMusic(!isMute);
    }
}

void FrizoSoundManager::SetMuteFx(bool isMute) {
    isMuteFx = isMute;
    ApplyMutes();
    if (FrizoUserSettingInfo* const settings = PlayerSettings()) {
        settings->SetSound(!isMute);
    }
}

void FrizoSoundManager::PlayFx(std::string_view name, bool isLoop) {
    LogWarning("PlayFx - {}", name);
    if (const AudioClip* const clip = GetAudioClip(name)) {
        PlayFx(*clip, isLoop);
    } else {
        LogFailure("There is no sound \"{}/{}\"", FXClip, name);
    }
}

void FrizoSoundManager::PlayFx(const AudioClip& clip, bool isLoop) {
    AudioSource& source = IdleFxSource();
    // Set for each play, because a source just added to the pool has not been through ApplyMutes,
    // and a reused one keeps the loop flag of its last effect.
    source.mute = isMuteFx;
    source.loop = isLoop;
    if (isLoop) {
        // A loop keeps its source busy, so later effects pass it over until StopFXAll frees it.
        source.clip = &clip;
        source.Play();
    } else {
        source.PlayOneShot(clip);
    }
}

const AudioClip* FrizoSoundManager::GetAudioClip(std::string_view name) const {
    const auto found = dFXClip.find(name);
    return found == dFXClip.end() ? nullptr : found->second;
}

void FrizoSoundManager::StopFXAll() {
    for (const auto& source : lFx) {
        source->Stop();
    }
}

void FrizoSoundManager::Awake() {
    // The flags must be read before ApplyMutes, which copies them to the authored sources.
    if (const FrizoUserSettingInfo* const settings = PlayerSettings()) {
        isMuteBgm = !settings->bMusic;
        isMuteFx = !settings->bSound;
    }
    ApplyMutes();
    ClaimSceneInstance(this);
    dBGMClip = ClipsOf(BGMClip);
    dFXClip = ClipsOf(FXClip);
}

void FrizoSoundManager::Update() {
    // Reads and clears the flag in one step, so one tick gives one play.
    if (std::exchange(bPlayNow, false)) {
        PlayFx(strPlayName);
    }
}

FrizoSoundManager::ClipsByName FrizoSoundManager::ClipsOf(std::string_view group) {
    ClipsByName clips;
    for (const AudioClip* clip : AudioClips::InGroup(group)) {
        clips.emplace(clip->name, clip);
    }
    return clips;
}

void FrizoSoundManager::ApplyMutes() {
    BGM->mute = isMuteBgm;
    for (const auto& source : lFx) {
        source->mute = isMuteFx;
    }
    // Interface sounds have no mute of their own here and follow the effects' flag.
    InterfaceSounds::SetVolume(isMuteFx ? 0 : 1);
}

AudioSource& FrizoSoundManager::IdleFxSource() {
    for (const auto& source : lFx) {
        if (!source->IsPlaying()) {
            return *source;
        }
    }
    // Reached when every source is playing, or the pool is empty. With three busy ones the new
    // node is "FX_AudioSource_4", and it stays in the pool for reuse.
    Node& holder = GetNode().CreateChild(fmt::format("FX_AudioSource_{}", lFx.size() + 1));
    return *lFx.emplace_back(holder.AddComponent<AudioSource>());
}

}  // namespace frizo
