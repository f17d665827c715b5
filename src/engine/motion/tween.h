#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/motion/curve.h"
#include "engine/motion/path.h"

namespace engine {

struct TweenState;

// A change over time that code starts. It runs by itself, from the value its target has when its delay is over, and
// goes on while the target is inactive; it ends silently when the target is destroyed. The default ease is OutQuad.
//
//     Tween::Move(node, {0, 76}, 0.2f).SetEase(Ease::Linear).OnComplete([this] { Land(); });
//     co_await Tween::Scale(node, 1.2f, 0.1f).SetYoyo(2);
//     flight = Tween::Sequence(node).Append(Tween::Move(node, goal, 1)).Insert(0.8f, Tween::Scale(node, 0, 0.2f));
//
// This object only refers to the tween: copy it, keep it or drop it. An empty or ended one ignores every call.
class Tween : public Wait {
  public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
    // Calls back after that time.
    static Tween Delay(const Object& target, float seconds, std::function<void()> callback);

    // Local positions are in layout units, world positions in world units.
    static Tween Move(Node& node, Vec2 to, float seconds);
    static Tween MoveX(Node& node, float to, float seconds);
    static Tween MoveY(Node& node, float to, float seconds);
    static Tween MoveWorld(Node& node, Vec2 to, float seconds);
    static Tween MoveWorldX(Node& node, float to, float seconds);
    static Tween MoveWorldY(Node& node, float to, float seconds);
    // From where the node is through the waypoints, at an even speed before easing.
    static Tween MoveAlong(Node& node, std::vector<Vec2> waypoints, float seconds, PathKind kind);
    static Tween MoveAlongWorld(Node& node, std::vector<Vec2> waypoints, float seconds, PathKind kind);
    static Tween Scale(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2::Both(to), seconds); }
    static Tween Rotate(Node& node, float toDegrees, float seconds);
    // The opacity of the node's panel, or else of what it draws.
    static Tween Fade(Node& node, float to, float seconds);
    // The colour of what the node draws.
    static Tween Tint(Node& node, Color to, float seconds);

    // An empty timeline. Give a tween its options before adding it; it then runs only as a part of the sequence.
    static Tween Sequence(const Object& target);
    Tween Append(const Tween& part) const;
    // Starts together with the part that was appended last.
    Tween Join(const Tween& part) const;
    Tween Insert(float atSeconds, const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float atSeconds, std::function<void()> callback) const;

    // Takes an Ease too. A sequence has none of its own.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    // Plays that many times in all, or kForever.
    Tween SetLoops(int count) const;
    // The same, but every second time backwards: 2 is there and back. Not for sequences.
    Tween SetYoyo(int count) const;
    Tween SetUnscaled(bool unscaled = true) const;
    // Also ends with this object: for callbacks that use something that may not last as long as the target.
    Tween SetOwner(const Object& owner) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    // Not called for a tween that is killed. The tween no longer counts as running by then.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsRunning() const;
    bool IsOver() override { return !IsRunning(); }
    // Stops it where it is.
    void Kill() const;
    // Jumps to its end, with the callbacks on the way. An endless one is killed.
    void Complete() const;

    // These two mean the tweens with that target or owner, and the sequences that have such a part.
    static void KillAll(const Object& target);
    static bool IsTweening(const Object& target);

  private:
    using Apply = std::function<void(float progress)>;

    // `begin` reads the starting value when the tween starts, and returns what sets the value from then on.
    static Tween Start(const Object& target, float seconds, std::function<Apply()> begin);
    template <class T>
    static Tween Towards(Node& node, T& value, T to, float seconds);
    static Tween MoveWorldAxis(Node& node, float Vec2::* axis, float to, float seconds);
    template <class Member, class T>
    Tween With(Member TweenState::* member, T value) const;

    std::shared_ptr<TweenState> state;
};

}  // namespace engine
