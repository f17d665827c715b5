/*
 * Follows one touch from Press through Move to Release or Cancel and decides whether it is a tap,
 * a drag or a scroll. Press finds the target by raycast, and the touch keeps it wherever the
 * finger goes. Listeners on the target's own node hear the steps, while the scrollables from that
 * node upwards are offered the drag once, as it starts. End closes both kinds of ending and clears
 * the shared touch state.
 */
#include "engine/input/pointer_router.h"

#include "engine/core/guarded.h"
#include "engine/core/time.h"
#include "engine/input/pointer_listener.h"
#include "engine/input/raycast.h"

namespace engine {
namespace {

// How far a finger may wobble, in layout units, and still be tapping.
constexpr float kDragThreshold = 14;
// How long a screen that a tap took away goes on taking the touches: about as long as a dialog takes to close.
constexpr double kClosingSeconds = 0.3;

template <class Role>
void CollectLive(const Node& node, std::vector<Handle<Component>>& found) {
    for (const auto& component : node.OwnedComponents()) {
        if (component->IsLive() && dynamic_cast<Role*>(component.get())) {
            found.emplace_back(*component);
        }
    }
}

// The listeners are gathered before the first is called, so a handler that adds or removes
// components does not disturb the loop.
template <class... Args>
void Tell(Handle<Collider> target, void (PointerListener::*event)(Args...), Args... args) {
    std::vector<Handle<Component>> listeners;
    if (target) {
        CollectLive<PointerListener>(target->GetNode(), listeners);
    }
    for (const Handle<Component>& listener : listeners) {
        Guarded(listener.Get(), "a touch", [&] { (dynamic_cast<PointerListener&>(*listener).*event)(args...); });
    }
}

// The nearest first.
std::vector<Handle<Component>> ScrollersAbove(Handle<Collider> target) {
    std::vector<Handle<Component>> scrollers;
    for (Handle<Node> node = target ? &target->GetNode() : nullptr; node; node = node->Parent()) {
        CollectLive<Scrollable>(*node, scrollers);
    }
    return scrollers;
}

Scrollable& AsScrollable(Handle<Component> component) {
    return dynamic_cast<Scrollable&>(*component);
}

}  // namespace

void PointerRouter::Press(Vec2 world) {
    touch = {.target = RaycastUi(world), .start = world, .last = world, .pressed = true};
    // Every live scroller above is asked, even after one has said yes, so nested glides all hear
    // of the finger. A catch clears pressed, so neither OnPress nor a click follows, though a drag
    // still can.
    for (const Handle<Component>& scroller : ScrollersAbove(touch.target)) {
        if (AsScrollable(scroller).Catch()) {
            touch.pressed = false;
        }
    }
    if (touch.pressed) {
        Tell(touch.target, &PointerListener::OnPress, true);
    }
}

void PointerRouter::Move(Vec2 world) {
    if (!touch.dragging) {
        if (Distance(world, touch.start) * kLayoutUnitsPerWorldUnit < kDragThreshold) {
            return;
        }
        StartDrag(world - touch.start);
    }
    // On the first move of a drag, last is still the starting point, so this delta includes the
    // distance covered before the threshold and the content catches up with the finger.
    const Vec2 delta = world - std::exchange(touch.last, world);
    if (touch.scroller && touch.scroller->IsLive()) {
        AsScrollable(touch.scroller).DragBy(delta);
    }
    Tell(touch.target, &PointerListener::OnDrag, delta * kLayoutUnitsPerWorldUnit);
}

void PointerRouter::Release(Vec2 world) {
    // Decided before End, which wipes the touch. The listeners therefore hear the release and the
    // end of a drag before the click.
    const Handle<Collider> clicked = IsClick(world) ? touch.target : nullptr;
    End(&Scrollable::EndDrag);
    if (clicked) {
        lastClick = Click{clicked, Time::UnscaledNow()};
    }
    Tell(clicked, &PointerListener::OnClick);
}

bool PointerRouter::IsClosing() const {
    if (!lastClick || Time::UnscaledNow() - lastClick->at >= kClosingSeconds - Time::kTolerance) {
        return false;
    }
    // A tap that left its target live closes nothing. If the target went, this holds at 0.1
    // seconds after the click and no longer at 0.3.
    return !lastClick->target || !lastClick->target->IsLive();
}

void PointerRouter::Cancel() {
    End(&Scrollable::CancelDrag);
}

void PointerRouter::End(void (Scrollable::*endDrag)()) {
    if (touch.scroller && touch.scroller->IsLive()) {
        (AsScrollable(touch.scroller).*endDrag)();
    }
    if (touch.dragging) {
        Tell(touch.target, &PointerListener::OnDragEnd);
    }
    LetGo();
    touch = {};
}

void PointerRouter::TurnWheel(Vec2 world, float notches) {
    for (const Handle<Component>& scroller : ScrollersAbove(RaycastUi(world))) {
        if (AsScrollable(scroller).TurnWheel(notches)) {
            return;
        }
    }
}

bool PointerRouter::IsClick(Vec2 world) const {
    if (!touch.pressed || !touch.target || !touch.target->IsLive()) {
        return false;
    }
    // A button that is pressed near its edge squashes away from under a finger that has not moved.
    const Handle<Collider> hit = RaycastUi(world);
    // A drag that no scroller took still clicks if it ends over its target. Without a drag, a miss
    // counts too, unless another collider now lies in front.
    return hit == touch.target || (!touch.dragging && !(hit && IsInFrontOf(*hit, *touch.target)));
}

void PointerRouter::StartDrag(Vec2 travelled) {
    touch.dragging = true;
    Tell(touch.target, &PointerListener::OnDragStart);
    // An exact diagonal counts as vertical.
    const bool horizontal = std::abs(travelled.x) > std::abs(travelled.y);
    for (const Handle<Component>& scroller : ScrollersAbove(touch.target)) {
        if (AsScrollable(scroller).ScrollsAlong(horizontal)) {
            // The target is released before the scroller begins, and with pressed cleared this
            // touch can no longer click. The target goes on hearing OnDrag.
            LetGo();
            touch.scroller = scroller;
            AsScrollable(scroller).BeginDrag();
            return;
        }
    }
}

void PointerRouter::LetGo() {
    // The flag is cleared before anyone is told, so a press gets one release, whether from
    // StartDrag or End.
    if (std::exchange(touch.pressed, false)) {
        Tell(touch.target, &PointerListener::OnPress, false);
    }
}

}  // namespace engine
