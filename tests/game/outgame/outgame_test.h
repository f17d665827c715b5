/*
 * Loads the out-game scene for a test and offers shortcuts to open the lobby, press back and read
 * a label, which rely on the constructor having run.
 */
#pragma once

#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "game/outgame/lobby/lobby.h"
#include "game/outgame/ui_manager.h"
#include "support/game_test.h"

namespace frizo {

// Adds the out-game scene to a fixture that has started the game.
template <class Fixture>
class WithOutGameScene : public Fixture {
  protected:
    WithOutGameScene() {
        Scenes::Load("FrizoOutgameUI");
        // The scene needs a step to start before its manager is asked for.
        this->runtime.Step();
        ui = FrizoOutGameUIManager::Instance();
    }

    FrizoLobby& OpenLobby(int level) {
        Player().StageInfo.UpdateStageInfo(level);
        ui->OpenMainUI(eOutGameMainUIType_LOBBY);
        this->runtime.StepFor(0.5f);
        return *FrizoLobby::Instance();
    }

    void PressBack() {
        Input::QueueBack();
        // The queued key is only taken up as time moves.
        this->runtime.StepFor(0.1f);
    }

    static std::string TextOf(const Component& screen, std::string_view path) {
        return screen.GetNode().Find(path)->GetComponent<Label>()->Text();
    }

    Handle<FrizoOutGameUIManager> ui;
};

using OutGameTest = WithOutGameScene<GameTest>;

}  // namespace frizo
