// The fly-ins that show a queued gain in the lobby: they come with the lobby's rewards. Until then the gains wait in
// their queues, already granted.
#include "game/events/records/lobby_item_get.h"

namespace frizo {

void FrizoUILobbyItemGet::Show() {
    NotBuiltYet("FrizoUILobbyItemGet::Show");
}

void FrizoUILobbyItemGet::ShowPriority() {
    NotBuiltYet("FrizoUILobbyItemGet::ShowPriority");
}

}  // namespace frizo
