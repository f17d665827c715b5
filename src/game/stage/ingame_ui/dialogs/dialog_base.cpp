/*
 * Opens and closes dialogs and keeps input locked while they animate. Enable sets the shared
 * state, starts the clip and calls OnOpened; the controls stay locked until the clip's end event
 * unlocks them if the dialog is still enabled. StageDialog replaces the closing clip with an
 * instant hide.
 */
#include "game/stage/ingame_ui/dialogs/dialog_base.h"

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo {

COMPONENT(FrizoUIDialogBase) {
    FIELDS(bPopDialog);
    HANDLERS(EnableStart, EnableEnd, DisableStart, DisableEnd);
}

void FrizoUIDialogBase::SetOpen(bool open) {
    bIsEnable = open;
    FrizoGameUIManager::I()->SetButtonsTouchable(!open);
    FrizoGameManager::I()->bIsTouchDown = false;
    EnableSelectable(false);
}

void FrizoUIDialogBase::Enable(bool enable) {
    SetOpen(enable);
    if (!enable) {
        Hide();
        return;
    }
    GetNode().SetActive(true);
    Play(bPopDialog ? "Dialog-Enable-Pop" : "Dialog-Enable");
    // Runs after the opening clip has been started, so a subclass may play another in its place.
    OnOpened();
}

void FrizoUIDialogBase::EnableSelectable(bool enable) {
    bIsEnableSelectable = enable;
    for (const Handle<Pressable>& control : GetNode().GetComponentsInChildren<Pressable>(Inactive::Include)) {
        control->SetEnabled(enable);
    }
}

void FrizoUIDialogBase::OnEscapeClick() {
    if (bIsEnableSelectable) {
        OnBackKey();
    }
}

void FrizoUIDialogBase::Hide() {
    Play(bPopDialog ? "Dialog-Disable-Pop" : "Dialog-Disable");
}

void FrizoUIDialogBase::ReturnToBoard() {
    SetOpen(false);
    // Named with its class to bypass overrides such as StageDialog's, which would skip the clip.
    FrizoUIDialogBase::Hide();
}

void FrizoUIDialogBase::Play(std::string_view state) const {
    GetNode().GetComponent<Animator>()->Play(state);
}

COMPONENT(StageDialog) {
    schema.Inherit<FrizoUIDialogBase>();
    HANDLERS(OnCloseButtonDown);
}

void StageDialog::OnCloseButtonDown() {
    if (bIsEnable) {
        Enable(false);
        OnDismissed();
    }
}

void StageDialog::Freeze() {
    // With this cleared, a late end event of the opening clip cannot unlock the controls again.
    bIsEnable = false;
    EnableSelectable(false);
}

}  // namespace frizo
