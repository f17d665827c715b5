/*
 * Both setters write the flag before calling SaveInfoToLocal, which takes no argument and has only
 * the members to go by.
 */
#include "game/player/user_setting_info.h"

#include "engine/core/log.h"

namespace frizo {

void FrizoUserSettingInfo::SetMusic(bool on) {
    bMusic = on;
    SaveInfoToLocal();
}

void FrizoUserSettingInfo::SetSound(bool on) {
    bSound = on;
    SaveInfoToLocal();
}

void FrizoUserSettingInfo::SaveInfoToLocal() const {
    engine::NotBuiltYet("FrizoUserSettingInfo::SaveInfoToLocal");
}

}  // namespace frizo
