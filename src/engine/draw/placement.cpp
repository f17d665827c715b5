/*
 * Works out what the enabled panels around a node hand down to it, and the key that places it in
 * the draw order. The walk climbs to the root before it applies anything, so panels are entered
 * from the outermost in and the nearest one has the last word on layer and order.
 */
#include "engine/draw/placement.h"

#include "engine/draw/drawable.h"
#include "engine/draw/panel.h"

namespace engine {
namespace {

const Panel* EnabledPanelOf(const Node& node) {
    const Panel* const panel = node.GetComponent<Panel>().Get();
    return panel && panel->IsEnabled() ? panel : nullptr;
}

// A parent's place is the beginning of its child's, so it compares less and the parent lies
// behind.
std::vector<int> PlaceOf(const Node& node) {
    if (!node.Parent()) {
        return {};
    }
    std::vector<int> place = PlaceOf(*node.Parent());
    place.push_back(node.SiblingIndex());
    return place;
}

std::vector<int> GroupOf(const Node& node) {
    const Panel* const panel = EnabledPanelOf(node);
    return !node.Parent() || (panel && panel->SortsItself()) ? PlaceOf(node) : GroupOf(*node.Parent());
}

}  // namespace

void Inherited::Enter(const Panel& panel, const Transform& toWorld) {
    layer = panel.layer.value_or(layer);
    order = panel.order.value_or(order);
    alpha *= panel.alpha;
    masked |= panel.masked;
    if (const std::optional<Rect> local = panel.ClipRect()) {
        // The bounds of the turned rectangle are upright in the world, so clips can be intersected
        // as plain rectangles.
        const Rect own = toWorld.BoundsOf(*local);
        clip = clip ? clip->Intersection(own) : own;
    }
}

Inherited InheritedAt(const Node& node) {
    Inherited inherited = node.Parent() ? InheritedAt(*node.Parent()) : Inherited();
    if (const Panel* const panel = EnabledPanelOf(node)) {
        inherited.Enter(*panel, node.WorldTransform());
    }
    return inherited;
}

SortKey SortKeyOf(const Node& node) {
    const Inherited inherited = InheritedAt(node);
    SortKey key{inherited.layer, inherited.order, GroupOf(node), 0, PlaceOf(node)};
    if (const Handle<Drawable> drawable = node.GetComponent<Drawable>()) {
        key.layer = drawable->layer.value_or(key.layer);
        key.order = drawable->order.value_or(key.order);
        key.depth = drawable->depth;
        // The group is compared before the depth: a drawable that sorts itself leaves its panel's
        // group, and its depth no longer competes there.
        if (drawable->SortsItself()) {
            key.group = key.place;
        }
    }
    return key;
}

}  // namespace engine
