/*
 * Shows one numbered badge and marks it as chosen or not by moving its frame between two depths, 1
 * when chosen and 19 otherwise.
 */
#include "game/teams/badge_toggle.h"

#include "engine/draw/sprite.h"

namespace frizo {
namespace {

constexpr int kChosenFrameDepth = 1;
constexpr int kPlainFrameDepth = 19;

}  // namespace

COMPONENT(FrizoUIBadgeToggle) {
    FIELDS(frame, badgeSprite);
    HANDLERS(SetToggle);
}

void FrizoUIBadgeToggle::SetBadgeSprite(int num) {
    // Number 3 picks team_icon_badge3.
    badgeSprite->SetSprite(Format("team_icon_badge{0}", num));
}

void FrizoUIBadgeToggle::SetToggle(bool isOn) {
    frame->depth = isOn ? kChosenFrameDepth : kPlainFrameDepth;
}

}  // namespace frizo
