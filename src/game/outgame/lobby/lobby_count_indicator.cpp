/*
 * Keeps one pause flag per tab in a shared service, so it holds for the whole lobby, not for one
 * indicator.
 */
#include "game/outgame/lobby/lobby_count_indicator.h"

#include <map>

namespace frizo {
namespace {

struct PausedTabs : Service {
    std::map<LobbyTab, bool> pause;
};

}  // namespace

void FrizoLobbyCountIndicator::Pause(LobbyTab type, bool on) {
    Use<PausedTabs>().pause[type] = on;
}

bool FrizoLobbyCountIndicator::IsPause(LobbyTab type) {
    return Use<PausedTabs>().pause[type];
}

}  // namespace frizo
