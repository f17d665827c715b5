#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace frizo {

// Sizes the camera on its node so that a desired area meets the screen in the chosen way.
class MultiScaleCamera : public Component {
  public:
    NESTED_ENUM(ScalePolicy, SHOW_ALL, EXACT_FIT, FIXED_WIDTH, FIXED_HEIGHT, NO_BORDER, STRETCH);

    static void Describe(Schema<MultiScaleCamera>& schema);

    void Start() override;

  private:
    float desiredWidth = 720;
    float desiredHeight = 1280;
    float pixelsToUnits = kLayoutUnitsPerWorldUnit;
    ScalePolicy scalePolicy = SHOW_ALL;
};

// Widens the game camera's view, and the box that takes "continue" taps, by how far the screen is from 9:16.
class ResizeCamera : public Component {
  public:
    static void Describe(Schema<ResizeCamera>& schema);

    void Start() override;

  private:
    Handle<Camera> camera;
    Handle<Collider> boxContinue;
    Handle<Node> objBG;
};

}  // namespace frizo
