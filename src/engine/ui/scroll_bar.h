#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class ScrollView;
class Widget;

// Shows where a scroll view stands: the thumb's length and place along the Widget on this node, which is the track.
// The thumb is a child with a centred pivot, hidden while everything is in view.
class ScrollBar : public Component {
  public:
    static void Describe(Schema<ScrollBar>& schema);

    void OnEnable() override { shownOffset.reset(); }
    void LateUpdate() override;
    void Validate() const override;

  private:
    Handle<ScrollView> view;
    Handle<Widget> thumb;
    float minLength = 48;
    std::optional<float> shownOffset;
};

}  // namespace engine
