#include "game/lobby/lobby_parts.h"

#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"

namespace frizo {
namespace {

constexpr int kChosenFrameDepth = 1;
constexpr int kPlainFrameDepth = 19;

}  // namespace

REGISTER_COMPONENT(FrizoUILobbyBottom);

COMPONENT(RightBtnAniEvent) {
    HANDLERS(EndDailyMission);
}

COMPONENT(FrizoUIBadgeToggle) {
    FIELDS(frame, badgeSprite);
    HANDLERS(SetToggle);
}

// On a screen narrower than the design the whole layout has shrunk already.
void FrizoUILobbyBottom::Start() {
    GetNode().scale = GetNode().scale * (Screen::LayoutSize().x / Screen::kDesignSize.x);
}

void RightBtnAniEvent::EndDailyMission() {
    FrizoOutGameTutorialManager::I()->OnFinishTutorial(eOutGameTutorialType_DAILYMISSION);
}

void FrizoUIBadgeToggle::SetBadgeSprite(int num) {
    badgeSprite->SetSprite(Format("team_icon_badge{0}", num));
}

void FrizoUIBadgeToggle::SetToggle(bool isOn) {
    frame->depth = isOn ? kChosenFrameDepth : kPlainFrameDepth;
}

}  // namespace frizo
