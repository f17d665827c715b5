/*
 * Works out the box of a collider, tests world points against it, and keeps the live list in step
 * with enabling and disabling.
 */
#include "engine/input/collider.h"

#include "engine/draw/bounds.h"
#include "engine/draw/widget.h"
#include "engine/scene/schema.h"

namespace engine {

COMPONENT(Collider) {
    FIELDS(size, centre, group);
}

Rect Collider::Box() const {
    if (size) {
        return Rect::Around(centre, *size);
    }
    const Handle<Widget> widget = GetNode().GetComponent<Widget>();
    return widget ? widget->LocalBounds() : BoundsOf(GetNode()).value_or(Rect());
}

bool Collider::Contains(Vec2 world) const {
    const Transform toWorld = GetNode().WorldTransform();
    const Rect box = Box();
    // A node scaled to zero has no inverse, so the determinant is tested before the point is taken
    // into the node's space. The empty box that stands for nothing found is refused too.
    return toWorld.Determinant() != 0 && box.min != box.max && box.Contains(toWorld.Inverse().Apply(world));
}

Vec2 Collider::WorldCentre() const {
    return GetNode().ToWorld(Box().Centre());
}

void Collider::OnEnable() {
    Use<LiveColliders>().list.Add(*this);
}

void Collider::OnDisable() {
    Use<LiveColliders>().list.Remove(*this);
}

}  // namespace engine
