#pragma once

#include "game/player/user_setting_info.h"

namespace frizo {

// Everything that the game knows about the player.
struct FrizoUserInfo {
    FrizoUserSettingInfo SettingInfo;
};

}  // namespace frizo
