#pragma once

#include <optional>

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
    // A tap has just taken away what it clicked: a popup, a lesson's word or a message closed or stepped on. For a
    // moment the screen that went takes the touches, since the finger's next tap was meant for it and not for what
    // it uncovered.
    bool IsClosing() const;

  private:
    struct Touch {
        Handle<Collider> target;
        Handle<Component> scroller;  // The Scrollable that took the drag.
        Vec2 start;
        Vec2 last;
        bool pressed = false;  // The target has heard of the press and not yet of the release.
        bool dragging = false;
    };

    // The last click, and when it came in unscaled time.
    struct Click {
        Handle<Collider> target;
        double at = 0;
    };

    void End(void (Scrollable::*endDrag)());
    bool IsClick(Vec2 world) const;
    void StartDrag(Vec2 travelled);
    void LetGo();

    Touch touch;
    std::optional<Click> lastClick;
};

}  // namespace engine
