/*
 * Finds how strongly a draw shrinks its texture, by solving for each triangle how far the texture
 * coordinates move per display pixel, and keeps the largest result.
 */
#include "engine/window/texel_density.h"

#include <algorithm>

namespace engine {
namespace {

// Below this, in display pixels squared, a triangle's slopes are mostly rounding.
constexpr float kLeastArea = 1e-4f;

float TexelsPerPixel(const SDL_Vertex& first, const SDL_Vertex& second, const SDL_Vertex& third, Vec2 textureSize) {
    const auto position = [](const SDL_Vertex& vertex) { return Vec2(vertex.position.x, vertex.position.y); };
    const auto texel = [&](const SDL_Vertex& vertex) {
        return Vec2(vertex.tex_coord.x, vertex.tex_coord.y) * textureSize;
    };
    const Vec2 along = position(second) - position(first);
    const Vec2 across = position(third) - position(first);
    const float area = along.x * across.y - along.y * across.x;
    // The area is the divisor below. The 0 returned here can never win the maximum.
    if (std::abs(area) < kLeastArea) {
        return 0;
    }
    const Vec2 texelsAlong = texel(second) - texel(first);
    const Vec2 texelsAcross = texel(third) - texel(first);
    // The texels that one display pixel to the right, and one up, move through.
    const Vec2 perX = (texelsAlong * across.y - texelsAcross * along.y) / area;
    // Corners (0,0), (10,0) and (0,10) with 20 texels along the first edge and 40 along the second
    // have an `area` of 100, so perX is 2 long, perY 4, and the result 4.
    const Vec2 perY = (texelsAcross * along.x - texelsAlong * across.x) / area;
    return std::max(perX.Length(), perY.Length());
}

}  // namespace

float MostTexelsPerPixel(std::span<const SDL_Vertex> vertices, std::span<const int> indices, Vec2 textureSize) {
    float most = 0;
    // Three indices make a triangle; one or two left over are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        most = std::max(most, TexelsPerPixel(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]],
                                             textureSize));
    }
    return most;
}

}  // namespace engine
