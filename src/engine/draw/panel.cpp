/*
 * Tells the schema which fields a panel adds to Sorted's.
 */
#include "engine/draw/panel.h"

#include "engine/scene/schema.h"

namespace engine {

COMPONENT(Panel) {
    schema.Inherit<Sorted>();
    FIELDS(alpha, clip, clipCentre);
}

}  // namespace engine
