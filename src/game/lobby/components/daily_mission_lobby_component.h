#pragma once

#include "game/lobby/components/lobby_component_base.h"

namespace engine {
class Animator;
class Label;
class ProgressBar;
}  // namespace engine

namespace frizo {

class CountdownTimer;

// The daily mission's button: today's prize, the pass's extra coins, and the time left until the game's midnight,
// when it rolls over to the next day's mission.
class DailyMissionLobbyComponent : public LobbyComponentBase {
  public:
    static void Describe(Schema<DailyMissionLobbyComponent>& schema);

    // The button's tap.
    void ShowPopup();
    // The mission's lesson has ended.
    void EndTuto() { OnActive(); }

  protected:
    void OnActive() override;

  private:
    void UpdateTimer(float remain);
    void CompleteTimer();
    void ShowTodaysPrize();
    void CountToMidnight();
    bool IsGaugeFull() const;

    Handle<Node> challengePass;
    std::vector<Handle<Node>> rewardObjs;  // One a weekday, Sunday first.
    Handle<CountdownTimer> timer;
    Handle<Label> timeLabel;
    Handle<Animator> animator;
    Handle<ProgressBar> slider;
};

}  // namespace frizo
