/*
 * Counts a label's number from one value to another with a tween. UpdateGold and UpdateHeart also
 * return how long the count takes, worked out by the same CalcDuration that drives the tween, so a
 * caller can time other things to it. The lobby's event lives in a service, apart from any one
 * component.
 */
#include "game/player/shop/cost_director.h"

#include "engine/draw/label.h"
#include "engine/motion/tween.h"

namespace frizo {
namespace {

constexpr float kSpeedMin = 20;
constexpr float kSpeedMax = 3000;
constexpr float kDurationMax = 1.2f;

struct LobbyGoldCalls : Service {
    Event<int64_t, int64_t, const CostDirector::LobbyFollowUp&> countAsked;
};

}  // namespace

COMPONENT(CostDirector) {
    FIELDS(defaultPrefix, goldText, heartText);
}

Event<int64_t, int64_t, const CostDirector::LobbyFollowUp&>& CostDirector::OnLobbyGoldCountAsked() {
    return Use<LobbyGoldCalls>().countAsked;
}

float CostDirector::CalcDuration(int64_t begin, int64_t end) {
    const auto rise = static_cast<float>(std::max<int64_t>(end - begin, 0));
    // A rise of 10 takes 10 / 20 = 0.5 seconds, one from 20 to 3000 takes 1, and 6000 would take 2
    // but is cut to 1.2. A fall counts as 0 and takes no time; the lower speed keeps the divisor
    // above zero.
    return std::min(rise / std::clamp(rise, kSpeedMin, kSpeedMax), kDurationMax);
}

void CostDirector::UpdateCost(Handle<Label> label, int64_t begin, int64_t end, std::string prefix,
                              std::function<void()> completeCallback, std::function<void()> updateCallback) {
    LogDebug("CostDirector UpdateCost() : {} {} -> {}", label->GetNode().Name(), begin, end);
    // An earlier count still running on this label would go on writing its own numbers over the
    // new ones.
    Tween::KillAll(*label);
    // The captures are copies because the tween calls this after UpdateCost has returned. The
    // prefix is a format pattern that takes the number.
    const auto write = [label, prefix](int64_t value, const std::function<void()>& then) {
        label->SetText(Format(prefix, FormatNumber(value, "N0")));
        if (then) {
            then();
        }
    };
    const auto finish = [write, end, completeCallback] { write(end, completeCallback); };
    // Here completeCallback runs before UpdateCost returns, and updateCallback is not called.
    if (begin == end) {
        finish();
        return;
    }
    const auto step = [write, begin, end, updateCallback](float share) {
        // The step is computed in double, as a float would lose digits of large amounts.
        write(begin + std::llround(static_cast<double>(end - begin) * share), updateCallback);
    };
    Tween::Value(*label, 0, 1, CalcDuration(begin, end), step).SetEase(Ease::OutSine).OnComplete(finish);
}

float CostDirector::UpdateGold(int64_t now, int64_t end) {
    UpdateCost(goldText, now, end, defaultPrefix);
    return CalcDuration(now, end);
}

float CostDirector::UpdateHeart(int64_t now, int64_t end) {
    UpdateCost(heartText, now, end, defaultPrefix);
    return CalcDuration(now, end);
}

}  // namespace frizo
