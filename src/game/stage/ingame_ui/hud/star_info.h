#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace frizo {

class FrizoGaugeController;

// The score, as a gauge with three stars. It also works out the stage's star grade.
class FrizoUIStarInfo : public Component {
  public:
    static void Describe(Schema<FrizoUIStarInfo>& schema);

    struct StarObject {
        static void Describe(Schema<StarObject>& schema);

        Handle<Node> tr;
        Handle<Sprite> StarIcon;
        Handle<Node> trEmpty;
    };

    std::vector<StarObject> StarObjects;
    Handle<FrizoGaugeController> StarGauge;
    Handle<Label> uiTempScore;
    float fCurrentScore = 0;

    // Lays the stars out for the loaded stage.
    void Init();
    void UpdateAddScore();

    void Start() override;

  private:
    void Reset();
};

// Lets a clip sound the stars of a clear.
class FrizoClearStar : public Component {
  public:
    static void Describe(Schema<FrizoClearStar>& schema);

    void PlaySoundStar1();
    void PlaySoundStar2();
    void PlaySoundStar3();
};

}  // namespace frizo
