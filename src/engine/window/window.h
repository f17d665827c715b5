#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

// Shows the current runtime's scenes. The logical screen keeps its size: resizing only scales the picture.
// Call it between frames; it may outlive a runtime and go on with the next.
class Window {
  public:
    struct Options {
        std::string title;
        bool offscreen = false;  // Needs no display, and has exactly the logical screen's pixels.
    };

    // Throws when there is nothing to draw with.
    explicit Window(const Options& options);
    ~Window();

    // Draws the scenes as they stand.
    void Draw();
    // Shows what was drawn, at the display's next refresh where it can wait for that.
    void Present();
    // Draws, and writes the picture to a file. Throws when it can't.
    void SavePng(const std::filesystem::path& file);

    // From a mouse event's position (top left origin) to a pixel of the logical screen (bottom left origin).
    Vec2 ToScreenPixel(Vec2 windowPoint) const;
    // Of the last Draw.
    int DrawCalls() const;

  private:
    struct Device;
    std::unique_ptr<Device> device;
};

}  // namespace engine
