/*
 * Sorts components by the hooks they have and calls those hooks phase by phase. Add queues a
 * component that still needs its Start and lists it for the updates it takes part in; Run then
 * empties the queue at the Start and LateUpdate phases and walks one list per update phase. The
 * component's own `started` flag carries over between calls and keeps Start from running twice.
 */
#include "engine/scene/updater.h"

#include "engine/core/guarded.h"

namespace engine {

void Updater::Add(Component& component) {
    if (!component.hooks.start) {
        component.started = true;
    } else if (!component.started) {
        newcomers.emplace_back(component);
    }
    if (component.hooks.update) {
        updates.Add(component);
    }
    if (component.hooks.lateUpdate) {
        lateUpdates.Add(component);
    }
}

void Updater::Remove(const Component& component) {
    if (component.hooks.update) {
        updates.Remove(component);
    }
    if (component.hooks.lateUpdate) {
        lateUpdates.Remove(component);
    }
}

void Updater::Run(Phase phase) {
    if (phase == Phase::Start) {
        StartNewcomers();
    } else if (phase == Phase::Update) {
        CallAll(updates, "Update", &Component::Update);
    } else if (phase == Phase::LateUpdate) {
        // What was enabled during this frame starts now, so that it is never drawn before its Start.
        StartNewcomers();
        CallAll(lateUpdates, "LateUpdate", &Component::LateUpdate);
    }
}

void Updater::StartNewcomers() {
    // By index, because a Start may enable more.
    for (size_t i = 0; i < newcomers.size(); ++i) {
        // Remove does not touch this queue, so an entry may be gone or no longer live by now. One
        // skipped for not being live keeps `started` false, and a later Add queues it again. A
        // component queued twice starts at its first entry, since the exchange sets the flag
        // before the call.
        Component* const component = newcomers[i].Get();
        if (component && component->live && !std::exchange(component->started, true)) {
            Guarded(component, "Start", [component] { component->Start(); });
        }
    }
    newcomers.clear();
}

void Updater::CallAll(LiveList<Component>& list, std::string_view what, void (Component::*hook)()) {
    list.ForEach([&](Component& component) { Guarded(&component, what, [&] { (component.*hook)(); }); });
}

}  // namespace engine
