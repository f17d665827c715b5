#pragma once

#include "game/stage/ingame_ui/dialogs/dialog_base.h"

namespace engine {
class Label;
}

namespace frizo {

// Offers five more moves for gold when a stage is lost. It can step aside to let the player look at the board.
class FrizoUIGameContinueDialog : public StageDialog {
  public:
    static void Describe(Schema<FrizoUIGameContinueDialog>& schema);
    // In gold, after that many continues in this attempt.
    static int PriceAfter(int continues);

    bool bIsBackShow = false;  // The board is shown in place of the offer.

    void OnContinueButtonDown();
    // Swaps the offer for the view of the board, or back.
    void SetBack();
    // The reward for a watched ad: a continue for nothing.
    void OnRewardAd();
    void OnClickWatchAd() {}  // No ads are offered.

  private:
    void OnOpened() override;
    void OnDismissed() override;
    void ShowBack(bool show);
    // Shows the goals that are still open, and cheers on a player who has nearly met them.
    void ChekSoClose();
    void PlayOn();

    Handle<Node> objPivot;
    Handle<Node> objReturnTxt;
    Handle<Label> uiMsg;
    Handle<Label> uiPrice;
    std::vector<Handle<Node>> objPhase;  // What each step of the price buys.
    Handle<Node> objSoClose;
    Handle<Node> objMission;
    int nContinuePrice = 0;
};

}  // namespace frizo
