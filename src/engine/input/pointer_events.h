#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/action.h"

namespace engine {

// Passes on the touches on its node with no look or sound of its own: a backdrop that closes its dialog, a
// "tap to continue". It brings a Collider if the node has none.
class PointerEvents : public Component, public PointerListener {
  public:
    static void Describe(Schema<PointerEvents>& schema);

    Action onPress;
    Action onRelease;
    Action onClick;
    Action onDragStart;
    Action onDragEnd;
    Event<bool> pressed;
    Event<> clicked;
    Event<Vec2> dragged;

    void Awake() override;
    void OnPress(bool down) override;
    void OnClick() override;
    void OnDragStart() override { onDragStart(); }
    void OnDrag(Vec2 delta) override { dragged.Raise(delta); }
    void OnDragEnd() override { onDragEnd(); }
};

}  // namespace engine
