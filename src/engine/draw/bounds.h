#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

// The box around the widgets on a node and active below it, in the node's space. A clipping panel counts as its clip.
std::optional<Rect> BoundsOf(const Node& node);
// The same in its parent's space.
std::optional<Rect> BoundsInParent(const Node& node);

}  // namespace engine
