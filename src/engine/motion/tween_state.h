#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/motion/curve.h"

namespace engine {

// What a Tween refers to: one change, or a sequence of them.
struct TweenState {
    struct Part {
        float at;
        std::shared_ptr<TweenState> state;
    };

    bool IsRunning() const { return !ended && target.IsAlive() && owner; }
    bool Concerns(Lifetime object) const;
    // With the delay and all loops; infinite for an endless one.
    float TotalSeconds() const;
    // Moves on to that time since the tween was made.
    void AdvanceTo(double time);
    // Ends it and lets go of the callbacks, which may hold the tween itself.
    void Release();

    Lifetime target;
    Handle<const Object> owner;
    double elapsed = 0;
    float seconds = 0;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool unscaled = false;
    bool started = false;
    bool ended = false;
    bool isPart = false;
    bool completing = false;
    Curve curve = Ease::OutQuad;
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::vector<Part> parts;  // In the order of their starts.
    float lastAppendedAt = 0;
    int round = 0;
    std::function<std::function<void(float)>()> begin;
    std::function<void()> onStart;
    std::function<void()> onComplete;

  private:
    void Begin();
    void ShowRound(int newRound, float time);
    void AdvanceParts(float time);
    void RewindParts();
    void Call(const std::function<void()>& callback) const;
};

// Steps the running tweens, in the order in which they were made.
class TweenRunner : public Service {
  public:
    ~TweenRunner() override;
    void Run(Phase phase) override;

    std::vector<std::shared_ptr<TweenState>> tweens;

  private:
    void DropEnded();
};

}  // namespace engine
