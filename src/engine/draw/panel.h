#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/draw/sorted.h"

namespace engine {

// Sorts, fades and clips everything on its node and below it, while it is enabled.
class Panel : public Sorted {
  public:
    static void Describe(Schema<Panel>& schema);

    Panel() { drawRole = DrawRole::Panel; }

    float alpha = 1;
    // The size of the rectangle outside which nothing shows. It stays upright when the node turns.
    std::optional<Vec2> clip;
    Vec2 clipCentre;

    // In the node's own space.
    std::optional<Rect> ClipRect() const {
        return clip ? std::optional(Rect::Around(clipCentre, *clip)) : std::nullopt;
    }
};

}  // namespace engine
