/*
 * Answers with the component's own layer or order, and walks the panels from its node up only
 * where that is absent.
 */
#include "engine/draw/sorted.h"

#include "engine/draw/placement.h"
#include "engine/scene/schema.h"

namespace engine {

void Sorted::Describe(Schema<Sorted>& schema) {
    FIELDS(layer, order, masked);
}

const std::string& Sorted::LayerName() const {
    return (layer ? *layer : InheritedAt(GetNode()).layer).Name();
}

int Sorted::Order() const {
    return order ? *order : InheritedAt(GetNode()).order;
}

}  // namespace engine
