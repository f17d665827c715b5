/*
 * Runs two timed HUD effects by adding up frame time: a pulse on the turn label with its warning
 * sprite, and a bonus picture that drifts up and then hides itself. Each start method resets its
 * clock, and Update derives the look from the elapsed time and the stored start values.
 */
#include "game/stage/ingame_ui/hud/turn_info.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "game/foundation/sprites/sprite_switch.h"

namespace frizo {
namespace {

constexpr float kPulseSeconds = 0.4f;
constexpr float kPulseScale = 2;
constexpr Color kPulseColor{1, 0, 0, 1};
constexpr float kRiseSeconds = 1;
constexpr Vec2 kRiseSpeed{0, 0.07f};  // World units a second.

}  // namespace

COMPONENT(FrizoUITurnInfo) {
    FIELDS(turnLabel, warningEffect);
}

void FrizoUITurnInfo::Awake() {
    _turnLabelColor = turnLabel->color;
}

void FrizoUITurnInfo::FiveTurnBelowEffect() {
    bEnableEffect = true;
    fEffectTime = 0;
    warningEffect->GetNode().SetActive(true);
    warningEffect->SetAlpha(0);
}

void FrizoUITurnInfo::Update() {
    if (!bEnableEffect) {
        return;
    }
    fEffectTime += Time::Delta();
    // A triangle from 0 to 1 and back: 0.1 s gives 0.5 and so scale 1.5, 0.2 s gives 1, and 0.4 s
    // gives 0. The clamp makes a late last frame end on scale 1 and the stored colour.
    const float swell = Clamp01(1 - std::abs(2 * fEffectTime / kPulseSeconds - 1));
    turnLabel->GetNode().scale = Vec2::Both(Lerp(1, kPulseScale, swell));
    turnLabel->color = Lerp(_turnLabelColor, kPulseColor, swell);
    warningEffect->SetAlpha(swell);
    bEnableEffect = fEffectTime < kPulseSeconds;
    warningEffect->GetNode().SetActive(bEnableEffect);
}

COMPONENT(FrizoUIAddTurnText) {
    FIELDS(bonusSprite);
}

void FrizoUIAddTurnText::Init(int bonusTurn) {
    GetNode().SetActive(true);
    vStartPos = GetNode().WorldPosition();
    nActiveTime = 0;
    bonusSprite->GetNode().GetComponent<Sprite>()->color = {1, 1, 1, 1};
    bonusSprite->SetSprite(bonusTurn);
}

void FrizoUIAddTurnText::Update() {
    nActiveTime += Time::Delta();
    if (nActiveTime >= kRiseSeconds) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetWorldPosition(vStartPos + kRiseSpeed * nActiveTime);
    // Alpha is 0.75 at 0.5 s and nears 0 at 1 s. With another kRiseSeconds the time would have to
    // be divided by it to end there.
    bonusSprite->GetNode().GetComponent<Sprite>()->SetAlpha(1 - nActiveTime * nActiveTime);
}

COMPONENT(FrizoUITimer) {
    FIELDS(timerText);
}

}  // namespace frizo
