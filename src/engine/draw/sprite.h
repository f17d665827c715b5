#pragma once

#include <string>
#include <string_view>

#include "engine/draw/atlas.h"
#include "engine/draw/widget.h"

namespace engine {

// How a partly filled sprite grows: from the left, from the bottom, or clockwise from the top.
NAMED_ENUM_CLASS(Fill, Horizontal, Vertical, Radial);

// A picture from the atlases. One that has borders is nine-sliced when it is given a size.
class Sprite : public Widget {
  public:
    static void Describe(Schema<Sprite>& schema);

    SpriteRef sprite;
    bool keepAspect = false;  // Fits inside `size` in place of stretching to it.
    bool flipX = false;
    bool flipY = false;
    bool grey = false;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    bool fillInvert = false;  // Grows from the other side.

    // "" shows nothing. So does an unknown name, which is a failure.
    void SetSprite(std::string_view name) { sprite = SpriteRef::Named(name); }
    void SetSprite(SpriteRef picture) { sprite = picture; }
    const std::string& SpriteName() const { return sprite.Name(); }

    Vec2 NaturalSize() const override { return sprite ? sprite->size : Vec2(); }
    void Emit(Canvas& canvas) const override;

  private:
    Rect PictureBounds() const;
    void EmitSliced(Canvas& canvas, const Rect& area) const;
    void EmitPatch(Canvas& canvas, const Rect& whole, const Rect& area, const Rect& uv) const;
};

// An unseen sprite whose rectangle lets `masked` drawables show; without a picture it lets nothing show.
// Masks should not overlap, or what is translucent shows twice there.
class SpriteMask : public Sprite {
  public:
    SpriteMask() { drawRole = DrawRole::Mask; }
};

}  // namespace engine
