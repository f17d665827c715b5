#include "engine/draw/sprite.h"

#include "engine/draw/clipping.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// The four lines along one axis that part a nine-sliced picture.
struct Slices {
    std::array<float, 4> position;
    std::array<float, 4> fraction;  // Of the picture.
};

// The borders are drawn `scale` times their own size, or smaller where they would not fit.
Slices SliceAxis(float min, float max, float natural, float lowBorder, float highBorder, float scale) {
    const float borders = lowBorder + highBorder;
    const float squeeze = borders * scale > max - min ? (max - min) / borders : scale;
    return {{min, min + lowBorder * squeeze, max - highBorder * squeeze, max},
            {0, lowBorder / natural, 1 - highBorder / natural, 1}};
}

// Keeps one half of a radial fill: each half is convex, the whole may not be. `side` is 1 for the right half.
void CutToHalfTurn(ConvexShape& shape, Vec2 centre, float side, float startTurn, float endTurn, float direction) {
    shape.Cut(centre, {side, 0});
    if (endTurn - startTurn < 0.5f) {
        const float angle = endTurn * 360 * kRadiansPerDegree;
        shape.Cut(centre, {-std::cos(angle) * direction, std::sin(angle)});
    }
}

}  // namespace

COMPONENT(Sprite) {
    schema.Inherit<Widget>();
    FIELDS(sprite, keepAspect, flipX, flipY, grey, fill, fillAmount, fillInvert);
}

REGISTER_COMPONENT(SpriteMask);

void Sprite::Emit(Canvas& canvas) const {
    if (!sprite || fillAmount <= 0) {
        return;
    }
    const Rect area = PictureBounds();
    // Every patch lies within the picture, and a flip keeps it where it is.
    if (area.IsEmpty() || !canvas.MayShow(area)) {
        return;
    }
    if (flipX || flipY) {
        const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
        canvas.transform = canvas.transform * Transform::From(area.Centre() - area.Centre() * mirror, 0, mirror);
    }
    if (size && !keepAspect && sprite->HasBorders()) {
        EmitSliced(canvas, area);
    } else {
        EmitPatch(canvas, area, area, sprite->uv);
    }
}

Rect Sprite::PictureBounds() const {
    if (size && keepAspect) {
        return BoundsFor(sprite->size * std::min(size->x / sprite->size.x, size->y / sprite->size.y));
    }
    return BoundsFor(size.value_or(sprite->size));
}

void Sprite::EmitSliced(Canvas& canvas, const Rect& area) const {
    const SpriteFrame& frame = *sprite.frame;
    const Vec2 low = frame.borderMin;
    const Vec2 high = frame.borderMax;
    // A bar has borders along one axis only. Its ends follow its thickness, so that round ones stay round.
    const float scaleX = low.y + high.y == 0 ? area.Size().y / frame.size.y : 1;
    const float scaleY = low.x + high.x == 0 ? area.Size().x / frame.size.x : 1;
    const Slices across = SliceAxis(area.min.x, area.max.x, frame.size.x, low.x, high.x, scaleX);
    const Slices up = SliceAxis(area.min.y, area.max.y, frame.size.y, low.y, high.y, scaleY);
    const auto position = [&](int x, int y) { return Vec2(across.position[x], up.position[y]); };
    const auto uv = [&](int x, int y) {
        return frame.uv.min + frame.uv.Size() * Vec2(across.fraction[x], up.fraction[y]);
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect patch{position(x, y), position(x + 1, y + 1)};
            if (!patch.IsEmpty()) {
                EmitPatch(canvas, area, patch, {uv(x, y), uv(x + 1, y + 1)});
            }
        }
    }
}

// Paints as much of one patch as the fill of the whole covers.
void Sprite::EmitPatch(Canvas& canvas, const Rect& whole, const Rect& area, const Rect& uv) const {
    const Texture* const texture = grey ? sprite->greyTexture : sprite->texture;
    if (fillAmount >= 1) {
        canvas.Quad(texture, area, uv);
        return;
    }
    const float direction = fillInvert ? -1 : 1;
    if (fill != Fill::Radial) {
        const Vec2 growth = (fill == Fill::Horizontal ? Vec2(1, 0) : Vec2(0, 1)) * direction;
        ConvexShape shape(area, uv);
        shape.Cut(whole.Centre() + whole.Size() * growth * (fillAmount - 0.5f), -growth);
        canvas.Polygon(texture, shape.Corners());
        return;
    }
    for (const float startTurn : {0.0f, 0.5f}) {
        if (fillAmount > startTurn) {
            ConvexShape shape(area, uv);
            const float side = startTurn == 0 ? direction : -direction;
            CutToHalfTurn(shape, whole.Centre(), side, startTurn, fillAmount, direction);
            canvas.Polygon(texture, shape.Corners());
        }
    }
}

}  // namespace engine
