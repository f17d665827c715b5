/*
 * Finds the UI colliders that take clicks and tries by ray casts whether a touch can reach them. A
 * control that is partly covered still counts as reachable if one probe gets through.
 */
#include "engine/input/controls.h"

#include "engine/draw/screen.h"
#include "engine/input/pointer_listener.h"
#include "engine/input/raycast.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// Where a control is probed, as shares of its size from its centre.
constexpr float kProbes[] = {0, -0.25f, 0.25f, -0.45f, 0.45f};

// Looks at the components of this node alone; a listener on a parent does not count.
bool TakesClicks(const Node& node) {
    return std::ranges::any_of(node.OwnedComponents(), [](const auto& component) {
        const auto* const listener = dynamic_cast<const PointerListener*>(component.get());
        return listener && component->IsLive() && listener->TakesClicks();
    });
}

// Tries up to 25 points, the centre first, and stops at the first that hits the collider itself. A
// box 200 wide is probed at 0, 50 and 90 units to either side of its centre.
Control Probe(const Collider& collider) {
    Control control{collider.GetNode()};
    const Rect box = collider.Box();
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = control.node->ToWorld(box.Centre() + box.Size() * Vec2(x, y));
            const Handle<Collider> hit = Screen::View().Contains(point) ? RaycastUi(point) : nullptr;
            if (hit == &collider) {
                return {control.node, point};
            }
            // The first collider found in front stays the cover. One that lies behind only shows
            // that the touch passes this control by.
            if (hit && !control.cover && IsInFrontOf(*hit, collider)) {
                control.cover = hit->GetNode();
            }
        }
    }
    return control;
}

}  // namespace

std::vector<Control> FindControls() {
    std::vector<Control> controls;
    for (const Handle<Collider>& collider : Scenes::WorldRoot().GetComponentsInChildren<Collider>()) {
        if (collider->IsLive() && collider->group == Collider::kUiGroup && TakesClicks(collider->GetNode())) {
            controls.push_back(Probe(*collider));
        }
    }
    return controls;
}

std::vector<Control> ReachableControls() {
    std::vector<Control> controls = FindControls();
    std::erase_if(controls, [](const Control& control) { return !control.point; });
    return controls;
}

}  // namespace engine
