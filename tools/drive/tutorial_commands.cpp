#include "drive/driver.h"
#include "game/outgame/tutorial/outgame_tutorial_manager.h"
#include "game/player/user_info.h"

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

// Gives the player a nickname without the server, so that the lobby stops asking for one.
void Nickname(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    driver.NeedGame();
    Player().SetNickname(arguments.Word());
}

const Driver::Commands kCommands{{"lesson", Lesson}, {"nickname", Nickname}};

}  // namespace
}  // namespace frizo::drive
