#pragma once

#include "platform/device/device.h"

namespace frizo {

// What the player has chosen on the settings screen and in the pause dialog. It is part of the player's record, but
// stands here with the saves, so that the sound manager below the player can keep its mutes in step with it.
class FrizoUserSettingInfo {
  public:
    bool bMusic = true;
    bool bSound = true;
    bool bChat = true;
    platform::SystemLanguage eLanguageCode = platform::SystemLanguage::Korean;

    // These save the settings at once.
    void SetMusic(bool on);
    void SetSound(bool on);
    void SetChat(bool on);

    void SaveInfoToLocal() const;
    // Loads the settings and passes them on to the stage's sound.
    void ApplySettingInfo();
    void UpdateSettingInfo();
};

}  // namespace frizo
