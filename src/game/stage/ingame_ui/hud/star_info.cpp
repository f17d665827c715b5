/*
 * Turns the user's score into a star grade, a score text and a target for the gauge. Init places
 * the star nodes along the bar and then clears icons, gauge and grade through Reset.
 * UpdateAddScore has to be called after the score changes, as nothing here polls it.
 */
#include "game/stage/ingame_ui/hud/star_info.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/stage/board/stage_manager.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/hud/gauge_controller.h"

namespace frizo {
namespace {

constexpr float kBarLength = 401;
constexpr float kFillSeconds = 1;

}  // namespace

void FrizoUIStarInfo::StarObject::Describe(Schema<StarObject>& schema) {
    FIELDS(tr, StarIcon, trEmpty);
}

COMPONENT(FrizoUIStarInfo) {
    FIELDS(StarObjects, StarGauge, uiTempScore);
}

void FrizoUIStarInfo::Start() {
    uiTempScore->GetNode().SetActive(false);
    Reset();
}

void FrizoUIStarInfo::Reset() {
    for (const StarObject& star : StarObjects) {
        star.StarIcon->GetNode().SetActive(false);
    }
    StarGauge->SetGauge(0);
    FrizoGameManager::I()->nStarGrade = 0;
}

void FrizoUIStarInfo::Init() {
    StarGauge->Init();
    for (int i = 0; i < std::ssize(StarObjects); ++i) {
        // The bar's middle is 0: a share of 0.75 gives 0.25 * 401 = 100.25, and a full share
        // 200.5. StarPlace reads with at(), so a fourth StarObject would throw.
        const Vec2 place{(StarGauge->StarPlace(i) - 0.5f) * kBarLength, 0};
        StarObjects[i].tr->position = place;
        StarObjects[i].trEmpty->position = place;
    }
    Reset();
}

void FrizoUIStarInfo::UpdateAddScore() {
    FrizoGameManager& game = *FrizoGameManager::I();
    const auto& starScores = Board().stageInfo.nStarGetScore;
    fCurrentScore = game.snUserScore;
    uiTempScore->SetText(std::to_string(game.snUserScore));
    for (int i = 0; i < std::ssize(starScores); ++i) {
        // The last threshold met wins: with 100, 200 and 300, a score of 250 sets 1, then 2. This
        // needs ascending thresholds. Below the first one the grade keeps its value.
        if (game.snUserScore >= starScores[i]) {
            game.nStarGrade = i + 1;
        }
    }
    StarGauge->SetGauge(FrizoGaugeController::ShareOf(game.snUserScore), kFillSeconds);
}

COMPONENT(FrizoClearStar) {
    HANDLERS(PlaySoundStar1, PlaySoundStar2, PlaySoundStar3);
}

void FrizoClearStar::PlaySoundStar1() {
    GameSoundManager::I()->PlaySound("FX/83");
}

void FrizoClearStar::PlaySoundStar2() {
    GameSoundManager::I()->PlaySound("FX/84");
}

void FrizoClearStar::PlaySoundStar3() {
    GameSoundManager::I()->PlaySound("FX/85");
}

}  // namespace frizo
