#include "drive/driver.h"
#include "game/outgame/tutorial/outgame_tutorial_manager.h"

namespace frizo::drive {
namespace {

// Starts a lobby lesson by its type, as the lobby does when the player reaches its level.
void Lesson(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    const auto type = ParseEnum<eOutGameTutorialType>(arguments.Word());
    const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I();
    if (!type || !tutorials) {
        throw CommandError("there is no such lesson, or no lobby");
    }
    tutorials->Init(*type);
}

const Driver::Commands kCommands{{"lesson", Lesson}};

}  // namespace
}  // namespace frizo::drive
