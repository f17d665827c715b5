#pragma once

namespace frizo {

// What the player has chosen on the settings screen and in the pause dialog.
class FrizoUserSettingInfo {
  public:
    bool bMusic = true;
    bool bSound = true;

    // These save the settings at once.
    void SetMusic(bool on);
    void SetSound(bool on);

    void SaveInfoToLocal() const;
};

}  // namespace frizo
