/*
 * Keeps the player's settings in memory and in the local store. Each setter changes one flag and
 * then writes all four settings. Only ApplySettingInfo reads them back and passes the music and
 * sound flags on to GameSoundManager, so a setter alone does not change those.
 */
#include "game/foundation/save/setting_info.h"

#include "game/foundation/save/save_local_util.h"
#include "game/foundation/sound/game_sound_manager.h"

namespace frizo {

using Store = FrizoSaveLocalUtil;

void FrizoUserSettingInfo::SetMusic(bool on) {
    bMusic = on;
    SaveInfoToLocal();
}

void FrizoUserSettingInfo::SetSound(bool on) {
    bSound = on;
    SaveInfoToLocal();
}

void FrizoUserSettingInfo::SetChat(bool on) {
    bChat = on;
    SaveInfoToLocal();
}

void FrizoUserSettingInfo::SaveInfoToLocal() const {
    Store::SaveValue(Store::strUserSettingKeyLang, static_cast<int>(eLanguageCode));
    Store::SaveValue(Store::strUserSettingKeyMusic, bMusic);
    Store::SaveValue(Store::strUserSettingKeySound, bSound);
    Store::SaveValue(Store::strUserSettingKeyPush, bChat);
}

void FrizoUserSettingInfo::ApplySettingInfo() {
    const int deviceLanguage = static_cast<int>(Use<platform::Device>().Language());
    // The device's language serves until one has been saved; after that the saved number wins.
    eLanguageCode = platform::SystemLanguage{Store::GetValue(Store::strUserSettingKeyLang, deviceLanguage)};
    bMusic = Store::GetValue(Store::strUserSettingKeyMusic, true);
    bSound = Store::GetValue(Store::strUserSettingKeySound, true);
    bChat = Store::GetValue(Store::strUserSettingKeyPush, true);
    GameSoundManager::enableBGM = bMusic;
    GameSoundManager::enableSound = bSound;
}

void FrizoUserSettingInfo::UpdateSettingInfo() {
    // Saving has to come first, since applying reads the store and would otherwise replace unsaved
    // changes with the old values.
    SaveInfoToLocal();
    ApplySettingInfo();
}

}  // namespace frizo
