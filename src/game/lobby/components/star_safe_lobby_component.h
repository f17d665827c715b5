#pragma once

#include "game/lobby/components/lobby_component_base.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace frizo {

class CountdownTimer;

// The star safe's button. Once the safe is full it glows and counts down the day in which it can be bought, and it
// goes away with the offer.
class StarSafeLobbyComponent : public LobbyComponentBase {
  public:
    static void Describe(Schema<StarSafeLobbyComponent>& schema);

  protected:
    void OnActive() override;

  private:
    static constexpr int kLayer = 11;

    void UpdateTimer(float remain);
    Routine RefreshTimer();

    Handle<CountdownTimer> timer;
    Handle<Label> timeLabel;
    Handle<Animator> animator;
    RoutineId refresh = RoutineId::None;
};

}  // namespace frizo
