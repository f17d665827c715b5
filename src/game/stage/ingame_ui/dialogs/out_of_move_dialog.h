#pragma once

#include "game/stage/ingame_ui/dialogs/dialog_base.h"
#include "game/stage/ingame_ui/dialogs/parts/loss_list.h"

namespace frizo {

// The last question after a declined continue: it shows what giving up costs, and leads back to the offer or on to the
// fail dialog.
class FrizoUIGameOutOfMoveDialog : public StageDialog {
  public:
    static void Describe(Schema<FrizoUIGameOutOfMoveDialog>& schema);

    void OnContinueButtonDown();

  private:
    void OnOpened() override;
    void OnDismissed() override;

    Handle<LossList> losses;
    Handle<Label> uiPrice;
    Stakes stakes;
};

}  // namespace frizo
