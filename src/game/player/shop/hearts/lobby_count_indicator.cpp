/*
 * Shows the number of gift hearts on a badge and hides the badge at zero. Update compares the
 * number shown with the wallet and redraws on a difference, unless the badge's tab is paused in
 * the shared map.
 */
#include "game/player/shop/hearts/lobby_count_indicator.h"

#include <map>

#include "engine/draw/label.h"
#include "game/player/user_info.h"

namespace frizo {
namespace {

struct PausedTabs : Service {
    std::map<LobbyTab, bool> pause;
};

}  // namespace

COMPONENT(FrizoLobbyCountIndicator) {
    FIELDS(type, obj, label);
}

void FrizoLobbyCountIndicator::Pause(LobbyTab tab, bool on) {
    Use<PausedTabs>().pause[tab] = on;
}

bool FrizoLobbyCountIndicator::IsPause() const {
    // Looking up a tab that was never paused adds it as false, so it counts as running.
    return Use<PausedTabs>().pause[type];
}

void FrizoLobbyCountIndicator::Update() {
    if (count != Player().GoodsInfo.heartBoxes.size() && !IsPause()) {
        Show();
    }
}

void FrizoLobbyCountIndicator::Show() {
    count = Player().GoodsInfo.heartBoxes.size();
    obj->SetActive(count != 0);
    label->SetText(std::to_string(count));
}

}  // namespace frizo
