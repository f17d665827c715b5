/*
 * Draws strips of quads through rows of points. Line takes its points as given, while Trail
 * records where its node has been in LateUpdate and lets old marks expire. Both convert to the
 * node's space in Emit and leave the geometry to EmitStrip.
 */
#include "engine/motion/line.h"

#include <array>

#include "engine/core/time.h"
#include "engine/draw/canvas.h"
#include "engine/scene/schema.h"

namespace engine {

COMPONENT(Strip) {
    schema.Inherit<Drawable>();
    FIELDS(sprite, width);
}

void Strip::EmitStrip(Canvas& canvas, std::span<const Joint> joints) const {
    if (joints.size() < 2) {
        return;
    }
    const Rect uv = sprite ? sprite->uv : Rect();
    const size_t last = joints.size() - 1;
    std::array<Vertex, 4> quad;
    for (size_t i = 0; i <= last; ++i) {
        const Joint& joint = joints[i];
        // The direction runs from the previous joint to the next, so neighbouring quads share
        // their corners and leave no gap at a bend.
        const Vec2 along = (joints[std::min(i + 1, last)].position - joints[i == 0 ? 0 : i - 1].position).Normalized();
        const Vec2 side = Vec2(-along.y, along.x) * (width * joint.strength / 2);
        const float u = Lerp(uv.min.x, uv.max.x, static_cast<float>(i) / static_cast<float>(last));
        const Color tint = Color().WithAlpha(joint.strength);
        // The last edge moves to the front with its corners swapped, so the four corners go round
        // the outline. The first joint only supplies an edge.
        quad = {quad[3], quad[2], Vertex{joint.position - side, {u, uv.min.y}, tint},
                Vertex{joint.position + side, {u, uv.max.y}, tint}};
        if (i > 0) {
            canvas.Polygon(sprite ? sprite->texture : nullptr, quad);
        }
    }
}

COMPONENT(Line) {
    schema.Inherit<Strip>();
    FIELDS(points, world);
}

void Line::SetPoint(size_t index, Vec2 point) {
    // A gap is filled with the new point: SetPoint(3, p) on a single point sets 1, 2 and 3 to p.
    points.resize(std::max(points.size(), index + 1), point);
    points[index] = point;
}

void Line::Emit(Canvas& canvas) const {
    // The canvas applies the node's transform, so world points are sent through its inverse first.
    const Transform toLocal = world ? canvas.transform.Inverse() : Transform();
    std::vector<Joint> joints;
    for (const Vec2 point : points) {
        joints.push_back({toLocal.Apply(point)});
    }
    EmitStrip(canvas, joints);
}

COMPONENT(Trail) {
    schema.Inherit<Strip>();
    FIELDS(time);
}

void Trail::LateUpdate() {
    const double now = Time::Now();
    std::erase_if(marks, [&](const Mark& mark) { return now - mark.time >= time; });
    const Vec2 here = GetNode().WorldPosition();
    // A resting node adds no marks until its last one has expired.
    if (marks.empty() || marks.back().world != here) {
        marks.push_back({here, now});
    }
}

void Trail::Emit(Canvas& canvas) const {
    const Transform toLocal = canvas.transform.Inverse();
    std::vector<Joint> joints;
    for (const Mark& mark : marks) {
        // With time 0.25, a mark 0.1 old has strength 1 - 0.4 = 0.6.
        joints.push_back({toLocal.Apply(mark.world), Clamp01(1 - static_cast<float>(Time::Now() - mark.time) / time)});
    }
    EmitStrip(canvas, joints);
}

}  // namespace engine
