/*
 * Moves the score bar towards its target and lights a star when the bar reaches that star's place.
 * Init sets the places from the stage's star scores, so it has to run after the stage's data is
 * loaded. The timed SetGauge sets a target that Update then approaches; the other form puts the
 * bar there at once.
 */
#include "game/stage/ingame_ui/hud/gauge_controller.h"

#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/progress_bar.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/stage/board/stage_manager.h"
#include "game/stage/ingame_ui/hud/star_info.h"

namespace frizo {
namespace {

constexpr std::string_view kStarSound = "FX/78";

}  // namespace

COMPONENT(FrizoGaugeController) {
    FIELDS(bar, frizoUIStarInfo, objStarEffect, StarAni);
}

float FrizoGaugeController::ShareOf(int score) {
    // The last star's score is the full bar. With star scores of 1000, 2000 and 4000 the places
    // are 0.25, 0.5 and 1.
    return Clamp01(static_cast<float>(score) / std::max(1, Board().stageInfo.nStarGetScore.back()));
}

void FrizoGaugeController::Init() {
    for (const Handle<Node>& effect : objStarEffect) {
        effect->SetActive(false);
    }
    bIsStartOn = {};
    const auto& starScores = Board().stageInfo.nStarGetScore;
    starPlaces = {ShareOf(starScores[0]), ShareOf(starScores[1]), 1};
}

void FrizoGaugeController::SetGauge(float value, float time) {
    fAmount = std::min(value, 1.0f);
    fGaugeTime = time;
    fDeltaTime = 0;
    // Starts from what the bar shows now, so a new score during a movement bends it without a
    // jump.
    fNowAmount = bar->Value();
}

void FrizoGaugeController::SetGauge(float value) {
    bar->SetValue(value);
    fNowAmount = value;
    // The target moves too, or Update would pull the bar back to the old one.
    fAmount = value;
}

void FrizoGaugeController::Update() {
    if (bar->Value() != fAmount) {
        fDeltaTime += Time::Delta();
        // A time of 0 lands on the target at once, before the division. Landing on exactly fAmount
        // is also what ends the movement, as the test above compares for equality.
        bar->SetValue(fDeltaTime >= fGaugeTime ? fAmount : Lerp(fNowAmount, fAmount, fDeltaTime / fGaugeTime));
    }
    for (int star = 0; star < kStars; ++star) {
        // Compares the bar as shown, not the target, so a star lights when the gauge gets to it. A
        // big jump can light several in one frame.
        if (!bIsStartOn[star] && bar->Value() >= starPlaces[star]) {
            Light(star);
        }
    }
}

void FrizoGaugeController::Light(int star) {
    bIsStartOn[star] = true;
    objStarEffect[star]->SetActive(true);
    frizoUIStarInfo->StarObjects[star].StarIcon->GetNode().SetActive(true);
    StarAni[star]->Play("ScoreBar_Star_Get");
    GameSoundManager::I()->PlaySound(kStarSound);
}

}  // namespace frizo
