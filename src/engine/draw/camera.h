#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// While it is live, the screen shows the world around its node in place of the usual view.
class Camera : public Component {
  public:
    static void Describe(Schema<Camera>& schema);

    float orthographicSize = 1;   // Half the height of the view, in world units.
    std::optional<float> aspect;  // Width over height. Any other than the screen's stretches the picture.

    Rect View() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
