/*
 * Holds an on or off state, shows it by activating one set of nodes and deactivating the other,
 * and keeps a group to one choice by calling SetValue on its other members.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"

namespace engine {

COMPONENT(Toggle) {
    schema.Inherit<Pressable>();
    FIELDS(value, group, allowNone, onChange, onNodes, offNodes);
}

void Toggle::Awake() {
    Pressable::Awake();
    Show();
}

void Toggle::SetValue(bool on, Notify notify) {
    if (on == value) {
        return;
    }
    // Stored before the others are switched off, so their listeners already find this one on. They
    // are told before this one's own.
    value = on;
    Show();
    if (on && !group.empty()) {
        SwitchOthersOff(notify);
    }
    if (notify == Notify::Yes) {
        onChange(on ? "true" : "false");
        changed.Raise(on);
    }
}

void Toggle::Activate() {
    // In a group that does not allow none, a click asks for true every time, so clicking the
    // chosen toggle changes nothing.
    SetValue(!value || (!group.empty() && !allowNone));
}

void Toggle::SwitchOthersOff(Notify notify) {
    // A screen that is set up before it is shown has its group among the inactive nodes around this one.
    Handle<Node> scope = GetNode();
    // Climbs to the topmost inactive node, which holds the whole hidden screen.
    while (!scope->IsActiveInTree() && scope->Parent() && !scope->Parent()->IsActiveInTree()) {
        scope = scope->Parent();
    }
    const auto toggles = scope->IsActiveInTree() ? Scenes::WorldRoot().GetComponentsInChildren<Toggle>()
                                                 : scope->GetComponentsInChildren<Toggle>(Inactive::Include);
    for (const Handle<Toggle>& other : toggles) {
        if (other != this && other->group == group) {
            other->SetValue(false, notify);
        }
    }
}

void Toggle::Show() const {
    for (const Handle<Node>& shownWhenOn : onNodes) {
        shownWhenOn->SetActive(value);
    }
    for (const Handle<Node>& shownWhenOff : offNodes) {
        shownWhenOff->SetActive(!value);
    }
}

}  // namespace engine
