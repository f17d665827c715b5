#pragma once

#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
}

namespace frizo {

class CountdownTimer;

// Tells the player who has had today's magic how long it is until the next show, at the game's midnight.
class FrizoOutGameUITodayMagicInfo : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoOutGameUITodayMagicInfo>& schema);

    void OnOpened(UIOption option) override;
    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_TodaysMagic_info; }
    void UpdateTimer(float remain);
    void CompleteTimer();
    void OnClickClose() override;

  private:
    Handle<CountdownTimer> timer;
    Handle<Label> timeLabel;
};

}  // namespace frizo
