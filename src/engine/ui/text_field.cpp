/*
 * Mirrors a keyboard entry into a label while the player types. Focus opens the entry, and having
 * one is what being focused means; Update takes over its text, drops it when typing ends or a tap
 * lands elsewhere, and reports a submission last. Show redraws everything from `text` and the
 * entry, so it follows each change of either.
 */
#include "engine/ui/text_field.h"

#include "engine/core/time.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

COMPONENT(TextField) {
    FIELDS(label, placeholder, caret, selection, text, limit, onChange, onSubmit);
}

void TextField::Validate() const {
    if (!label) {
        throw std::invalid_argument("it needs a label");
    }
}

void TextField::Awake() {
    GetNode().GetOrAddComponent<Collider>();
    label->markup = false;
    Show();
}

void TextField::SetText(std::string newText) {
    text = std::move(newText);
    if (entry) {
        // Without this the next TakeTyping would take the old text back and report it as typed.
        entry->text = text;
    }
    Show();
}

void TextField::Focus() {
    if (!entry) {
        entry = Keyboard::Open(text, limit);
        entry->accepts = validator;
        lastTyped = Time::UnscaledNow();
    }
}

void TextField::Unfocus() {
    entry.reset();
    Show();
}

void TextField::Update() {
    if (!entry) {
        return;
    }
    // Read first, because a listener that TakeTyping calls may unfocus the field and leave no
    // entry.
    const KeyboardStatus status = entry->status;
    TakeTyping();
    const bool tappedElsewhere =
        Input::PointerDown() && !GetNode().GetComponent<Collider>()->Contains(Input::PointerWorld());
    if (status != KeyboardStatus::Visible || tappedElsewhere) {
        entry.reset();
    }
    Show();
    if (status == KeyboardStatus::Done) {
        // A copy, so that both calls get the same text even if the first one clears the field. The
        // entry is already gone, so a listener may also focus again.
        const std::string entered = text;
        onSubmit(entered);
        submitted.Raise(entered);
    }
}

void TextField::TakeTyping() {
    if (entry->text != text) {
        text = entry->text;
        lastTyped = Time::UnscaledNow();
        onChange(text);
        changed.Raise(text);
    }
}

void TextField::Show() const {
    label->SetText(text);
    if (placeholder) {
        placeholder->SetActive(text.empty() && !entry);
    }
    if (caret) {
        // Counted from the last change, so the caret stays lit during typing: on at 0.3 seconds,
        // off at 0.7, on again at 1.2.
        caret->SetActive(entry && std::fmod(Time::UnscaledNow() - lastTyped, kBlinkSeconds) < kBlinkSeconds / 2);
        if (entry) {
            caret->SetWorldPosition(label->GetNode().ToWorld(label->PointAfter(entry->caret)));
        }
    }
    ShowSelection();
}

void TextField::ShowSelection() const {
    if (!selection) {
        return;
    }
    const bool marked = entry && entry->SelectionEnd() > entry->SelectionStart();
    selection->GetNode().SetActive(marked);
    if (!marked) {
        return;
    }
    const Node& labelNode = label->GetNode();
    const Vec2 from = labelNode.ToWorld(label->PointAfter(entry->SelectionStart()));
    const Vec2 to = labelNode.ToWorld(label->PointAfter(entry->SelectionEnd()));
    Node& node = selection->GetNode();
    node.SetWorldPosition((from + to) * 0.5f);
    const float height = selection->size ? selection->size->y : label->PrintedFontSize();
    // Both ends are taken into the sprite's own space, so its scale does not distort the width.
    // The height is kept once there is one.
    selection->size = Vec2{std::abs(node.ToLocal(to).x - node.ToLocal(from).x), height};
}

}  // namespace engine
