#pragma once

#include <span>

#include "bake/art/sprite.h"

namespace bake {

// The pixels that repeat a sprite's edge around it.
constexpr int kPadding = 2;

struct Placement {
    const Sprite* sprite = nullptr;
    int x = 0;
    int y = 0;
};

// One texture of an atlas.
struct Page {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

// Lays the sprites out on as few and as small pages as it can.
std::vector<Page> Pack(std::span<const Sprite> sprites);

}  // namespace bake
