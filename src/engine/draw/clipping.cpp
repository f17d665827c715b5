/*
 * Trims convex shapes one straight line at a time, blending position, texture coordinates and
 * colour where an edge is cut. A window is four such cuts in a row, each working on what the last
 * one left, possibly nothing.
 */
#include "engine/draw/clipping.h"

namespace engine {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

}  // namespace

ConvexShape::ConvexShape(std::span<const Vertex> source) {
    for (const Vertex& corner : source) {
        corners.at(count++) = corner;
    }
}

ConvexShape::ConvexShape(const Rect& area, const Rect& uv, Color color) {
    const std::array positions = area.Corners();
    const std::array uvs = uv.Corners();
    for (; count < positions.size(); ++count) {
        corners[count] = {positions[count], uvs[count], color};
    }
}

void ConvexShape::Cut(Vec2 point, Vec2 inward) {
    const ConvexShape whole = *this;
    count = 0;
    for (size_t i = 0; i < whole.count; ++i) {
        const Vertex& from = whole.corners[i];
        const Vertex& to = whole.corners[(i + 1) % whole.count];
        const float fromSide = Dot(from.position - point, inward);
        const float toSide = Dot(to.position - point, inward);
        // A corner exactly on the line counts as inside, and its zero product below adds no second
        // corner there.
        if (fromSide >= 0) {
            corners.at(count++) = from;
        }
        if (fromSide * toSide < 0) {
            // With sides 3 and -1 the crossing lies at 3 / (3 + 1) = 0.75 of the edge.
            corners.at(count++) = Between(from, to, fromSide / (fromSide - toSide));
        }
    }
}

void ConvexShape::CutTo(const Rect& window) {
    Cut(window.min, {1, 0});
    Cut(window.min, {0, 1});
    Cut(window.max, {-1, 0});
    Cut(window.max, {0, -1});
}

}  // namespace engine
