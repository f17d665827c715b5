#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/sorting_layer.h"

namespace engine {

class Panel;

// What the panels on a node and above it hand down.
struct Inherited {
    SortingLayer layer;
    int order = 0;
    float alpha = 1;
    std::optional<Rect> clip;  // In world units.
    bool masked = false;

    // Works one more panel in; `toWorld` is the transform of its node.
    void Enter(const Panel& panel, const Transform& toWorld);
    bool Shows(Vec2 world) const { return !clip || clip->Contains(world); }
};

Inherited InheritedAt(const Node& node);

// Where something lies in the draw order; the greater is in front. Hit tests follow it too.
// A place in the tree is told by the sibling indexes from the root down.
struct SortKey {
    SortingLayer layer;
    int order = 0;
    std::vector<int> group;  // The place of the panel or drawable that set the layer or the order.
    int depth = 0;
    std::vector<int> place;

    auto operator<=>(const SortKey&) const = default;
};

// The key of the node's first drawable, or the key that a plain one on it would have.
SortKey SortKeyOf(const Node& node);

}  // namespace engine
