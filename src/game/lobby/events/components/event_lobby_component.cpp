/*
 * Gives the event buttons their countdown, captions and glow reset, all working on the one timer,
 * label and animator that derived classes inherit. A derived class starts CountDownTo with its own
 * handlers, typically showing the time through ShowCaption, and can finish with ShowFinished or
 * HideWhenOver.
 */
#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/text_util.h"
#include "game/lobby/events/components/event_lobby_components.h"
#include "game/screens/countdown_timer.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

constexpr float kDaySeconds = 86400;
constexpr float kTwoDaysSeconds = 2 * kDaySeconds;
constexpr float kHourSeconds = 3600;
constexpr float kMinuteSeconds = 60;

}  // namespace

COMPONENT(EventLobbyComponent) {
    schema.Inherit<LobbyComponentBase>();
    FIELDS(timer, timeLabel, animator);
}

// Hides the base class's function of the same name and differs in the last case, which is padded
// to two digits. For 18243 seconds, 5 hours leave 243, which is 4 minutes and 3 seconds: 05:04:03.
// Exactly 86400 gives 24:00:00.
std::string EventLobbyComponent::TimeCaption(float remain) {
    const int days = static_cast<int>(remain / kDaySeconds);
    if (remain > kTwoDaysSeconds) {
        return Localized(OutGame, "Lobby_Badge_Timer_1", days);
    }
    if (remain > kDaySeconds) {
        return Localized(OutGame, "Lobby_Badge_Timer_2", days);
    }
    const int seconds = static_cast<int>(remain);
    const int hours = static_cast<int>(seconds / kHourSeconds);
    const int minutes = static_cast<int>(seconds % static_cast<int>(kHourSeconds) / kMinuteSeconds);
    return Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds % static_cast<int>(kMinuteSeconds));
}

void EventLobbyComponent::CountDownTo(int64_t target, std::function<void(float)> onTick,
                                      std::function<void()> onComplete) {
    // An empty onTick is swapped for the timer's own empty handler instead of being wrapped by
    // Bind. onComplete is wrapped as it comes, so callers must pass a real one.
    timer->Setup(false, target, onTick ? Bind(std::move(onTick)) : CountdownTimer::OnTick(),
                 Bind(std::move(onComplete)));
    timer->StartTimer();
}

void EventLobbyComponent::ShowCaption(float remain) const {
    // A tick at zero or below leaves the label alone, so it cannot overwrite a closing text.
    if (remain > 0) {
        timeLabel->SetText(TimeCaption(remain));
    }
}

void EventLobbyComponent::ShowFinished() const {
    timeLabel->SetText(Localized(OutGame, "Lobby_Contents_Finished"));
}

void EventLobbyComponent::ResetGlow() const {
    animator->Rebind();
    for (const Handle<Particles>& particles : GetNode().GetComponentsInChildren<Particles>()) {
        particles->GetNode().SetActive(false);
    }
}

// After the last of its times, a button goes.
void EventLobbyComponent::HideWhenOver(int64_t end) {
    // Shares the button's timer with the other countdowns, so call it once those are done.
    CountDownTo(end, {}, [this] { Hide(); });
}

}  // namespace frizo
