// The intro is shown by nothing in the game yet: `intro` starts it, as the title would before the first stage.
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "game/startup/intro/intro.h"

namespace frizo::drive {
namespace {

void Intro(Driver& driver, Arguments&, Json& answer) {
    driver.NeedGame();
    const Handle<FrizoUIIntro> intro = Scenes::WorldRoot().GetComponentInChildren<FrizoUIIntro>(Inactive::Include);
    if (!intro) {
        throw CommandError("there is no intro");
    }
    intro->GetNode().SetActive(true);
    driver.GetRuntime().Step();
    answer["finished"] = intro->isIntroFinish;
}

const Driver::Commands kCommands = {{"intro", Intro}};

}  // namespace
}  // namespace frizo::drive
