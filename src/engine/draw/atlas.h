#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/field_traits.h"

namespace engine {

struct Texture;

// A named picture on a page of the baked atlases.
struct SpriteFrame {
    std::string name;
    const Texture* texture = nullptr;
    const Texture* greyTexture = nullptr;
    Rect uv;         // `min` is the picture's bottom left corner on the page and `max` its top right.
    Vec2 size;       // In layout units, like the nine-slice borders.
    Vec2 borderMin;  // Left and bottom.
    Vec2 borderMax;  // Right and top.

    bool HasBorders() const { return borderMin != Vec2() || borderMax != Vec2(); }

    // Null when there is no such sprite.
    static const SpriteFrame* Find(std::string_view name);
};

// A field that names a sprite; "" and "-" mean none. That it exists is checked when the field is read.
struct SpriteRef {
    const SpriteFrame* frame = nullptr;

    // An unknown name is a failure, and gives none.
    static SpriteRef Named(std::string_view name);
    const std::string& Name() const;

    explicit operator bool() const { return frame != nullptr; }
    const SpriteFrame* operator->() const { return frame; }
    bool operator==(const SpriteRef&) const = default;
};

ENGINE_DECLARE_FIELD_TYPE(SpriteRef);

}  // namespace engine
