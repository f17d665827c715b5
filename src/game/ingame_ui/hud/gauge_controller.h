#pragma once

#include <array>
#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace frizo {

class FrizoUIStarInfo;

// Moves the fill of the score gauge, and lights each star as the fill reaches it.
class FrizoGaugeController : public Component {
  public:
    static constexpr int kStars = 3;

    static void Describe(Schema<FrizoGaugeController>& schema);

    std::array<bool, kStars> bIsStartOn{};

    void Init();
    // Moves there in that time; without a time it jumps.
    void SetGauge(float value, float time);
    void SetGauge(float value);

    void Update() override;

  private:
    void Light(int star);

    Handle<Sprite> gaugeSprite;
    Handle<FrizoUIStarInfo> frizoUIStarInfo;
    std::vector<Handle<Node>> objStarEffect;
    std::vector<Handle<Animator>> StarAni;
    float fNowAmount = 0;
    float fAmount = 0;
    float fDeltaTime = 0;
    float fGaugeTime = 0;
    float fStar1Normalize = 1;
    float fStar2Normalize = 1;
};

}  // namespace frizo
