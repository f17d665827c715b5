#pragma once

#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
}

namespace frizo {

// Tells the level of the next what-is-next chest, or offers the chest once that level is reached.
class FrizoUIWhatIsNext : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIWhatIsNext>& schema);

    void OnOpened(UIOption option) override;
    void OnClosed(UIOption /*option*/) override {}
    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_WhatIsNext; }
    void GetReward();
    void OnClickClose() override;

  private:
    Handle<Node> infoPopUp;
    Handle<Label> infoLabel;
    Handle<Node> rewardPopUp;
    Handle<Label> rewardLabel;
    bool isProcessing = false;  // A chest from here is being opened.
};

}  // namespace frizo
