#pragma once

#include <functional>

#include "engine/input/pointer_listener.h"
#include "game/foundation/prelude.h"

namespace engine {
class ScrollView;
}

namespace frizo {

// Lets one swipe on a list inside the lobby either turn the lobby's page or scroll the list, by the way the swipe
// starts: more across than up or down turns the page. It takes the drags of the colliders at and below its node.
class FrizoUIDragController : public Component, public PointerListener, public Scrollable {
  public:
    static void Describe(Schema<FrizoUIDragController>& schema);
    NESTED_ENUM_CLASS(CurrentDragType, None, Vertical, Horizontal);

    Handle<ScrollView> mainUIScroll;   // The lobby's pager.
    Handle<ScrollView> panelUIScroll;  // The list shown now; set by the screen that hosts it.
    std::function<void()> OnClickEvent;

    CurrentDragType DragType() const { return dragType; }
    // The way of a drag that starts with that movement.
    static CurrentDragType DirectionOf(Vec2 delta);

    void OnClick() override;
    void OnPress(bool pressed) override;
    void OnDragStart() override;

    bool ScrollsAlong(bool horizontal) const override;
    bool Catch() override;
    void BeginDrag() override;
    void DragBy(Vec2 delta) override;
    void EndDrag() override;
    bool TurnWheel(float notches) override;

  protected:
    Handle<ScrollView> Dragged() const;
    // Called at the first movement of a drag, once its way is known.
    virtual void StartDragging(Vec2 delta);

    CurrentDragType dragType = CurrentDragType::None;
    bool isStarting = false;
};

// The same routing for scene objects, which forgets the way at the end of each drag.
class FrizoDragController : public FrizoUIDragController {
  public:
    void EndDrag() override;
};

// Keeps its node between two places as a list scrolls: at `vMinPos` at the list's bottom end, `vMaxPos` at its top.
class FrizoFrontViewManager : public Component {
  public:
    static void Describe(Schema<FrizoFrontViewManager>& schema);

    void Update() override;

  private:
    Handle<ScrollView> bar;
    Vec2 vMinPos;
    Vec2 vMaxPos;
};

}  // namespace frizo
