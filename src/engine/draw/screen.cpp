/*
 * Converts between pixels, layout units and world units.
 */
#include "engine/draw/screen.h"

#include "engine/draw/camera.h"

namespace engine {

Vec2 Screen::LayoutSize() {
    const Vec2 pixels = PixelSize();
    // The smaller ratio decides: 1440 x 1920 pixels give ratios 2 and 1.5, so the layout is 960 x
    // 1280.
    return pixels / std::min(pixels.x / kDesignSize.x, pixels.y / kDesignSize.y);
}

Rect Screen::View() {
    const Handle<Camera> camera = Use<Screen>().camera;
    return camera ? camera->View() : Rect::Around({}, LayoutSize() / kLayoutUnitsPerWorldUnit);
}

Rect Screen::SafeView() {
    return {PixelToWorld(SafeArea().min), PixelToWorld(SafeArea().max)};
}

Transform Screen::WorldToPixels() {
    const Rect view = View();
    const Vec2 scale(PixelSize().x / view.Size().x, PixelSize().y / view.Size().y);
    // The shift brings the view's lowest corner to pixel (0, 0).
    return Transform::From(-view.min * scale, 0, scale);
}

}  // namespace engine
