/*
 * Flattens waypoints into straight pieces and stores the length travelled up to each point. At
 * then searches those lengths, so equal shares cover equal distances however unevenly the points
 * lie.
 */
#include "engine/motion/path.h"

namespace engine {
namespace {

constexpr int kPiecesPerBend = 16;

}  // namespace

Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const Vec2 square = p0 * 2 - p1 * 5 + p2 * 4 - p3;
    const Vec2 cube = p1 * 3 - p0 - p2 * 3 + p3;
    return p1 + (p2 - p0 + (square + cube * t) * t) * t / 2;
}

Path::Path(const std::vector<Vec2>& waypoints, PathKind kind) {
    // An empty list throws std::out_of_range here, before `size() - 1` could wrap.
    Add(waypoints.at(0));
    const size_t last = waypoints.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        // The ends have no outer neighbour, so the end point itself stands in for it.
        const Vec2 before = waypoints[i == 0 ? 0 : i - 1];
        const Vec2 after = waypoints[std::min(i + 2, last)];
        for (int piece = 1; kind == PathKind::CatmullRom && piece < kPiecesPerBend; ++piece) {
            Add(CatmullRom(before, waypoints[i], waypoints[i + 1], after, static_cast<float>(piece) / kPiecesPerBend));
        }
        Add(waypoints[i + 1]);
    }
}

void Path::Add(Vec2 point) {
    distances.push_back(points.empty() ? 0 : distances.back() + Distance(points.back(), point));
    points.push_back(point);
}

Vec2 Path::At(float share) const {
    const float distance = Clamp01(share) * distances.back();
    // Finds the first point strictly beyond the distance, which skips repeated points and keeps
    // the divisor below above zero. For lengths 0, 10, 30 and share 0.5, the distance is 15,
    // `next` is 2 and t is 0.25.
    const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == points.size()) {
        return points.back();
    }
    const float t = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return Lerp(points[next - 1], points[next], t);
}

}  // namespace engine
