#pragma once

#include <span>
#include <vector>

#include "engine/draw/atlas.h"
#include "engine/draw/drawable.h"

namespace engine {

// Base of Line and Trail: a picture stretched along a row of points, with its x axis along them.
class Strip : public Drawable {
  public:
    static void Describe(Schema<Strip>& schema);

    SpriteRef sprite;  // Plain colour without one.
    float width = 16;

  protected:
    struct Joint {
        Vec2 position;       // In the node's own space.
        float strength = 1;  // A factor on the width and the opacity.
    };

    void EmitStrip(Canvas& canvas, std::span<const Joint> joints) const;
};

// A strip through given points: a beam, a link, a rope.
class Line : public Strip {
  public:
    static void Describe(Schema<Line>& schema);

    std::vector<Vec2> points;
    bool world = false;  // The points are world positions, not the node's own. The width is in layout units either way.

    // Adds points as needed.
    void SetPoint(size_t index, Vec2 point);

    void Emit(Canvas& canvas) const override;
};

// A strip along the way that its node has come, narrowing and fading towards the tail.
class Trail : public Strip {
  public:
    static void Describe(Schema<Trail>& schema);

    float time = 0.25f;  // How long a point of the way stays.

    // Call it after making the node jump.
    void Clear() { marks.clear(); }

    void OnDisable() override { Clear(); }
    void LateUpdate() override;
    void Emit(Canvas& canvas) const override;

  private:
    struct Mark {
        Vec2 world;
        double time;
    };

    std::vector<Mark> marks;
};

}  // namespace engine
