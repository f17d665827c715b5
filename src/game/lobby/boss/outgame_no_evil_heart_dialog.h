#pragma once

#include <functional>

#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
}

namespace frizo {

class CountdownTimer;

// Comes up when a boss stage is started without a boss heart: buy one for gold, or wait for the daily refill.
class FrizoUIOutGameNoEvilHeartDialog : public FrizoOutGamePopUpUIBase {
  public:
    struct FrizoUIOutGameNoEvilHeartOption : FrizoOutGameUIOptionBase {
        std::function<void()> callback;  // Runs when the dialog closes.
    };

    static void Describe(Schema<FrizoUIOutGameNoEvilHeartDialog>& schema);

    void OnOpened(UIOption option) override;
    void OnRefillButtonDown();
    void OnClickClose() override;

    // Also on the way back from the shop.
    void OnEnable() override { ShowCounts(); }

  private:
    void ShowCounts();

    Handle<Label> EvilHeartTimeLabel;
    Handle<CountdownTimer> timer;
    Handle<Label> EvilHeartCountLabel;
    std::vector<Handle<Node>> objEvilHeart;
    Handle<Label> GoldCountLabel;
};

}  // namespace frizo
