/*
 * Tells the schema which fields a drawable adds to Sorted's.
 */
#include "engine/draw/drawable.h"

#include "engine/scene/schema.h"

namespace engine {

COMPONENT(Drawable) {
    schema.Inherit<Sorted>();
    FIELDS(color, depth, additive);
}

}  // namespace engine
