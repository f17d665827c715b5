#pragma once

#include <array>
#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class ProgressBar;
}  // namespace engine

namespace frizo {

class FrizoUIStarInfo;

// Moves the fill of the score gauge, and lights each star as the fill reaches it.
class FrizoGaugeController : public Component {
  public:
    static constexpr int kStars = 3;

    static void Describe(Schema<FrizoGaugeController>& schema);

    std::array<bool, kStars> bIsStartOn{};

    // How full the gauge is at that score, and where a star stands on it.
    static float ShareOf(int score);
    float StarPlace(int star) const { return starPlaces.at(star); }

    void Init();
    // Moves there in that time; without a time it jumps.
    void SetGauge(float value, float time);
    void SetGauge(float value);

    void Update() override;

  private:
    void Light(int star);

    Handle<ProgressBar> bar;
    Handle<FrizoUIStarInfo> frizoUIStarInfo;
    std::vector<Handle<Node>> objStarEffect;
    std::vector<Handle<Animator>> StarAni;
    float fNowAmount = 0;
    float fAmount = 0;
    float fDeltaTime = 0;
    float fGaugeTime = 0;
    std::array<float, kStars> starPlaces{1, 1, 1};
};

}  // namespace frizo
