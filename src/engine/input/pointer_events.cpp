/*
 * Passes each press, release and click on twice, first to the Action set on the component and then
 * to the Event raised for code.
 */
#include "engine/input/pointer_events.h"

#include "engine/input/collider.h"
#include "engine/scene/schema.h"

namespace engine {

COMPONENT(PointerEvents) {
    FIELDS(onPress, onRelease, onClick, onDragStart, onDragEnd);
}

void PointerEvents::Awake() {
    GetNode().GetOrAddComponent<Collider>();
}

void PointerEvents::OnPress(bool down) {
    (down ? onPress : onRelease)();
    pressed.Raise(down);
}

void PointerEvents::OnClick() {
    onClick();
    clicked.Raise();
}

}  // namespace engine
