#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/action.h"

namespace engine {

class Label;
class Sprite;

// A text that the player types after tapping it. A tap elsewhere or the back key ends the typing and keeps the text.
// It brings a Collider if its node has none.
class TextField : public Component, public PointerListener {
  public:
    static void Describe(Schema<TextField>& schema);

    int limit = 0;  // In characters; 0 is none.
    // Asked about each typed character, if set.
    std::function<bool(char32_t)> validator;
    // These get the text. Changes from code raise nothing.
    Action onChange;
    Action onSubmit;
    Event<const std::string&> changed;
    Event<const std::string&> submitted;

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    bool IsFocused() const { return entry != nullptr; }
    void Focus();
    void Unfocus();

    void Awake() override;
    void Update() override;
    void OnDisable() override { Unfocus(); }
    void Validate() const override;
    void OnClick() override { Focus(); }

  private:
    void TakeTyping();
    void Show() const;
    void ShowSelection() const;

    Handle<Label> label;
    Handle<Node> placeholder;  // Shown while the field is empty and idle.
    Handle<Node> caret;        // Blinks where the next character goes, if set.
    Handle<Sprite> selection;  // Stretched behind the marked characters, if set.
    std::string text;
    std::shared_ptr<TextEntry> entry;
    double lastTyped = 0;
};

}  // namespace engine
