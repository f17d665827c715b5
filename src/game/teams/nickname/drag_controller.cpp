/*
 * Routes a drag to one of two scroll views, and places a node by a list's scroll position.
 * BeginDrag only notes that a drag has started; the first DragBy picks the direction, begins the
 * drag on the matching view and passes that same movement on. Later moves and EndDrag go to the
 * view that dragType names.
 */
#include "game/teams/nickname/drag_controller.h"

#include "engine/ui/scroll_view.h"

namespace frizo {

COMPONENT(FrizoUIDragController) {
    FIELDS(mainUIScroll, panelUIScroll);
}

REGISTER_COMPONENT(FrizoDragController);

COMPONENT(FrizoFrontViewManager) {
    FIELDS(bar, vMinPos, vMaxPos);
}

// A drag without movement across counts as vertical.
FrizoUIDragController::CurrentDragType FrizoUIDragController::DirectionOf(Vec2 delta) {
    // A delta of (10, 4) gives 0.4 and is horizontal; (5, 5) gives 1 and is vertical. Testing x
    // first avoids a division by zero.
    if (delta.x != 0 && std::abs(delta.y / delta.x) < 1) {
        return CurrentDragType::Horizontal;
    }
    return CurrentDragType::Vertical;
}

void FrizoUIDragController::OnClick() {
    if (OnClickEvent) {
        OnClickEvent();
    }
}

void FrizoUIDragController::OnPress(bool pressed) {
    if (!pressed) {
        return;
    }
    // The direction is not known at the press, so both views are caught.
    for (const Handle<ScrollView>& view : {mainUIScroll, panelUIScroll}) {
        if (view) {
            view->Catch();
        }
    }
}

void FrizoUIDragController::OnDragStart() {
    OnClick();
}

bool FrizoUIDragController::ScrollsAlong(bool /*horizontal*/) const {
    return true;
}

bool FrizoUIDragController::Catch() {
    return false;
}

void FrizoUIDragController::BeginDrag() {
    isStarting = true;
}

Handle<ScrollView> FrizoUIDragController::Dragged() const {
    switch (dragType) {
        case CurrentDragType::Horizontal:
            return mainUIScroll;
        case CurrentDragType::Vertical:
            return panelUIScroll;
        default:
            return nullptr;
    }
}

void FrizoUIDragController::StartDragging(Vec2 delta) {
    dragType = DirectionOf(delta);
    if (const Handle<ScrollView> view = Dragged()) {
        view->BeginDrag();
    }
}

void FrizoUIDragController::DragBy(Vec2 delta) {
    if (std::exchange(isStarting, false)) {
        StartDragging(delta);
    }
    if (const Handle<ScrollView> view = Dragged()) {
        view->DragBy(delta);
    }
}

void FrizoUIDragController::EndDrag() {
    isStarting = false;
    if (const Handle<ScrollView> view = Dragged()) {
        view->EndDrag();
    }
}

bool FrizoUIDragController::TurnWheel(float notches) {
    return panelUIScroll && panelUIScroll->TurnWheel(notches);
}

void FrizoDragController::EndDrag() {
    // The base needs dragType to find the view whose drag it ends, so the type is cleared only
    // afterwards.
    FrizoUIDragController::EndDrag();
    dragType = CurrentDragType::None;
}

void FrizoFrontViewManager::Update() {
    if (!bar) {
        return;
    }
    // A fraction of 0.25 puts the node 0.75 of the way from vMinPos to vMaxPos; the clamp keeps it
    // between them if the fraction leaves 0 to 1.
    const float t = std::clamp(1 - bar->Fraction(), 0.0f, 1.0f);
    GetNode().position = vMinPos + (vMaxPos - vMinPos) * t;
}

}  // namespace frizo
