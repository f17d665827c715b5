#pragma once

#include "game/stage/ingame_ui/dialogs/dialog_base.h"

namespace engine {
class Toggle;
}

namespace frizo {

// Resume, the switches for music and sound, restart and exit.
class FrizoUIGamePauseDialog : public FrizoUIDialogBase {
  public:
    static void Describe(Schema<FrizoUIGamePauseDialog>& schema);

    void OnResumeButtonDown();
    // Counts the attempt as lost, so the continue offer comes first.
    void OnRestartButtonDown();
    void OnExitButtonDown();
    void OnBgmToggleChange();
    void OnSoundToggleChange();

  private:
    void OnOpened() override;

    Handle<Toggle> bgmToggle;
    Handle<Toggle> soundToggle;
};

}  // namespace frizo
