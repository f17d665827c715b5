#pragma once

#include <functional>

#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
}

namespace frizo {

class CountdownTimer;

// Comes up when a stage is started without a heart: refill for gold, use a gift heart, or wait.
class FrizoUIOutGameNoHeartDialog : public FrizoOutGamePopUpUIBase {
  public:
    struct FrizoUIOutGameNoHeartOption : FrizoOutGameUIOptionBase {
        std::function<void()> callback;  // Runs when the dialog closes.
    };

    static void Describe(Schema<FrizoUIOutGameNoHeartDialog>& schema);

    void OnRefillButtonDown();
    void OnUseBoxButtonDown();
    void OnClickClose() override;
    void ShowToast();

    // Also on the way back from the shop.
    void OnEnable() override { Refresh(); }

  private:
    void Refresh();
    void UpdateTimer(float remain);
    void CompleteTimer() { Refresh(); }

    Handle<Label> HeartTimeLabel;
    Handle<CountdownTimer> timer;
    Handle<Label> HeartCountLabel;
    Handle<Label> HeartBoxCountLabel;
    Handle<Node> UseBoxButton_dimmed;
    Handle<Node> UseBoxButton;
};

}  // namespace frizo
