/*
 * Turns server time into local times, remaining spans and display texts, and runs the two tweens.
 * The time readings start from ServerSyncTimeManager, except for the float overload of
 * GetRemainTimeSpan, which uses the engine's unscaled clock. Both tweens hand a setter to Animate,
 * which drives it frame by frame and calls onEnd after the last value is shown.
 */
#include "game/server/time_util.h"

#include "engine/draw/widget.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

constexpr std::string_view kDatePattern = "MM/dd/yyyy";

// Shows the eased progress, from 0 to 1, once a frame.
Routine Animate(double (*clock)(), float duration, FrizoUtil::Curve curve, std::function<void(float)> show,
                std::function<void()> onEnd) {
    const double start = clock();
    for (;;) {
        // After 3 of 4 seconds this is 0.75. A duration of zero or less counts as finished, which
        // avoids the division and shows the end state at once.
        const float progress = duration > 0 ? static_cast<float>(clock() - start) / duration : 1;
        // The clamp comes after the curve, so a curve that overshoots 1 is cut off there.
        show(std::clamp(curve ? curve(progress) : progress, 0.0f, 1.0f));
        // Tests the time and not the curve's result, so a curve that reaches 1 early does not end
        // the tween.
        if (progress >= 1) {
            break;
        }
        co_await NextFrame();
    }
    if (onEnd) {
        onEnd();
    }
}

}  // namespace

DateTime FrizoUtil::CurrentLocalUtcTime() {
    return ServerSyncTimeManager::GetSyncTime().ToLocalTime();
}

DateTime FrizoUtil::GetUtcTime(int seconds) {
    return CurrentLocalUtcTime().AddSeconds(seconds);
}

TimeSpan FrizoUtil::GetRemainTimeSpan(float end) {
    // The cast drops the fraction: 2.9 seconds left gives 2. A past end gives zero or a negative
    // span.
    return std::chrono::seconds(static_cast<int64_t>(end - Time::UnscaledNow()));
}

TimeSpan FrizoUtil::GetRemainTimeSpan(DateTime end) {
    // Both sides must be local time. A UTC end would be wrong by the device's offset from UTC.
    return end - CurrentLocalUtcTime();
}

FrizoUtil::DateHour FrizoUtil::GetDateHourString(bool toLocal, DateTime time) {
    const DateTime shown = toLocal ? time.ToLocalTime() : time;
    return {shown.ToString(kDatePattern), shown.ToString("hh")};
}

FrizoUtil::DateHour FrizoUtil::GetDateHourString(bool toLocal, int hour) {
    return GetDateHourString(toLocal, ServerSyncTimeManager::GetSyncTime().AddHours(hour));
}

FrizoUtil::DateHour FrizoUtil::GetDateHourString(bool toLocal, std::string_view day, int hour) {
    const std::optional<DateTime> midnight = DateTime::Parse(day, kDatePattern);
    return midnight ? GetDateHourString(toLocal, midnight->AddHours(hour)) : DateHour();
}

Routine FrizoUtil::Co_StartChangeAlpha(Handle<Widget> widget, float from, float to, float duration, Curve curve,
                                       std::function<void()> onEnd) {
    // Captures by value, because the routine goes on using it after this function has returned.
    const auto show = [=](float share) { widget->SetAlpha(std::lerp(from, to, share)); };
    return Animate(Time::Now, duration, std::move(curve), show, std::move(onEnd));
}

Routine FrizoUtil::Co_StartChangeWorldPos(Handle<Node> node, Vec2 from, Vec2 to, float duration, Curve curve,
                                          bool realTime, std::function<void()> onEnd) {
    const auto show = [=](float share) { node->SetWorldPosition(Lerp(from, to, share)); };
    // Unscaled time keeps the movement independent of the game's time scale.
    return Animate(realTime ? Time::UnscaledNow : Time::Now, duration, std::move(curve), show, std::move(onEnd));
}

}  // namespace frizo
