#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"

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

// Adds to the state: whether a lesson holds the lobby (its dark, or the back key) in the out-game scene, the lessons
// seen, by name without their prefix ("lessons has STARCHEST"), and the whole seconds of infinite lives left (0 when
// there are none).
void State(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
    if (const Handle<FrizoOutGameTutorialManager> tutorials = FrizoOutGameTutorialManager::I()) {
        answer["lessonHeld"] = tutorials->IsTutorialBackShown() || tutorials->IsEscapeKeyHeld();
    }
    if (!FrizoUserInfoManager::Instance() || !Player().isInitialized) {
        return;
    }
    FrizoUserInfo& player = Player();
    answer["lessons"] = Json::array();
    for (const FrizoUserOutTutorialInfo& seen : player.lUserOutTutorialInfo) {
        answer["lessons"].push_back(EnumName(seen.eType).substr(std::size("eOutGameTutorialType")));
    }
    const FrizoUserExpireInfo& boosts = player.userExpireInfo;
    const double left = boosts.isInfiniteHeart ? TotalSeconds(boosts.GetRemainInfiniteHeart()) : 0;
    answer["infiniteHearts"] = std::max<int64_t>(0, std::llround(left));
}

const Driver::Commands kCommands{{"lesson", Lesson}, {"nickname", Nickname}, {"state", State}};

}  // namespace
}  // namespace frizo::drive
