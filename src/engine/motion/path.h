#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PathKind { Linear, CatmullRom };

// The uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

// A way through at least one point, measured so that it can be travelled at an even speed.
class Path {
  public:
    Path(const std::vector<Vec2>& waypoints, PathKind kind);

    // The point after that share of the length, from 0 to 1.
    Vec2 At(float share) const;

  private:
    void Add(Vec2 point);

    std::vector<Vec2> points;
    std::vector<float> distances;
};

}  // namespace engine
