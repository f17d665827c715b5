/*
 * Runs coroutines and delayed calls for owner objects, polling both from Run in the phases meant
 * for them. A routine runs at once up to its first wait, and is then resumed in the phase its wait
 * names once that wait is over. Stopping or cancelling only marks an entry or empties it; the
 * lists are pruned at the end of a polling pass. That keeps indexes valid while game code, called
 * from inside a pass, starts and stops further work.
 */
#include "engine/core/scheduler.h"

#include "engine/core/guarded.h"
#include "engine/core/time.h"

namespace engine {

RoutineId Scheduler::Start(const Object& owner, Routine routine) {
    // Each entry has its own allocation, because the promise keeps a pointer to its suspension and
    // the list may grow while the routine runs.
    Running& running = *routines.emplace_back(std::make_unique<Running>(RoutineId{++lastId}, &owner));
    running.suspension.innermost = routine.frame;
    routine.frame.promise().suspension = &running.suspension;
    running.routine.emplace(std::move(routine));
    Resume(running);
    return running.id;
}

void Scheduler::Stop(RoutineId id) {
    const auto found = std::ranges::find(routines, id, [](const auto& running) { return running->id; });
    if (found != routines.end()) {
        End(**found);
    }
}

void Scheduler::StopAllOf(const Object& owner) {
    // By index, because what a routine releases as it ends may start another.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->owner == &owner) {
            End(*routines[i]);
        }
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::ranges::any_of(routines, [id](const auto& running) { return running->id == id && !running->stopped; });
}

void Scheduler::Resume(Running& running) {
    // While this is set, End only marks the entry: destroying a coroutine frame that is still
    // running would be undefined. The check at the bottom then completes a stop that came from
    // within.
    running.executing = true;
    running.suspension.innermost.resume();
    running.executing = false;
    running.suspendedInFrame = Time::Frame();
    const bool done = running.routine->frame.done();
    if (done) {
        Guarded(running.owner.Get(), "a routine", [&] { running.routine->await_resume(); });
    }
    if (done || running.stopped) {
        End(running);
    }
}

void Scheduler::End(Running& running) {
    running.stopped = true;
    // A second End on the same entry finds no routine and does nothing, so stopping twice is
    // harmless.
    if (!running.executing && running.routine) {
        // Taken out first: the destructors that run now may come back here.
        const Routine ended = std::move(*running.routine);
        running.routine.reset();
    }
}

bool Scheduler::IsDue(Running& running, Phase phase) {
    if (running.stopped || running.suspension.wait->ResumesIn() != phase) {
        return false;
    }
    // A routine that reached its wait earlier in this frame, say in Phase::Update, is not resumed
    // before the next frame. Phase::EndOfFrame has no such rule and may resume it in the same
    // frame.
    if (phase == Phase::Routines && running.suspendedInFrame == Time::Frame()) {
        return false;
    }
    // The wait lives in the routine, which must last through this call even if the wait's condition stops it.
    running.executing = true;
    // Stays empty unless IsOver returns an answer, and a wait without an answer ends its routine.
    std::optional<bool> over;
    Guarded(running.owner.Get(), "a routine's wait", [&] { over = running.suspension.wait->IsOver(); });
    running.executing = false;
    if (running.stopped || !over.has_value()) {
        End(running);
        return false;
    }
    return *over;
}

void Scheduler::ResumeRoutines(Phase phase) {
    // The count is taken once, so routines started during this pass are first polled in a later
    // one.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        Running& running = *routines[i];
        if (!running.owner) {
            End(running);
        } else if (IsDue(running, phase)) {
            Resume(running);
        }
    }
    std::erase_if(routines, [](const auto& running) { return !running->routine; });
}

// An entry already made or cancelled has an empty owner and so matches no one, even under an empty
// name.
bool Scheduler::DelayedCall::Matches(const Object& someOwner, std::string_view someName) const {
    return owner == &someOwner && (someName.empty() || name == someName);
}

void Scheduler::CallAfter(const Object& owner, float seconds, std::function<void()> callback, std::string name) {
    // Asked for 0.5 s at 2.0, the call is due at 2.4999, so rounding in the summed steps cannot
    // cost it a frame. The frame number holds back a call with no delay until the next frame.
    calls.push_back(
        {&owner, Time::Now() + seconds - Time::kTolerance, Time::Frame(), std::move(callback), std::move(name)});
}

void Scheduler::CancelCalls(const Object& owner, std::string_view name) {
    for (DelayedCall& call : calls) {
        if (call.Matches(owner, name)) {
            // The entry stays in place, since this may be called from a callback while
            // MakeDueCalls is walking the list.
            call.owner = nullptr;
        }
    }
}

bool Scheduler::HasCall(const Object& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.Matches(owner, name); });
}

void Scheduler::MakeDueCalls() {
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        if (calls[i].owner && calls[i].due <= Time::Now() && calls[i].frame != Time::Frame()) {
            // Owner and callback leave the entry before the call: HasCall no longer reports it,
            // and the callback may add calls that reallocate the list beneath it.
            const Handle<const Object> owner = std::exchange(calls[i].owner, nullptr);
            const std::function<void()> callback = std::move(calls[i].callback);
            Guarded(owner.Get(), "a delayed call", callback);
        }
    }
    // Taken out first: what a cancelled call releases may ask for another.
    for (DelayedCall& call : std::exchange(calls, {})) {
        if (call.owner) {
            calls.push_back(std::move(call));
        }
    }
}

void Scheduler::Run(Phase phase) {
    if (phase == Phase::DelayedCalls) {
        MakeDueCalls();
    } else if (phase == Phase::Routines || phase == Phase::EndOfFrame) {
        ResumeRoutines(phase);
    }
}

}  // namespace engine
