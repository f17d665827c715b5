#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// A live UI collider whose node takes clicks, as seen by somebody who plays without eyes.
struct Control {
    Handle<Node> node;
    std::optional<Vec2> point;  // Where a touch reaches it, in world units; absent when none does.
    Handle<Node> cover;         // When none does: what is in front, or empty if it is out of sight.
};

// In the order of the tree.
std::vector<Control> FindControls();
std::vector<Control> ReachableControls();

}  // namespace engine
