/*
 * Builds tweens as shared TweenState objects and hands them to the TweenRunner, which steps them
 * from then on. The factories go through Start with a `begin` function that runs when the delay is
 * over, reads the starting value and returns the setter for later steps. Sequence calls store
 * other states as parts of one state, and the option calls write single fields through With.
 * Copies of a Tween share one state, so a change through one of them shows in the others.
 */
#include "engine/motion/tween.h"

#include "engine/motion/property.h"
#include "engine/motion/tween_state.h"

namespace engine {

// The runner's list holds the state too, so the tween goes on when the caller drops the returned
// object. The owner is the target until SetOwner replaces it. A negative time counts as 0.
Tween Tween::Start(const Object& target, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween.state = std::make_shared<TweenState>();
    tween.state->target = target.GetLifetime();
    tween.state->owner = target;
    tween.state->seconds = std::max(seconds, 0.0f);
    tween.state->begin = std::move(begin);
    Use<TweenRunner>().tweens.push_back(tween.state);
    return tween;
}

// A tween is only stepped while its target exists, so it may hold plain references into it.
template <class T>
Tween Tween::Towards(Node& node, T& value, T to, float seconds) {
    // The outer function keeps a reference, and the inner one copies the value when the tween
    // starts. A move that waits behind a delay thus sets out from where the node is by then. At t
    // == 1 the goal itself is assigned, so rounding in Lerp cannot leave the value slightly off.
    return Start(node, seconds, [&value, to] {
        return [&value, from = value, to](float t) { value = t == 1 ? to : Lerp(from, to, t); };
    });
}

Tween Tween::Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Start(target, seconds, [=] { return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween Tween::Delay(const Object& target, float seconds, std::function<void()> callback) {
    // The wait is the tween's length, not its `delay` field. With no `begin` there is nothing to
    // set, and what remains is the completion.
    return Start(target, seconds, nullptr).OnComplete(std::move(callback));
}

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
    return Towards(node, node.position, to, seconds);
}

Tween Tween::MoveX(Node& node, float to, float seconds) {
    return Towards(node, node.position.x, to, seconds);
}

Tween Tween::MoveY(Node& node, float to, float seconds) {
    return Towards(node, node.position.y, to, seconds);
}

Tween Tween::MoveWorld(Node& node, Vec2 to, float seconds) {
    return Start(node, seconds, [&node, to] {
        return [&node, from = node.WorldPosition(), to](float t) { node.SetWorldPosition(Lerp(from, to, t)); };
    });
}

Tween Tween::MoveWorldAxis(Node& node, float Vec2::* axis, float to, float seconds) {
    return Start(node, seconds, [&node, axis, to] {
        return [&node, axis, from = node.WorldPosition().*axis, to](float t) {
            // Read anew on each step, and written back with one component changed, so that
            // something else can move the node along the other axis meanwhile.
            Vec2 world = node.WorldPosition();
            world.*axis = Lerp(from, to, t);
            node.SetWorldPosition(world);
        };
    });
}

Tween Tween::MoveWorldX(Node& node, float to, float seconds) {
    return MoveWorldAxis(node, &Vec2::x, to, seconds);
}

Tween Tween::MoveWorldY(Node& node, float to, float seconds) {
    return MoveWorldAxis(node, &Vec2::y, to, seconds);
}

Tween Tween::MoveAlong(Node& node, std::vector<Vec2> waypoints, float seconds, PathKind kind) {
    // Mutable, because the node's position at the start is put in front of this function's own
    // copy of the waypoints.
    return Start(node, seconds, [&node, waypoints, kind]() mutable {
        waypoints.insert(waypoints.begin(), node.position);
        return [&node, path = Path(waypoints, kind)](float t) { node.position = path.At(t); };
    });
}

Tween Tween::MoveAlongWorld(Node& node, std::vector<Vec2> waypoints, float seconds, PathKind kind) {
    return Start(node, seconds, [&node, waypoints, kind]() mutable {
        waypoints.insert(waypoints.begin(), node.WorldPosition());
        return [&node, path = Path(waypoints, kind)](float t) { node.SetWorldPosition(path.At(t)); };
    });
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
    return Towards(node, node.scale, to, seconds);
}

Tween Tween::Rotate(Node& node, float toDegrees, float seconds) {
    return Towards(node, node.rotation, toDegrees, seconds);
}

Tween Tween::Fade(Node& node, float to, float seconds) {
    return Towards(node, OpacityOf(node), to, seconds);
}

Tween Tween::Tint(Node& node, Color to, float seconds) {
    return Towards(node, ColorOf(node), to, seconds);
}

Tween Tween::Sequence(const Object& target) {
    // Its length starts at 0 and grows as parts are inserted.
    return Start(target, 0, nullptr);
}

Tween Tween::Append(const Tween& part) const {
    if (!IsRunning()) {
        return *this;
    }
    // Remembers the old end as the start of this part, for Join. In a sequence of 1 second, a part
    // of 0.5 starts at 1 and the length becomes 1.5; a Join after it also starts at 1.
    state->lastAppendedAt = state->seconds;
    return Join(part);
}

Tween Tween::Join(const Tween& part) const {
    return IsRunning() ? Insert(state->lastAppendedAt, part) : *this;
}

Tween Tween::Insert(float atSeconds, const Tween& part) const {
    if (!IsRunning() || !part.IsRunning()) {
        return *this;
    }
    // Its length is infinite, so the sequence would never reach its end.
    if (part.state->loops == kForever) {
        throw std::logic_error("An endless tween cannot be a part of a sequence");
    }
    // From now on the runner passes over this state and drops it from its list; the sequence holds
    // it and steps it.
    part.state->isPart = true;
    // Parts with the same start keep the order in which they were inserted, as the new one goes
    // behind its equals.
    const auto place = std::ranges::upper_bound(state->parts, atSeconds, {}, &TweenState::Part::at);
    state->parts.insert(place, {atSeconds, part.state});
    // The part's length is read here once, so a delay or loop count set later does not lengthen
    // the sequence. A part at 0.8 with a delay of 0.1 and two loops of 0.2 ends at 1.3, and a
    // sequence of 1 second grows to that.
    state->seconds = std::max(state->seconds, atSeconds + part.state->TotalSeconds());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (IsRunning()) {
        // A Join after this starts with the interval, not behind it.
        state->lastAppendedAt = state->seconds;
        state->seconds += seconds;
    }
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return IsRunning() ? InsertCallback(state->seconds, std::move(callback)) : *this;
}

Tween Tween::InsertCallback(float atSeconds, std::function<void()> callback) const {
    // The callback becomes a part of no length. Its target is the runner, so the part itself does
    // not depend on the life of the sequence's target.
    return IsRunning() ? Insert(atSeconds, Delay(Use<TweenRunner>(), 0, std::move(callback))) : *this;
}

template <class Member, class T>
Tween Tween::With(Member TweenState::* member, T value) const {
    if (IsRunning()) {
        (*state).*member = std::move(value);
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    return With(&TweenState::curve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const {
    return With(&TweenState::delay, seconds);
}

Tween Tween::SetLoops(int count) const {
    // A count of -5 becomes kForever, 0 becomes 1, and 3 stays 3.
    return With(&TweenState::loops, count < 0 ? kForever : std::max(count, 1));
}

Tween Tween::SetYoyo(int count) const {
    return SetLoops(count).With(&TweenState::yoyo, true);
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With(&TweenState::unscaled, unscaled);
}

Tween Tween::SetOwner(const Object& owner) const {
    return With(&TweenState::owner, Handle<const Object>(owner));
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With(&TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With(&TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(&TweenState::onComplete, std::move(callback));
}

bool Tween::IsRunning() const {
    return state && state->IsRunning();
}

void Tween::Kill() const {
    if (state) {
        // Just a mark: the runner's list stays as it is until DropEnded, so a callback can kill
        // tweens while the runner walks that list.
        state->ended = true;
    }
}

void Tween::Complete() const {
    if (!IsRunning() || state->loops == kForever) {
        Kill();
        return;
    }
    // A callback may drop this object, or ask for the completion that is under way.
    const std::shared_ptr<TweenState> held = state;
    // A callback that asks again finds the flag set and returns, instead of entering AdvanceTo a
    // second time. A tween still in its delay is started on the way, because the total time
    // includes the delay.
    if (!std::exchange(held->completing, true)) {
        held->AdvanceTo(held->TotalSeconds());
        held->completing = false;
    }
}

void Tween::KillAll(const Object& target) {
    for (const auto& tween : Use<TweenRunner>().tweens) {
        if (tween->Concerns(target.GetLifetime())) {
            tween->ended = true;
        }
    }
}

bool Tween::IsTweening(const Object& target) {
    return std::ranges::any_of(Use<TweenRunner>().tweens, [&target](const auto& tween) {
        // A part can stay in the list until the end of the frame. Its sequence answers for it
        // through Concerns, so a part of a killed sequence does not count.
        return !tween->isPart && tween->IsRunning() && tween->Concerns(target.GetLifetime());
    });
}

}  // namespace engine
