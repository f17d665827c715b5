/*
 * Steps tweens through time. The runner adds the frame's time to each running tween that is not a
 * part, and AdvanceTo turns the sum into a start, a round to show and an end. ShowRound sets the
 * eased value and passes the time on to the parts, which go through AdvanceTo themselves, so
 * sequences can be nested. Callbacks may end a tween at many points on this path, hence the
 * repeated IsRunning checks.
 */
#include "engine/motion/tween_state.h"

#include <limits>

#include "engine/core/guarded.h"
#include "engine/core/time.h"

namespace engine {

bool TweenState::Concerns(Lifetime object) const {
    const auto partConcerns = [object](const Part& part) { return part.state->Concerns(object); };
    return target == object || owner.GetLifetime() == object || std::ranges::any_of(parts, partConcerns);
}

float TweenState::TotalSeconds() const {
    // A delay of 0.5 and three loops of 2 seconds make 6.5. Infinity keeps an endless tween from
    // ever being over.
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + seconds * static_cast<float>(loops);
}

void TweenState::AdvanceTo(double time) {
    // The time is negative for a part whose place in the sequence has not been reached. The
    // tolerance accepts sums of frame times that fall just short.
    if (time + Time::kTolerance < delay) {
        return;
    }
    if (!started) {
        Begin();
    }
    const bool over = time + Time::kTolerance >= TotalSeconds();
    if (over || seconds <= 0) {
        // However far the frame overshoots, the last round is shown at its full length. The lower
        // bound of 0 is for an endless tween of no length, whose `loops` is -1.
        ShowRound(std::max(loops - 1, 0), seconds);
    } else {
        const double own = std::max(time - delay, 0.0);
        // With rounds of 2 seconds, 5 seconds after the delay is round 2, 1 second in.
        const int newRound = static_cast<int>(own / seconds);
        ShowRound(newRound, static_cast<float>(own - newRound * static_cast<double>(seconds)));
    }
    if (onUpdate && IsRunning()) {
        Call(onUpdate);
    }
    if (over && IsRunning()) {
        ended = true;
        Call(onComplete);
    }
}

void TweenState::Begin() {
    started = true;
    // Called before `begin` reads the starting value, so the callback can still set that value, or
    // kill the tween.
    Call(onStart);
    if (begin && IsRunning()) {
        apply = begin();
    }
}

void TweenState::ShowRound(int newRound, float time) {
    if (apply && IsRunning()) {
        const float progress = seconds > 0 ? time / seconds : 1;
        // Odd rounds run backwards: a progress of 0.25 in round 1 is evaluated at 0.75.
        apply(curve.Evaluate(yoyo && newRound % 2 == 1 ? 1 - progress : progress));
    }
    if (parts.empty()) {
        return;
    }
    // Rounds that a long frame jumps over are played to their ends first, so their parts still
    // reach their last values and call back.
    for (; round < newRound; ++round) {
        AdvanceParts(seconds);
        RewindParts();
    }
    AdvanceParts(time);
}

// By index, because a part's callback may add another part or kill the sequence.
void TweenState::AdvanceParts(float time) {
    for (size_t i = 0; i < parts.size() && IsRunning(); ++i) {
        if (parts[i].state->IsRunning()) {
            parts[i].state->AdvanceTo(time - parts[i].at);
        }
    }
}

void TweenState::RewindParts() {
    for (const Part& part : parts) {
        // `started` stays set: in later rounds a part reuses the starting value of its first
        // round, and does not call onStart again.
        part.state->ended = false;
        part.state->round = 0;
        part.state->RewindParts();
    }
}

// A copy is called, because the callback may replace itself.
void TweenState::Call(const std::function<void()>& callback) const {
    if (callback) {
        Guarded(owner.Get(), "a tween's callback", std::function(callback));
    }
}

void TweenState::Release() {
    for (const Part& part : parts) {
        part.state->Release();
    }
    *this = {};
    // The assignment has just reset this to false.
    ended = true;
}

TweenRunner::~TweenRunner() {
    // The member is emptied first, so whatever the released callbacks let go of does not meet the
    // list being walked.
    for (const auto& tween : std::exchange(tweens, {})) {
        tween->Release();
    }
}

void TweenRunner::Run(Phase phase) {
    if (phase != Phase::Tweens) {
        return;
    }
    const float delta = Time::Delta();
    // Tweens that callbacks make meanwhile wait for the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // New tweens may make the vector move its pointers, but the state itself stays where it
        // is.
        TweenState& tween = *tweens[i];
        if (tween.isPart || !tween.IsRunning()) {
            continue;
        }
        tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : delta;
        try {
            tween.AdvanceTo(tween.elapsed);
        } catch (const std::exception& error) {
            // Ended, so that it does not throw again in the next frame. The other tweens still get
            // their step.
            tween.ended = true;
            ReportEscaped(error, tween.owner.Get(), "a tween");
        }
    }
    DropEnded();
}

// Released only once the list is in order again: what their callbacks let go of may make a tween.
void TweenRunner::DropEnded() {
    std::vector<std::shared_ptr<TweenState>> ended;
    std::erase_if(tweens, [&ended](const std::shared_ptr<TweenState>& tween) {
        if (!tween->isPart && !tween->IsRunning()) {
            ended.push_back(tween);
        }
        // Parts leave the list without being released, since their sequence still needs them.
        return tween->isPart || !tween->IsRunning();
    });
    for (const auto& tween : ended) {
        tween->Release();
    }
}

}  // namespace engine
