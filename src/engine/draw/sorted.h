#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/sorting_layer.h"
#include "engine/scene/component.h"

namespace engine {

// Base of panels and drawables: what can take a place of its own in the draw order (see placement.h).
class Sorted : public Component {
  public:
    static void Describe(Schema<Sorted>& schema);

    // Each comes from the panel above when it is absent.
    std::optional<SortingLayer> layer;
    std::optional<int> order;
    // Shows only inside the live SpriteMasks. A panel passes this on to all below it.
    bool masked = false;

    void SetLayer(std::string_view name) { layer = SortingLayer::Named(name); }
    void SetOrder(int newOrder) { order = newOrder; }
    // The values in force, whether its own or inherited.
    const std::string& LayerName() const;
    int Order() const;

    bool SortsItself() const { return layer || order; }
};

}  // namespace engine
