#pragma once

#include <string_view>
#include <vector>

#include "engine/input/collider.h"
#include "engine/scene/node.h"

namespace engine {

// The live colliders of a group that contain a point in world units, the one with the nearest centre first.
std::vector<Handle<Collider>> RaycastAll(Vec2 world, std::string_view group);
// The first of those, or none.
Handle<Collider> Raycast(Vec2 world, std::string_view group);
// The UI collider that a touch there reaches: the one in front, leaving out what panels clip away or have faded out.
Handle<Collider> RaycastUi(Vec2 world);
// By the draw order. A collider on a node that draws nothing lies where the first drawable below it does.
bool IsInFrontOf(const Collider& collider, const Collider& other);

}  // namespace engine
