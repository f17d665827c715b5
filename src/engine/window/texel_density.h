#pragma once

#include <SDL.h>

#include <span>

#include "engine/core/math.h"

namespace engine {

// How many of a texture's pixels one pixel of the display covers along its longer axis, at most over the triangles of a
// draw: what the graphics card reckons when it chooses between a picture and its smaller copies. Triangles with no area
// count for nothing, and a draw without any gives 0.
float MostTexelsPerPixel(std::span<const SDL_Vertex> vertices, std::span<const int> indices, Vec2 textureSize);

}  // namespace engine
