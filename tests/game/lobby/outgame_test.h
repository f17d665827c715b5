#pragma once

#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "game/lobby/lobby.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"
#include "support/game_test.h"

namespace frizo {

// Adds the out-game scene to a fixture that has started the game.
template <class Fixture>
class WithOutGameScene : public Fixture {
  protected:
    WithOutGameScene() {
        Scenes::Load("FrizoOutgameUI");
        this->runtime.Step();
        ui = FrizoOutGameUIManager::Instance();
    }

    // A player who got to `level` has had the lobby's lessons on the way, so the lobby's opening starts none.
    FrizoLobby& OpenLobby(int level) {
        FrizoUserInfo& player = Player();
        for (const eOutGameTutorialType lesson : EnumValues<eOutGameTutorialType>()) {
            if (lesson != eOutGameTutorialType_NONE && !player.IsShowTutorial(lesson)) {
                player.lUserOutTutorialInfo.push_back({lesson});
            }
        }
        return OpenLobbyAsNewcomer(level);
    }

    // A player who has just arrived at `level` with the lessons seen so far: the opening may start that level's.
    FrizoLobby& OpenLobbyAsNewcomer(int level) {
        Player().StageInfo.UpdateStageInfo(level);
        ui->OpenMainUI(eOutGameMainUIType_LOBBY);
        this->runtime.StepFor(0.5f);
        return *FrizoLobby::Instance();
    }

    // For a test of the lessons themselves: the lobby has ended its opening, and no lesson has been seen yet.
    FrizoLobby& OpenLobbyBeforeLessons(int level) {
        FrizoLobby& lobby = OpenLobby(level);
        this->runtime.StepUntil([&lobby] { return lobby.isDirectingEnded; }, kLongestOpeningSeconds);
        Player().lUserOutTutorialInfo.clear();
        return lobby;
    }

    void PressBack() {
        Input::QueueBack();
        this->runtime.StepFor(0.1f);
    }

    static std::string TextOf(const Component& screen, std::string_view path) {
        return screen.GetNode().Find(path)->GetComponent<Label>()->Text();
    }

    Handle<FrizoOutGameUIManager> ui;

  private:
    static constexpr float kLongestOpeningSeconds = 10;
};

using OutGameTest = WithOutGameScene<GameTest>;

}  // namespace frizo
