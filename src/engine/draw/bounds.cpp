/*
 * Walks a node's tree, carrying the transform from each node to the starting space, and grows one
 * box around what it finds. The box stays empty if there is no enabled widget or clipping panel.
 */
#include "engine/draw/bounds.h"

#include "engine/draw/panel.h"
#include "engine/draw/widget.h"

namespace engine {
namespace {

void Enclose(std::optional<Rect>& bounds, const Rect& rect, const Transform& transform) {
    const Rect added = transform.BoundsOf(rect);
    bounds = bounds ? bounds->Including(added.min).Including(added.max) : added;
}

void EncloseWidgets(std::optional<Rect>& bounds, const Node& node, const Transform& transform) {
    if (const Handle<Panel> panel = node.GetComponent<Panel>(); panel && panel->clip) {
        Enclose(bounds, *panel->ClipRect(), transform);
        // Nothing below can show outside the clip, so the children are not visited.
        return;
    }
    if (const Handle<Widget> widget = node.GetComponent<Widget>(); widget && widget->IsEnabled()) {
        Enclose(bounds, widget->LocalBounds(), transform);
    }
    // A disabled widget adds no box itself, but its children still count.
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) {
            EncloseWidgets(bounds, *child, transform * child->LocalTransform());
        }
    }
}

}  // namespace

std::optional<Rect> BoundsOf(const Node& node) {
    std::optional<Rect> bounds;
    EncloseWidgets(bounds, node, Transform());
    return bounds;
}

std::optional<Rect> BoundsInParent(const Node& node) {
    std::optional<Rect> bounds;
    // Starting from the node's own transform puts the result in its parent's space.
    EncloseWidgets(bounds, node, node.LocalTransform());
    return bounds;
}

}  // namespace engine
