#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct SpriteFrame;
struct Texture;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// One frame's triangles in world units, and the runs of them that one draw call takes.
struct Mesh {
    struct Point {
        Vec2 position;
        Vec2 uv;
        uint8_t color[4];
        bool additive = false;
    };

    struct Batch {
        const Texture* texture;
        int firstPoint;  // Its indices count from here.
        int firstIndex;
        int pointCount = 0;
        int indexCount = 0;
    };

    std::vector<Point> points;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

// What a drawable paints on. It transforms, tints and clips each shape and adds it to the frame's mesh.
// A null texture paints plain colour.
class Canvas {
  public:
    static constexpr size_t kMaxCorners = 8;

    // From the space of the shapes to world units: the node's own, until a drawable sets another.
    Transform transform;
    // Multiplies every colour.
    Color tint;

    // `uv.min` goes to `area.min` and `uv.max` to `area.max`.
    void Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color = {});
    // The whole picture around `centre`, turned anticlockwise.
    void Picture(const SpriteFrame& frame, Vec2 centre, Vec2 size, float degrees = 0, Color color = {});
    // A convex shape of three to kMaxCorners corners, in either direction.
    void Polygon(const Texture* texture, std::span<const Vertex> corners);

    // How many pixels of the display one unit of the current space covers.
    float PixelsPerUnit() const;
    // Whether any of that area of the current space may be seen: shapes wholly outside the clip or the screen add
    // nothing, so a drawable of many may skip them all at once.
    bool MayShow(const Rect& area) const;

  private:
    friend class DrawList;

    void AddClipped(const Texture* texture, std::span<const Vertex> corners, const Rect& bounds, const Rect& window);
    void Add(const Texture* texture, std::span<const Vertex> corners);
    void AddFan(const Texture* texture, int cornerCount);

    Mesh mesh;
    Transform worldToPixels;
    Rect view;
    std::optional<Rect> clip;
    std::vector<Rect> masks;
    bool masked = false;
    bool additive = false;
};

}  // namespace engine
