/*
 * Runs what a press, a click and greying out do to a control. OnPress only sets the scale to aim
 * at, and LateUpdate moves the target's scale towards it. OnClick plays the sound and then calls
 * Activate, which a Button passes to its handler and listeners. Shade greys the sprites and labels
 * or restores them, when the state changes or when a control wakes up not interactable.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/interface_sounds.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/collider.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

Color Drained(Color color) {
    // The plain mean of the channels: 0.9, 0.3 and 0 all become 0.4.
    const float level = (color.r + color.g + color.b) / 3;
    return {level, level, level, color.a};
}

}  // namespace

void Pressable::Describe(Schema<Pressable>& schema) {
    FIELDS(sound, pressedScale, target, interactable);
}

void Pressable::Validate() const {
    if (!sound.empty() && !AudioClips::Find(sound)) {
        throw std::invalid_argument("there is no sound called " + sound);
    }
}

void Pressable::Awake() {
    GetNode().GetOrAddComponent<Collider>();
    if (!interactable) {
        Shade();
    }
}

void Pressable::SetInteractable(bool enable) {
    if (std::exchange(interactable, enable) != enable) {
        Shade();
    }
}

void Pressable::Shade() {
    for (const Handle<Sprite>& sprite : Target().GetComponentsInChildren<Sprite>(Inactive::Include)) {
        sprite->grey = !interactable;
    }
    // The saved colours go back before new ones are taken, and the list is emptied, so drained
    // colours are never saved as the originals. A label that is gone is skipped.
    for (const auto& [label, outline, shadow] : std::exchange(greyedLabels, {})) {
        if (label) {
            label->outlineColor = outline;
            label->shadowColor = shadow;
        }
    }
    if (!interactable) {
        for (const Handle<Label>& label : Target().GetComponentsInChildren<Label>(Inactive::Include)) {
            greyedLabels.push_back({label, label->outlineColor, label->shadowColor});
            label->shadowColor.reset();
            label->outlineColor = Drained(label->outlineColor);
        }
    }
}

void Pressable::LateUpdate() {
    squash.Step(Target().scale);
}

void Pressable::OnDisable() {
    squash.Reset(Target().scale);
}

void Pressable::OnPress(bool pressed) {
    // A release aims at 1 even if the control was greyed out while held down.
    squash.AimAt(pressed && interactable ? pressedScale : 1);
}

void Pressable::OnClick() {
    if (!interactable) {
        return;
    }
    InterfaceSounds::Play(sound);
    Activate();
}

COMPONENT(Button) {
    schema.Inherit<Pressable>();
    FIELDS(onClick);
}

void Button::Activate() {
    onClick();
    clicked.Raise();
}

}  // namespace engine
