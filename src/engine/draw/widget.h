#pragma once

#include <optional>

#include "engine/core/named_enum.h"
#include "engine/draw/drawable.h"

namespace engine {

// The point of a rectangle that lies at its node's position.
NAMED_ENUM_CLASS(Pivot, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight);

// From (0, 0) for the bottom left corner to (1, 1) for the top right.
constexpr Vec2 PivotFraction(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

// A drawable that fills a rectangle.
class Widget : public Drawable {
  public:
    static void Describe(Schema<Widget>& schema);

    std::optional<Vec2> size;  // Absent: as large as what it shows.
    Pivot pivot = Pivot::Centre;

    virtual Vec2 Size() const { return size ? *size : NaturalSize(); }
    virtual Vec2 NaturalSize() const { return {}; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { size = Vec2(width, Height()); }
    void SetHeight(float height) { size = Vec2(Width(), height); }

    // In the node's own space.
    Rect LocalBounds() const { return BoundsFor(Size()); }

    // A plain widget shows nothing: it is a rectangle for layouts and touches.
    void Emit(Canvas& /*canvas*/) const override {}

  protected:
    Rect BoundsFor(Vec2 extent) const {
        const Vec2 min = -extent * PivotFraction(pivot);
        return {min, min + extent};
    }
};

}  // namespace engine
