// What `state` tells of the settings: whether the music and the effects outside a stage can be heard now.
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "game/foundation/sound/sound_manager.h"

namespace frizo::drive {
namespace {

void State(Driver&, Arguments&, Json& answer) {
    if (const auto sound = SceneInstance<FrizoSoundManager>()) {
        answer["music"] = !sound->BGM->mute;
        answer["effects"] =
            !sound->isMuteFx && std::ranges::none_of(sound->lFx, [](const auto& source) { return source->mute; });
    }
}

const Driver::Commands kCommands = {{"state", State}};

}  // namespace
}  // namespace frizo::drive
