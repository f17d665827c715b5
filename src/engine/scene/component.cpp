/*
 * Moves a component through its life: WakeOnce runs Awake, Refresh derives from the flags whether
 * it should be live, and SetLive acts on a change by telling the Updater and calling OnEnable or
 * OnDisable. Retire ends it. Routines and delayed calls are passed to the Scheduler under this
 * component.
 */
#include "engine/scene/component.h"

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/updater.h"

namespace engine {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!node->IsActiveInTree()) {
        LogFailure("A routine cannot start on the inactive {}", Description());
        return RoutineId::None;
    }
    // Set before the start, because the routine runs at once up to its first wait and may call
    // StopAllRoutines, which does nothing while the flag is clear.
    hasRoutines = true;
    return Use<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Use<Scheduler>().Stop(id);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) {
        Use<Scheduler>().StopAllOf(*this);
    }
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return Use<Scheduler>().IsRunning(id);
}

void Component::Invoke(float seconds, std::function<void()> callback, std::string name) {
    Use<Scheduler>().CallAfter(*this, seconds, std::move(callback), std::move(name));
}

void Component::CancelInvoke(std::string_view name) {
    Use<Scheduler>().CancelCalls(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
    return Use<Scheduler>().HasCall(*this, name);
}

std::string Component::Description() const {
    return Object::Description() + " at " + node->Path();
}

void Component::WakeOnce() {
    if (!awake && node->IsActiveInTree()) {
        // Set first, so that an Awake which leads back here does not run twice.
        awake = true;
        Guarded(this, "Awake", [this] { Awake(); });
    }
}

void Component::Refresh() {
    // `awake` counts too: a SetEnabled(true) from another component's Awake cannot bring OnEnable
    // before this one's own Awake.
    SetLive(enabled && awake && node->IsActiveInTree());
}

void Component::SetLive(bool nowLive) {
    if (nowLive == live) {
        return;
    }
    // Changed before the callbacks, so that an OnEnable which calls SetEnabled(false) gets its
    // OnDisable inside that call.
    live = nowLive;
    if (live) {
        Use<Updater>().Add(*this);
        Guarded(this, "OnEnable", [this] { OnEnable(); });
    } else {
        Use<Updater>().Remove(*this);
        Guarded(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::Retire() {
    StopAllRoutines();
    // A component that never woke has nothing to let go of, so it gets no OnDestroy.
    if (awake) {
        Guarded(this, "OnDestroy", [this] { OnDestroy(); });
    }
}

}  // namespace engine
