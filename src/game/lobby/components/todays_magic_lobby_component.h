#pragma once

#include "game/lobby/components/lobby_component_base.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace frizo {

class CountdownTimer;

// Today's magic, the daily bonus: it glows while today's bonus waits, and at the game's midnight it offers the next
// one. That turn of the day also refills the boss map's hearts and starts the next daily mission.
class TodaysMagicLobbyComponent : public LobbyComponentBase {
  public:
    static void Describe(Schema<TodaysMagicLobbyComponent>& schema);

    // The button's tap.
    void GetReward();

  protected:
    void OnActive() override;

  private:
    static constexpr int kLayer = 8;
    static constexpr int kBossHeartsADay = 5;

    void UpdateTimer(float remain);
    void CompleteTimer();
    void ShowOffer();

    Handle<CountdownTimer> timer;
    Handle<Label> timeLabel;
    Handle<Animator> animator;
};

}  // namespace frizo
