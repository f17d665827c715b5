/*
 * Shows a bottle's lost hit points as a rising gauge and fires the bottle when none are left.
 * CheckSoda is the way in: it puts itself off while a special or a shuffle runs, and bIsSodaCheck
 * lets it fire only once. The shot then hands the cells in lRemove to an effect.
 */
#include "game/stage/board/board.h"
#include "game/stage/effects/goals/soda_effect.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

constexpr float fFillTotalTime = 0.5f;
constexpr int kSoundShot = 48;

struct Shot {
    eSodaBottleDirection direction;
    Point step;
    int code;  // In the name of its effect.
};

constexpr Shot kShots[] = {{eSodaBottleDirection_LEFT, kStepLeft, 1},
                           {eSodaBottleDirection_RIGHT, kStepRight, 2},
                           {eSodaBottleDirection_UP, kStepUp, 3}};

}  // namespace

void FrizoBlockBase::UpdateSodaGauge() {
    if (nMaxHP <= 0) {
        fFillNowAmount = 1;
    } else if (bIsBottleFilling) {
        // A hit during a running fill is not lost: nNowHp still differs when the fill ends, and
        // the next frame starts another one.
        ChangeBottleFill();
    } else if (nNowHp != blockInfo.nHP) {
        nNowHp = blockInfo.nHP;
        fFillBeforeAmount = fFillNowAmount;
        // With nMaxHP 4 and one hit point left the gauge heads for 0.75, and with none left for 1.
        fFillAfterAmount = Clamp01(1 - static_cast<float>(nNowHp) / nMaxHP);
        fFillTime = 0;
        bIsBottleFilling = true;
    }
    uiSodaBottleGauge->fillAmount = fFillNowAmount;
}

void FrizoBlockBase::ChangeBottleFill() {
    fFillTime += Time::Delta() / fFillTotalTime;
    fFillNowAmount = Lerp(fFillBeforeAmount, fFillAfterAmount, Clamp01(fFillTime));
    bIsBottleFilling = fFillTime < 1;
}

void FrizoBlockBase::CheckSoda() {
    FrizoGameManager& game = *FrizoGameManager::I();
    if (bIsSodaCheck) {
        return;
    }
    if (game.bIsSpecial) {
        StartRoutine(WaitSodaBottleEndSpecial());
    } else if (game.eGameState == eState_SHUFFLE) {
        StartRoutine(WaitSodaBottleEndShuffle());
    } else if (blockInfo.nHP <= 0) {
        // Set before firing, so that a further call returns at the top.
        bIsSodaCheck = true;
        CheckSodaBottleFire();
    } else {
        game.bIsSodaFireCheck = false;
    }
}

Routine FrizoBlockBase::WaitSodaBottleEndSpecial() {
    co_await While([] { return FrizoGameManager::I()->bIsSpecial; });
    // Everything is tested again, since a shuffle may have followed the special.
    CheckSoda();
}

Routine FrizoBlockBase::WaitSodaBottleEndShuffle() {
    co_await While([] { return FrizoGameManager::I()->eGameState == eState_SHUFFLE; });
    CheckSoda();
}

void FrizoBlockBase::CheckSodaBottleFire() {
    FrizoGameManager& game = *FrizoGameManager::I();
    std::erase(game.lSodaBottle, cLink);
    PlayAnimation("MissionObj_soda_burst", 0, true, true);
    FrizoCell::PlayFX(kFxPlain, eBlockType_SODA_BOTTLE, kSoundShot, true);

    const Shot* const shot = std::ranges::find(kShots, blockInfo.eSodaType, &Shot::direction);
    const int colour = FourColourNumber(blockInfo.colorType);
    if (shot == std::end(kShots) || colour < 0) {
        // No effect starts on this path, so the flag is cleared here; left set, it would keep
        // IsBoardBusy true.
        game.bIsSodaFireCheck = false;
        return;
    }
    AimAlong(shot->step);
    for (const Handle<FrizoCell>& cell : lRemove) {
        cell->DisableDrop();
        if (cell->linkBlock) {
            // Makes the block's Update return early, so it stays put until the shot is done with
            // it.
            cell->linkBlock->bIsSodaBottle = true;
        }
    }
    // Colour 2 shooting right gives "missionObj_48_soda_burst_2-2".
    const std::string effect = fmt::format("missionObj_48_soda_burst_{}-{}", colour, shot->code);
    FrizoGameStageManager::I()
        ->Spawn("Effect", effect, GetNode().position)
        ->GetComponent<FrizoSodaEffect>()
        ->init(lRemove);
}

// For a clip that times the shots itself: one call, one cell.
void FrizoBlockBase::SodaBottleFire() {
    if (lRemove.empty()) {
        return;
    }
    // Copied before the erase, which ends the life of the list's first element.
    const Handle<FrizoCell> cell = lRemove.front();
    lRemove.erase(lRemove.begin());
    FrizoSodaEffect::SodaBottleFire(*cell);
}

}  // namespace frizo
