#pragma once

#include "game/stage/ingame_ui/dialogs/dialog_base.h"

namespace engine {
class Label;
}

namespace frizo {

class CountdownTimer;
enum class SaleResult;
enum class ShopOpener;

// Sells what a retry lacks. Whether anything is bought or not, the fail dialog follows.
class RefillDialog : public StageDialog {
  public:
    static void Describe(Schema<RefillDialog>& schema);

  protected:
    void OnBackKey() override;
    void OnDismissed() override;
    // With too little gold it makes way for the shop, which leads back here.
    void CloseAfter(SaleResult result, ShopOpener opener);
};

// Offers a full set of hearts for gold, or one from the gift storage.
class FrizoUIStageNoHeartDialog : public RefillDialog {
  public:
    static void Describe(Schema<FrizoUIStageNoHeartDialog>& schema);

    void OnRefillButtonDown();
    void OnUseBoxButtonDown();
    void ShowToast();
    void Update() override;

  private:
    void OnOpened() override;
    void ShowHearts() const;

    Handle<Label> HeartCountLabel;
    Handle<Label> HeartTimeLabel;
    Handle<Node> objUseBox;
    Handle<Node> objUseBoxDimmed;
};

// Offers one boss heart for gold, and counts down to their daily refill.
class FrizoUINoEvilHeartPopUp : public RefillDialog {
  public:
    static void Describe(Schema<FrizoUINoEvilHeartPopUp>& schema);

    void OnRefillButtonDown();

  private:
    void OnOpened() override;
    void ShowCount() const;

    Handle<Label> EvilHeartCountLabel;
    Handle<Label> EvilHeartTimeLabel;
    Handle<CountdownTimer> timer;
};

}  // namespace frizo
