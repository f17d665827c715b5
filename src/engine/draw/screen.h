#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

class Camera;

// The logical screen, whose size is fixed for the run, and the part of the world that it shows.
// Pixels count from the bottom left corner, y up.
class Screen : public Service {
  public:
    static constexpr Vec2 kDesignSize{720, 1280};

    explicit Screen(Vec2 pixels = kDesignSize) : Screen(pixels, {{}, pixels}) {}
    Screen(Vec2 pixels, Rect safeArea) : pixels(pixels), safeArea(safeArea) {}

    static int Width() { return static_cast<int>(PixelSize().x); }
    static int Height() { return static_cast<int>(PixelSize().y); }
    static Vec2 PixelSize() { return Use<Screen>().pixels; }
    // The pixels that no notch or system bar covers.
    static Rect SafeArea() { return Use<Screen>().safeArea; }

    // The smallest size of the screen's shape that contains the design screen, in layout units.
    static Vec2 LayoutSize();
    // What the screen shows, in world units: the layout size around the origin, unless a camera is live.
    static Rect View();
    // The safe area in world units.
    static Rect SafeView();
    static Transform WorldToPixels();
    static Vec2 WorldToPixel(Vec2 world) { return WorldToPixels().Apply(world); }
    static Vec2 PixelToWorld(Vec2 pixel) { return WorldToPixels().Inverse().Apply(pixel); }

  private:
    friend class Camera;

    Vec2 pixels;
    Rect safeArea;
    Handle<Camera> camera;
};

}  // namespace engine
