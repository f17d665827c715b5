/*
 * Plays component tweens by moving `factor`, the uneased position from 0 to 1, in LateUpdate.
 * Sample puts it through the curve and hands the result to OnUpdate, which in a ValueTween writes
 * the property. The enabled state is the play state: Play enables the component, and Finish
 * disables it before it tells the listeners.
 */
#include "engine/motion/widget_tween.h"

#include "engine/core/time.h"
#include "engine/motion/property.h"
#include "engine/scene/schema.h"

namespace engine {

COMPONENT(WidgetTween) {
    FIELDS(duration, delay, curve, unscaled, onFinished);
    // Markup keeps the attribute `style` for named styles; those of shared/tweens.xml set this field.
    schema.Field<&WidgetTween::style>("playback");
}

// A reused component may carry other settings, so these are overwritten. `unscaled` and the
// listeners stay as they were.
void WidgetTween::Restart(float seconds, float delaySeconds) {
    duration = seconds;
    delay = delaySeconds;
    curve = Ease::Linear;
    style = Style::Once;
    factor = 0;
    waited = 0;
    PlayForward();
}

void WidgetTween::Play(bool forwards) {
    forward = forwards;
    SetEnabled(true);
}

void WidgetTween::ResetToBeginning() {
    factor = forward ? 0 : 1;
    waited = 0;
    Sample(factor, false);
}

void WidgetTween::Sample(float atFactor, bool isFinished) {
    OnUpdate(curve.Evaluate(Clamp01(atFactor)), isFinished);
}

void WidgetTween::LateUpdate() {
    const float seconds = unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (waited + Time::kTolerance < delay) {
        waited += seconds;
        // Holds the current value during the delay, even if something else writes the property.
        Sample(factor, false);
        return;
    }
    // Without a duration the whole way is one step.
    const float step = duration > 0 ? seconds / duration : 1;
    factor += forward ? step : -step;
    const bool atEnd = (forward ? 1 - factor : factor) < Time::kTolerance;
    if (atEnd && style == Style::Once) {
        Finish();
        return;
    }
    if (atEnd && style == Style::Loop) {
        // The overshoot carries over into the next round: 1.1 becomes 0.1, or backwards -0.1
        // becomes 0.9.
        factor = Clamp01(forward ? factor - 1 : factor + 1);
    } else if (atEnd) {
        // Reflected at the end that was passed, so 1.1 becomes 0.9 and -0.1 becomes 0.1, and then
        // the direction turns.
        factor = Clamp01(forward ? 2 - factor : -factor);
        forward = !forward;
    }
    Sample(factor, false);
}

void WidgetTween::Finish() {
    factor = forward ? 1 : 0;
    // The next Play waits for the delay again.
    waited = 0;
    Sample(factor, true);
    // Comes before the callbacks, so that a listener which calls Play leaves the tween enabled.
    SetEnabled(false);
    onFinished();
    finished.Raise();
}

COMPONENT(TweenPosition) {
    schema.Inherit<WidgetTween>();
    FIELDS(from, to);
}

COMPONENT(TweenScale) {
    schema.Inherit<WidgetTween>();
    FIELDS(from, to);
}

COMPONENT(TweenRotation) {
    schema.Inherit<WidgetTween>();
    FIELDS(from, to);
}

COMPONENT(TweenAlpha) {
    schema.Inherit<WidgetTween>();
    FIELDS(from, to);
}

COMPONENT(TweenColor) {
    schema.Inherit<WidgetTween>();
    FIELDS(from, to);
}

float& TweenAlpha::Value() {
    return OpacityOf(GetNode());
}

Color& TweenColor::Value() {
    return ColorOf(GetNode());
}

}  // namespace engine
