#pragma once

#include "engine/core/event.h"
#include "engine/motion/curve.h"

namespace engine {

// Base of the tweens that a template puts on a node. One plays while it is enabled, and disables itself at its end.
class WidgetTween : public Component {
  public:
    NESTED_ENUM_CLASS(Style, Once, Loop, PingPong);

    static void Describe(Schema<WidgetTween>& schema);

    float duration = 1;
    float delay = 0;
    Curve curve;
    Style style = Style::Once;
    bool unscaled = true;
    // Both are called at either end, once the tween has disabled itself.
    Action onFinished;
    Event<> finished;

    // Adds a T to the node or reuses the one it has, and starts it afresh. The caller then sets `from` and `to`.
    template <class T>
    static T& Begin(Node& node, float seconds, float delaySeconds = 0) {
        T& tween = node.GetOrAddComponent<T>();
        tween.Restart(seconds, delaySeconds);
        return tween;
    }

    // These go on from where the tween stands.
    void Play(bool forwards);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Shows the start, which for a tween that runs backwards is its `to`. Does not enable it.
    void ResetToBeginning();
    // Shows that point of the way, from 0 to 1, before the curve is applied.
    void Sample(float atFactor, bool isFinished);
    float Factor() const { return factor; }

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    // Late, so that a tween which a routine has just started shows in the same frame.
    void LateUpdate() override;

  protected:
    virtual void OnUpdate(float eased, bool isFinished) = 0;

  private:
    void Restart(float seconds, float delaySeconds);
    void Finish();

    float factor = 0;
    float waited = 0;
    bool forward = true;
};

// A widget tween between two values of one property.
template <class T>
class ValueTween : public WidgetTween {
  public:
    T from;
    T to;

    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

  protected:
    explicit ValueTween(T neutral) : from(neutral), to(neutral) {}

    virtual T& Value() = 0;
    void OnUpdate(float eased, bool /*isFinished*/) override { Value() = Lerp(from, to, eased); }
};

class TweenPosition : public ValueTween<Vec2> {
  public:
    static void Describe(Schema<TweenPosition>& schema);
    TweenPosition() : ValueTween({}) {}
    Vec2& Value() override { return GetNode().position; }
};

class TweenScale : public ValueTween<Vec2> {
  public:
    static void Describe(Schema<TweenScale>& schema);
    TweenScale() : ValueTween({1, 1}) {}
    Vec2& Value() override { return GetNode().scale; }
};

class TweenRotation : public ValueTween<float> {
  public:
    static void Describe(Schema<TweenRotation>& schema);
    TweenRotation() : ValueTween(0) {}
    float& Value() override { return GetNode().rotation; }
};

// The opacity of the node's panel, or else of what it draws.
class TweenAlpha : public ValueTween<float> {
  public:
    static void Describe(Schema<TweenAlpha>& schema);
    TweenAlpha() : ValueTween(1) {}
    float& Value() override;
};

class TweenColor : public ValueTween<Color> {
  public:
    static void Describe(Schema<TweenColor>& schema);
    TweenColor() : ValueTween({}) {}
    Color& Value() override;
};

}  // namespace engine
