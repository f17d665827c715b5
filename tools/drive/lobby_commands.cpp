#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "game/lobby/lobby.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/screens/ui_manager.h"

namespace frizo::drive {
namespace {

constexpr float kLoadLimitSeconds = 5;
constexpr float kFadeOutSeconds = 0.2f;
// The lobby's opening lets go of the input between its steps for a frame at a time.
constexpr int kSettledFrames = 10;

Handle<FrizoOutGameUIManager> Screens() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    if (!ui) {
        throw CommandError("the lobby is not open");
    }
    return ui;
}

// Loads the out-game scene afresh, as a return from a stage does.
void Lobby(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
    driver.NeedGame();
    const SceneOperation load = Scenes::Load("FrizoOutgameUI");
    driver.RunUntil([&] { return load.IsDone(); }, kLoadLimitSeconds, "the out-game scene");
    Screens()->OpenMainUI(eOutGameMainUIType_LOBBY);
    int freeFrames = 0;
    const auto isSettled = [&freeFrames] {
        freeFrames = Screens()->IsInputBlocked() ? 0 : freeFrames + 1;
        return freeFrames > kSettledFrames;
    };
    driver.RunUntil(isSettled, kLoadLimitSeconds, "the lobby");
    driver.GetRuntime().StepFor(kFadeOutSeconds);
}

void Popup(Driver& /*driver*/, Arguments& arguments, Json& /*answer*/) {
    const auto type = ParseEnum<eOutGamePopUpUIType>(arguments.Word());
    if (!type || !Screens()->OpenPopUpUI(*type)) {
        throw CommandError("there is no such popup");
    }
}

// The out-game screen on top: a popup, else a dialog, else the main screen.
std::string ScreenOnTop(const FrizoOutGameUIManager& ui) {
    const std::initializer_list<const FrizoOutGameUIBase*> fromTop = {ui.CurPopUpUI.Get(), ui.CurSubUI.Get(),
                                                                      ui.CurMainUI.Get()};
    for (const FrizoOutGameUIBase* screen : fromTop) {
        if (screen) {
            return screen->GetNode().Name();
        }
    }
    return {};
}

// Adds to the state the out-game screen on top (`screen`), the lobby's page in view (`page`, 0 the shop to 4 the
// leaderboard) and the gains that wait to fly into the lobby, the normal queue's first.
void State(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
    if (const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance()) {
        answer["screen"] = ScreenOnTop(*ui);
    }
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        answer["page"] = lobby->currTapIndex;
    }
    Json waiting = Json::array();
    for (const auto* queue : {&FrizoUILobbyItemGet::GetRewardQueue(), &FrizoUILobbyItemGet::GetRewardPriorityQueue()}) {
        for (const auto& entry : *queue) {
            waiting.push_back(EnumName(entry.First));
        }
    }
    answer["flyIns"] = waiting;
}

const Driver::Commands kCommands{{"lobby", Lobby}, {"popup", Popup}, {"state", State}};

}  // namespace
}  // namespace frizo::drive
