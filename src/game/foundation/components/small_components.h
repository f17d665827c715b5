#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class ProgressBar;
class Sprite;
}  // namespace engine

namespace frizo {

// Makes its node outlive scene loads.
class DontDestroyOnLoadObject : public Component {
  public:
    void Awake() override;
};

// Marks a node that only helps whoever lays a scene out, and takes no part in play.
class EditorOnlyObject : public Component {
  public:
    void Awake() override { GetNode().Destroy(); }
};

// Spins its node about the upright axis, which on a flat screen shows as its width.
class Rotate : public Component {
  public:
    void Start() override { fullWidth = GetNode().scale.x; }
    void Update() override;

  private:
    float angle = 0;
    float fullWidth = 1;
};

// A progress bar and its sprite, as one thing for a screen to hold.
class FrizoUIProgress : public Component {
  public:
    static void Describe(Schema<FrizoUIProgress>& schema);

    Handle<Sprite> objSprite;
    Handle<ProgressBar> progressBar;

    void Init(float value);
};

// Names the part of a button that is to be animated.
class FrizoCommonButton : public Component {
  public:
    static void Describe(Schema<FrizoCommonButton>& schema);

    Handle<Node> tweenTarget_;
};

// Lets whoever lays a scene out try a flight curve. It does nothing while the game runs.
class SplineCurveTest : public Component {
  public:
    static void Describe(Schema<SplineCurveTest>& schema);

    // The line to draw, in the parent's space: from the second of the four points to the third. Empty without four.
    std::vector<Vec2> CurvePoints() const;

  private:
    int splineCurvePointCount = 100;
    std::vector<Vec2> splineCurveTest;
    Vec2 curveScale{1, 1};
};

}  // namespace frizo
