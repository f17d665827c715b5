#pragma once

#include "game/foundation/escape_key_process.h"

namespace frizo {

// A dialog over the stage. It opens and closes with a clip of the animator on its node, whose events lock the buttons
// meanwhile: the second half of a double tap must not press whatever has just appeared under the finger.
class FrizoUIDialogBase : public FrizoEscapeKeyProcess {
  public:
    static void Describe(Schema<FrizoUIDialogBase>& schema);

    bool bIsEnable = false;  // The guard of every button.
    bool bIsEnableSelectable = false;

    void Enable(bool enable);
    void EnableSelectable(bool enable);
    // The back key stands for a button of the dialog, and so is locked with the buttons: two quick presses must
    // not run through a dialog that has only just appeared, such as the question before giving up.
    void OnEscapeClick() final;

    // The events of the clips.
    void EnableStart() { EnableSelectable(false); }
    void EnableEnd() { EnableSelectable(bIsEnable); }
    void DisableStart() { EnableSelectable(false); }
    void DisableEnd() { GetNode().SetActive(false); }

  protected:
    virtual void OnOpened() {}
    // What the back key does while the buttons take touches.
    virtual void OnBackKey() { Enable(false); }
    virtual void Hide();
    // Closes with the clip, during which the board stays covered.
    void ReturnToBoard();
    void Play(std::string_view state) const;

  private:
    void SetOpen(bool open);

    bool bPopDialog = false;  // It comes up over the bare board, and so fades its backdrop in and out.
};

// A dialog that hands over to another one or to a new scene, and so goes away at once.
class StageDialog : public FrizoUIDialogBase {
  public:
    static void Describe(Schema<StageDialog>& schema);

    // The cross.
    void OnCloseButtonDown();

  protected:
    void OnBackKey() override { OnCloseButtonDown(); }
    // What follows once the cross has closed the dialog.
    virtual void OnDismissed() {}
    void Hide() override { GetNode().SetActive(false); }
    // Stays on the screen, taking no more input, until the scene is replaced.
    void Freeze();
};

}  // namespace frizo
