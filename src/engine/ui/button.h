#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/action.h"
#include "engine/ui/squash.h"

namespace engine {

class Label;

// What buttons and toggles share: they squash under the finger, make a sound, and can be greyed out. One brings a
// Collider if its node has none.
//
// SetEnabled(false) locks it without changing its look; either way it still covers what lies beneath.
class Pressable : public Component, public PointerListener {
  public:
    static void Describe(Schema<Pressable>& schema);

    std::string sound = "FX/02";  // Empty for silence.
    float pressedScale = 0.92f;
    Handle<Node> target;  // What squashes and greys out; its own node by default.

    bool IsInteractable() const { return interactable; }
    // One that is not interactable is greyed out and ignores touches.
    void SetInteractable(bool enable);

    void Awake() override;
    void Validate() const override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnClick() override;
    bool TakesClicks() const override { return interactable; }

  protected:
    virtual void Activate() = 0;

  private:
    struct LabelColors {
        Handle<Label> label;
        Color outline;
        std::optional<Color> shadow;
    };

    Node& Target() const { return target ? *target : GetNode(); }
    void Shade();

    bool interactable = true;
    Squash squash;
    std::vector<LabelColors> greyedLabels;
};

// Calls its handler, then its listeners, when it is clicked.
class Button : public Pressable {
  public:
    static void Describe(Schema<Button>& schema);

    Action onClick;
    Event<> clicked;

  protected:
    void Activate() override;
};

}  // namespace engine
