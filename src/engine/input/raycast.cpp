/*
 * Finds the colliders under a point by testing every live one in a group. Plain raycasts rank them
 * by the distance of their centres, while RaycastUi ranks them by draw order and drops those that
 * their panels hide.
 */
#include "engine/input/raycast.h"

#include "engine/draw/drawable.h"
#include "engine/draw/panel.h"
#include "engine/draw/placement.h"

namespace engine {
namespace {

constexpr float kFadedOut = 0.001f;

SortKey KeyOf(const Collider& collider) {
    const Node& node = collider.GetNode();
    SortKey key = SortKeyOf(node);
    // Only the depth is borrowed from the drawable; the rest of the key stays the node's own. A
    // node with a Panel keeps its key whole.
    if (!node.GetComponent<Panel>()) {
        // It keeps its own place in the tree, so that the controls below it stay in front.
        if (const Handle<Drawable> first = node.GetComponentInChildren<Drawable>()) {
            key.depth = first->depth;
        }
    }
    return key;
}

}  // namespace

std::vector<Handle<Collider>> RaycastAll(Vec2 world, std::string_view group) {
    std::vector<Handle<Collider>> hits;
    Use<LiveColliders>().list.ForEach([&](Collider& collider) {
        if (collider.group == group && collider.Contains(world)) {
            hits.emplace_back(collider);
        }
    });
    std::ranges::sort(hits, {}, [world](Handle<Collider> hit) { return Distance(hit->WorldCentre(), world); });
    return hits;
}

Handle<Collider> Raycast(Vec2 world, std::string_view group) {
    const std::vector<Handle<Collider>> hits = RaycastAll(world, group);
    return hits.empty() ? nullptr : hits.front();
}

Handle<Collider> RaycastUi(Vec2 world) {
    Handle<Collider> front;
    for (const Handle<Collider>& hit : RaycastAll(world, Collider::kUiGroup)) {
        const Inherited inherited = InheritedAt(hit->GetNode());
        // The comparison is strict, so of two hits with equal keys the earlier one stays, which is
        // the one with the nearer centre.
        if (inherited.alpha > kFadedOut && inherited.Shows(world) && (!front || IsInFrontOf(*hit, *front))) {
            front = hit;
        }
    }
    return front;
}

bool IsInFrontOf(const Collider& collider, const Collider& other) {
    return KeyOf(collider) > KeyOf(other);
}

}  // namespace engine
