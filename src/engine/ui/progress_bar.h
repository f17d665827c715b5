#pragma once

#include "engine/scene/component.h"

namespace engine {

class Sprite;

// Shows a value from 0 to 1 with a sprite that is authored at its full length. A sliced sprite grows from its left
// end and keeps its round ends however short it is; any other is filled in the way that its `fill` says.
class ProgressBar : public Component {
  public:
    static void Describe(Schema<ProgressBar>& schema);

    float Value() const { return value; }
    // Clamped; what is not a number counts as 0.
    void SetValue(float newValue);

    void Awake() override { Show(); }
    void Validate() const override;

  private:
    void Show();

    Handle<Sprite> foreground;
    Handle<Node> thumb;  // Rides on the foreground's end, if set. A sibling of the foreground.
    float value = 1;
    // As authored. Fields, so that a copy of a bar that has been shown gets them too.
    float fullLength = 0;
    float leftEnd = 0;
};

}  // namespace engine
