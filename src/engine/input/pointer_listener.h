#pragma once

#include "engine/core/math.h"

namespace engine {

// A second base for a component that wants the touches on its node's Collider. It hears them while it is live.
class PointerListener {
  public:
    // Every press is followed by a release, which comes early when a scroll view takes the drag over.
    virtual void OnPress(bool /*pressed*/) {}
    // Released over the collider that was pressed, without having scrolled anything.
    virtual void OnClick() {}
    virtual void OnDragStart() {}
    // In layout units.
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // Whether a click would do anything now.
    virtual bool TakesClicks() const { return true; }

  protected:
    ~PointerListener() = default;
};

// A second base for a component that is moved by drags on the colliders at and below its node. A drag goes to the
// nearest one that scrolls along the axis on which it starts.
class Scrollable {
  public:
    virtual bool ScrollsAlong(bool horizontal) const = 0;
    // A finger came down inside. True when that stopped a fast glide, which is then all that the touch does.
    virtual bool Catch() = 0;
    virtual void BeginDrag() = 0;
    // In world units.
    virtual void DragBy(Vec2 delta) = 0;
    virtual void EndDrag() = 0;
    // The touch was taken away, as when something came up over the finger: nothing that it began should follow.
    virtual void CancelDrag() { EndDrag(); }
    // False leaves the turn to one further up.
    virtual bool TurnWheel(float notches) = 0;

  protected:
    ~Scrollable() = default;
};

}  // namespace engine
