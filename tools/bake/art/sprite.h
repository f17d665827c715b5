#pragma once

#include <array>

#include "bake/cache.h"

namespace bake {

// One symbol of a sheet, ready to be drawn.
struct Sprite {
    std::string name;
    std::string where;
    std::string sheet;  // The file it comes from, whose sprites are mostly drawn together.
    std::string svg;    // A document of its own, with only the definitions that it uses.
    double width = 0;   // In layout units, as is the slice.
    double height = 0;
    std::array<double, 4> slice = {};
    int pixelWidth = 0;
    int pixelHeight = 0;
};

// The sprite's picture, as a PNG file in the cache.
Path Render(const Sprite& sprite, const Cache& cache);

}  // namespace bake
