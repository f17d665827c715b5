/*
 * Works out the world rectangle a camera shows and registers the camera with the screen while
 * enabled.
 */
#include "engine/draw/camera.h"

#include "engine/draw/screen.h"
#include "engine/scene/schema.h"

namespace engine {

COMPONENT(Camera) {
    FIELDS(orthographicSize, aspect);
}

Rect Camera::View() const {
    const Vec2 pixels = Screen::PixelSize();
    const float height = 2 * orthographicSize;
    // With size 5 on 1920 by 1080 pixels, the view is 10 high and about 17.8 wide.
    return Rect::Around(GetNode().WorldPosition(), {height * aspect.value_or(pixels.x / pixels.y), height});
}

void Camera::OnEnable() {
    Use<Screen>().camera = this;
}

void Camera::OnDisable() {
    Screen& screen = Use<Screen>();
    // A camera enabled later may have taken over and must stay.
    if (screen.camera == this) {
        screen.camera = nullptr;
    }
}

}  // namespace engine
