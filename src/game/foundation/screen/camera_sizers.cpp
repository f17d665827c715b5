/*
 * Fits orthographic cameras to the screen's shape, once, at Start. One sizer picks by policy
 * whether the desired width or height is kept. The other enlarges the view and its tap box by one
 * shared factor.
 */
#include "game/foundation/screen/camera_sizers.h"

#include "engine/draw/camera.h"
#include "engine/input/collider.h"
#include "game/foundation/screen/screen_shape.h"

namespace frizo {
namespace {

// Height over width from which the background no longer reaches the screen's ends.
constexpr float kTallestForBackground = 2.7f;

}  // namespace

COMPONENT(MultiScaleCamera) {
    FIELDS(desiredWidth, desiredHeight, pixelsToUnits, scalePolicy);
}

void MultiScaleCamera::Start() {
    if (scalePolicy == SHOW_ALL) {
        return;
    }
    const float desiredRatio = desiredWidth / desiredHeight;
    const float currentRatio = Screen::PixelSize().x / Screen::PixelSize().y;
    const bool fills = scalePolicy == EXACT_FIT || scalePolicy == NO_BORDER;
    const bool keepsWidth = scalePolicy == FIXED_WIDTH || (fills && desiredRatio <= currentRatio);

    Camera& camera = *GetNode().GetComponent<Camera>();
    // Keeping the width means changing the height: 720 by 1280 (0.5625) on a screen of ratio 0.45
    // gives a factor of 1.25, so more height is seen.
    camera.orthographicSize = desiredHeight / 2 / pixelsToUnits * (keepsWidth ? desiredRatio / currentRatio : 1);
    if (scalePolicy == EXACT_FIT || scalePolicy == STRETCH) {
        camera.aspect = desiredRatio;
    }
}

COMPONENT(ResizeCamera) {
    FIELDS(camera, boxContinue, objBG);
}

void ResizeCamera::Start() {
    // The larger of the ratio and its inverse is never below 1: a relative width of 0.8 gives
    // 1.25.
    const float fFixSize = std::max(RelativeScreenWidth(), 1 / RelativeScreenWidth());
    const bool veryTall = Screen::PixelSize().y / Screen::PixelSize().x >= kTallestForBackground;
    objBG->scale = Vec2::Both(veryTall ? fFixSize : 1);
    camera->orthographicSize = fFixSize;
    boxContinue->size = boxContinue->Box().Size() * fFixSize;
}

}  // namespace frizo
