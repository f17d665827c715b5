/*
 * Links an awaited routine to its caller, passes its exception back, and times the waits.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace engine {

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    frame.promise().caller = caller;
    // Shared down the chain, so a wait at any depth is recorded in the same Suspension.
    frame.promise().suspension = caller.promise().suspension;
    // Returning the frame resumes it immediately.
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) {
        std::rethrow_exception(frame.promise().error);
    }
}

Seconds::Seconds(float seconds) : end(Time::Now() + seconds - Time::kTolerance) {}

bool Seconds::IsOver() {
    return Time::Now() >= end;
}

RealSeconds::RealSeconds(float seconds) : end(Time::UnscaledNow() + seconds - Time::kTolerance) {}

bool RealSeconds::IsOver() {
    return Time::UnscaledNow() >= end;
}

}  // namespace engine
