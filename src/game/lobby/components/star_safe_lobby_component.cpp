#include "game/lobby/components/star_safe_lobby_component.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "game/foundation/localization/text_util.h"
#include "game/player/user_info.h"
#include "game/screens/countdown_timer.h"

namespace frizo {
namespace {

bool IsOffered() {
    return Player().starsafeInfo.IsAvailable();
}

}  // namespace

COMPONENT(StarSafeLobbyComponent) {
    schema.Inherit<LobbyComponentBase>();
    FIELDS(timer, timeLabel, animator);
}

// Before it is full the button shows only its gauge, as the lobby set it.
void StarSafeLobbyComponent::OnActive() {
    const FrizoStarSafeInfo& safe = Player().starsafeInfo;
    if (Player().StageInfo.nLastStageID < Player().constValue.UnlockedStarSafe) {
        Hide();
        return;
    }
    const bool isFull = safe.state == StarSafeState::Full && safe.IsAvailable();
    // The time to open it runs only once it is full; before that the gauge says all.
    if (const Handle<Node> caption = timeLabel->GetNode().Parent()) {
        caption->SetActive(isFull);
    }
    if (!isFull) {
        return;
    }
    animator->Play("Lobby_Btn_StarSafe_reward", kLayer);
    timer->Setup(false, safe.GetTargetTime(), Bind([this](float remain) { UpdateTimer(remain); }));
    timer->StartTimer();
    StopRoutine(refresh);
    refresh = StartRoutine(RefreshTimer());
}

void StarSafeLobbyComponent::UpdateTimer(float remain) {
    if (!IsOffered()) {
        Hide();
    } else if (remain > 0) {
        timeLabel->SetText(Clock(remain));
    }
}

Routine StarSafeLobbyComponent::RefreshTimer() {
    co_await While(IsOffered);
    Hide();
}

}  // namespace frizo
