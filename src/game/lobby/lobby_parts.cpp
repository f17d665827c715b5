#include "game/lobby/lobby_parts.h"

#include "engine/draw/screen.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"

namespace frizo {

REGISTER_COMPONENT(FrizoUILobbyBottom);

COMPONENT(RightBtnAniEvent) {
    HANDLERS(EndDailyMission);
}

// On a screen narrower than the design the whole layout has shrunk already.
void FrizoUILobbyBottom::Start() {
    GetNode().scale = GetNode().scale * (Screen::LayoutSize().x / Screen::kDesignSize.x);
}

void RightBtnAniEvent::EndDailyMission() {
    FrizoOutGameTutorialManager::I()->OnFinishTutorial(eOutGameTutorialType_DAILYMISSION);
}

}  // namespace frizo
