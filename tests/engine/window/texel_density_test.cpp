/*
 * Builds textured quads by hand and checks the density that MostTexelsPerPixel reports for them.
 * Shape gathers vertices and indices, its Quad calls chain so that one mesh can hold several
 * quads, and Density measures the whole mesh against a texture of 256 by 128 texels. The table of
 * cases covers scale, rotation, uneven stretching, several quads and quads without area.
 */
#include "engine/window/texel_density.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr Vec2 kTexture{256, 128};
constexpr float kTolerance = 1e-4f;

struct Shape {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // The whole texture on a rectangle of `size` display pixels at `corner`, turned anticlockwise.
    Shape& Quad(Vec2 size, float degrees = 0, Vec2 corner = {}) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const Vec2 xAxis = Vec2(std::cos(radians), std::sin(radians)) * size.x;
        const Vec2 yAxis = Vec2(-std::sin(radians), std::cos(radians)) * size.y;
        // Indices count on from the vertices already present, so a second quad does not reuse the
        // first one's corners.
        const int first = static_cast<int>(vertices.size());
        // Each x and y is both a texture coordinate and a factor of the turned axes, so the whole
        // texture stays on the quad at any angle.
        for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            const Vec2 at = corner + xAxis * static_cast<float>(x) + yAxis * static_cast<float>(y);
            vertices.push_back({{at.x, at.y}, {}, {static_cast<float>(x), static_cast<float>(y)}});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        return *this;
    }

    float Density() const { return MostTexelsPerPixel(vertices, indices, kTexture); }
};

TEST(TexelDensityTest, CountsTheTexelsOfADisplayPixelAlongTheLongerAxis) {
    // The axis with more texels to a pixel decides: at a third of the width it is 3 across against
    // 1 down, which gives 3. At four times the width it is 0.25 against 1, which gives 1.
    const struct {
        const char* what;
        Shape shape;
        float density;
    } cases[] = {
        {"at its own size", Shape().Quad(kTexture), 1},
        {"at half its size", Shape().Quad(kTexture / 2), 2},
        {"twice its size", Shape().Quad(kTexture * 2), 0.5f},
        {"turned, at its own size", Shape().Quad(kTexture, 45), 1},
        {"turned a quarter, at half its size", Shape().Quad(kTexture / 2, 90), 2},
        {"squeezed to a third of its width alone", Shape().Quad({kTexture.x / 3, kTexture.y}), 3},
        {"stretched along one axis alone", Shape().Quad({kTexture.x * 4, kTexture.y}), 1},
        {"the smaller of two quads", Shape().Quad(kTexture).Quad(kTexture / 4, 0, {300, 0}), 4},
        {"a quad with no area beside one", Shape().Quad({kTexture.x, 0}).Quad(kTexture / 2), 2},
        {"nothing but a line", Shape().Quad({0, kTexture.y}), 0},
    };
    for (const auto& [what, shape, density] : cases) {
        EXPECT_NEAR(shape.Density(), density, kTolerance) << what;
    }
}

}  // namespace
}  // namespace engine
