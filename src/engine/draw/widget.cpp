/*
 * Describes the size and pivot of a widget beside Drawable's fields.
 */
#include "engine/draw/widget.h"

#include "engine/scene/schema.h"

namespace engine {

COMPONENT(Widget) {
    schema.Inherit<Drawable>();
    FIELDS(size, pivot);
}

}  // namespace engine
