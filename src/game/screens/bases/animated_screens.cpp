/*
 * Ties a popup's life to its animator. Opening plays one clip, a click on close plays the other,
 * and the end of that second clip has the manager close the popup.
 */
#include "game/screens/bases/animated_screens.h"

#include "game/screens/ui_manager.h"

namespace frizo {

COMPONENT(FrizoOutGameSubUIAnimationBase) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(_anim, _openAnimationName, _closeAnimationName);
}

COMPONENT(FrizoOutGamePopUpUIAnimationBase) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(_anim, _openAnimationName, _closeAnimationName);
}

FrizoOutGamePopUpUIAnimationBase::FrizoOutGamePopUpUIAnimationBase() {
    _openAnimationName = "UI-Dialog-Enable-Pop";
    _closeAnimationName = "UI-Dialog-Disable-Pop";
}

void FrizoOutGamePopUpUIAnimationBase::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    PlayAnimation(_openAnimationName);
}

// Reached when the ended clip's name equals _closeAnimationName, so that name must match a clip
// the animator reports.
void FrizoOutGamePopUpUIAnimationBase::OnCloseAnimationEnd() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, false);
}

}  // namespace frizo
