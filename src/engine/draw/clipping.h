#pragma once

#include <array>
#include <span>

#include "engine/draw/canvas.h"

namespace engine {

// A convex shape that can be trimmed along straight lines. Each cut adds one corner at the most.
class ConvexShape {
  public:
    explicit ConvexShape(std::span<const Vertex> corners);
    ConvexShape(const Rect& area, const Rect& uv, Color color = {});

    // Keeps what lies on the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(const Rect& window);

    std::span<const Vertex> Corners() const { return {corners.data(), count}; }

  private:
    std::array<Vertex, 2 * Canvas::kMaxCorners> corners;
    size_t count = 0;
};

}  // namespace engine
