// What the kills read of the lives that team-mates send: the gifts that the device has taken and those still in its
// storage, beside what `state` tells of the rest.
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/server/network_manager.h"

namespace frizo::drive {
namespace {

// A box that the player won carries the player's own number as its sender; a team-mate's carries the team-mate's.
int BoxesFromOthers(const FrizoGoods& wallet) {
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    const int64_t own = network ? network->userSeq : 0;
    return static_cast<int>(std::ranges::count_if(
        wallet.heartBoxes, [own](const UserHeartBox& box) { return box.fromUserSeq != own && box.fromUserSeq != 0; }));
}

void State(Driver&, Arguments&, Json& answer) {
    if (!FrizoUserInfoManager::Instance()) {
        return;
    }
    const Json taken = Json::parse(FrizoSaveLocalUtil::GetValue(SaveKeys::strHeartCollectedKey, "[]"), nullptr, false);
    answer["gifts"] = {{"taken", taken.is_array() ? taken.size() : 0}, {"held", BoxesFromOthers(Player().GoodsInfo)}};
}

const Driver::Commands kCommands{{"state", State}};

}  // namespace
}  // namespace frizo::drive
