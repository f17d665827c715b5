#pragma once

#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace frizo {

class CountdownTimer;

// The treasure hunt's gift: twenty wins fill its gauge, and a full gauge opens Zublina's chest until the reward time
// ends. While a claim is under way the popup cannot be closed, and every way the claim can end lets it close again.
class FrizoUIZublinaGiftPopup : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIZublinaGiftPopup>& schema);

    void OnOpened(UIOption option) override;
    void Claim();
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }

    bool IsProcessing() const { return isProcessing; }

  private:
    void UpdateTimer(float remain);
    void CompleteTimer();
    void CountDownToEnd();
    void EndClaim();

    Handle<CountdownTimer> timer;
    Handle<Label> timeLabel;
    Handle<Node> Event_Sucess;
    Handle<Node> Event_start;
    Handle<Node> Event_Fail;
    std::vector<Handle<ProgressBar>> uISliders;
    std::vector<Handle<Label>> uILabels;
    bool isProcessing = false;
};

}  // namespace frizo
