#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

class Collider;
class Component;
class Scrollable;

// Turns the finger's presses and moves into clicks and drags for the UI under it. Positions are in world units.
class PointerRouter : public Service {
  public:
    void Press(Vec2 world);
    void Move(Vec2 world);
    void Release(Vec2 world);
    // Ends the touch without a click, and takes back any drag that it began.
    void Cancel();
    static void TurnWheel(Vec2 world, float notches);

  private:
    struct Touch {
        Handle<Collider> target;
        Handle<Component> scroller;  // The Scrollable that took the drag.
        Vec2 start;
        Vec2 last;
        bool pressed = false;  // The target has heard of the press and not yet of the release.
        bool dragging = false;
    };

    void End(void (Scrollable::*endDrag)());
    bool IsClick(Vec2 world) const;
    void StartDrag(Vec2 travelled);
    void LetGo();

    Touch touch;
};

}  // namespace engine
