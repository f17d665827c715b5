/*
 * Turns quads and polygons into a mesh of triangles grouped by texture. Shapes arrive in local
 * coordinates, and `transform` takes them to the space in which the view, the clip and the masks
 * are compared. What lies outside is dropped, what crosses a clip or mask is cut, and the rest is
 * appended to the last batch, or to a new one when the texture changes.
 */
#include "engine/draw/canvas.h"

#include "engine/draw/atlas.h"
#include "engine/draw/clipping.h"

namespace engine {
namespace {

constexpr int kQuadCorners = 4;

uint8_t ToByte(float channel) {
    // Adding a half rounds to the nearest value: 0.5 becomes 128.
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

Mesh::Point MakePoint(Vec2 position, Vec2 uv, Color color, bool additive) {
    return {position, uv, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, additive};
}

}  // namespace

void Canvas::Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color) {
    const Rect bounds = transform.BoundsOf(area);
    if (!bounds.Overlaps(clip ? *clip : view)) {
        return;
    }
    // Only a clip or mask needs cutting. A quad that merely crosses the edge of the view is kept
    // whole.
    if (masked || (clip && !clip->Encloses(bounds))) {
        Polygon(texture, ConvexShape(area, uv, color).Corners());
        return;
    }
    // Nearly everything on screen comes this way, so it skips the general shape's copies.
    const std::array positions = area.Corners();
    const std::array uvs = uv.Corners();
    // Colour is the same at all corners, so it is converted once and only position and uv change
    // in the loop.
    Mesh::Point point = MakePoint({}, {}, color * tint, additive);
    for (int i = 0; i < kQuadCorners; ++i) {
        point.position = transform.Apply(positions[i]);
        point.uv = uvs[i];
        mesh.points.push_back(point);
    }
    AddFan(texture, kQuadCorners);
}

void Canvas::Picture(const SpriteFrame& frame, Vec2 centre, Vec2 size, float degrees, Color color) {
    const Transform outer = transform;
    transform = outer * Transform::From(centre, degrees, {1, 1});
    Quad(frame.texture, Rect::Around({}, size), frame.uv, color);
    // Restored so that later drawing is not moved or turned by this picture.
    transform = outer;
}

void Canvas::Polygon(const Texture* texture, std::span<const Vertex> corners) {
    if (corners.size() < 3) {
        return;
    }
    std::array<Vertex, kMaxCorners> storage;
    const Vec2 first = transform.Apply(corners.front().position);
    Rect bounds{first, first};
    for (size_t i = 0; i < corners.size(); ++i) {
        // `at` throws if there are more than `kMaxCorners` corners.
        storage.at(i) = {transform.Apply(corners[i].position), corners[i].uv, corners[i].color * tint};
        bounds = bounds.Including(storage[i].position);
    }
    const std::span<const Vertex> placed(storage.data(), corners.size());
    const Rect window = clip.value_or(view);
    if (!masked) {
        AddClipped(texture, placed, bounds, window);
        return;
    }
    // The shape is added once for each mask it meets, cut to that mask within the window. With
    // masking on and no masks, nothing is drawn.
    for (const Rect& mask : masks) {
        AddClipped(texture, placed, bounds, mask.Intersection(window));
    }
}

float Canvas::PixelsPerUnit() const {
    const Transform toPixels = worldToPixels * transform;
    // The longer axis decides when the scale is uneven: 2 by 3 pixels per unit gives 3.
    return std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length());
}

// Tests the box around the transformed area, so a turned area may pass although none of it shows.
bool Canvas::MayShow(const Rect& area) const {
    return transform.BoundsOf(area).Overlaps(clip ? *clip : view);
}

void Canvas::AddClipped(const Texture* texture, std::span<const Vertex> corners, const Rect& bounds,
                        const Rect& window) {
    if (window.Encloses(bounds)) {
        Add(texture, corners);
    } else if (window.Overlaps(bounds)) {
        ConvexShape shape(corners);
        shape.CutTo(window);
        Add(texture, shape.Corners());
    }
}

void Canvas::Add(const Texture* texture, std::span<const Vertex> corners) {
    // Cutting can leave fewer than three corners, which make no triangle.
    if (corners.size() < 3) {
        return;
    }
    for (const Vertex& corner : corners) {
        mesh.points.push_back(MakePoint(corner.position, corner.uv, corner.color, additive));
    }
    AddFan(texture, static_cast<int>(corners.size()));
}

// Joins the last points into triangles.
void Canvas::AddFan(const Texture* texture, int cornerCount) {
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    if (mesh.batches.empty() || mesh.batches.back().texture != texture) {
        // The corners are already in the mesh, so the batch starts that many points back.
        const int firstPoint = static_cast<int>(mesh.points.size()) - cornerCount;
        mesh.batches.push_back({texture, firstPoint, static_cast<int>(mesh.indices.size())});
    }
    Mesh::Batch& batch = mesh.batches.back();
    // Indices are relative to the batch. A quad added after 4 points gives 4, 5, 6 and 4, 6, 7,
    // which is right only for convex shapes.
    const int first = batch.pointCount;
    for (int i = 2; i < cornerCount; ++i) {
        mesh.indices.push_back(first);
        mesh.indices.push_back(first + i - 1);
        mesh.indices.push_back(first + i);
    }
    batch.pointCount += cornerCount;
    batch.indexCount += 3 * (cornerCount - 2);
}

}  // namespace engine
