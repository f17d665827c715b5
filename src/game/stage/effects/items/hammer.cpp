/*
 * Strikes one cell with a hammer, split between an item effect and its picture. The picture's clip
 * events time everything: it flies to the cell, reports the blow through EffectBase, flies back
 * and switches off. The item effect then strikes, releases the drops and ends the item's
 * selection.
 */
#include "game/stage/effects/items/hammer.h"

#include "engine/motion/tween.h"
#include "game/stage/effects/stage_tools.h"
#include "game/stage/effects/strike.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/items/select_item_message.h"

namespace frizo {
namespace {

constexpr int kSoundHammer = 140;
constexpr float kTravelTime = 0.2f;
constexpr Strike kHammerStrike{.chocolateDamage = 1};

}  // namespace

REGISTER_COMPONENT(FrizoBlockSpecialEffect_Gun);
REGISTER_COMPONENT(FrizoItemEffect_Hammer);

void FrizoItemEffect_Hammer::Init(Handle<FrizoCell> cell) {
    FrizoBlockSpecialEffectBase::Init(cell);
    PlayEffectSound(kSoundHammer);
    // The bar's position is in world space, and the pattern is placed in the board root's.
    StartPattern("IngameItemUseEffect_1_new", Stage().trBlockRoot->ToLocal(ItemBarPosition()));
    if (const auto hammer = Effect.As<FrizoBlockSpecialEffect_Hammer>()) {
        // The link must be set before the clip's blow event, which calls back through it.
        hammer->EffectBase = this;
    }
}

void FrizoItemEffect_Hammer::RemoveCell() {
    Shake(eRootShake_ITEM_HAMMER);
    kHammerStrike.On(benchmarkCell);
    ReleaseAllDrops();
    FrizoGameUIManager::I()->selectItemMessage->Enable(false);
    Game().nSelectItemId = eGoodsType_NONE;
    GetNode().SetActive(false);
}

COMPONENT(FrizoBlockSpecialEffect_Hammer) {
    HANDLERS(MoveCellIn, RemoveCell, MoveCellOut, EndEffect);
}

void FrizoBlockSpecialEffect_Hammer::MoveCellIn() {
    // The time is fixed, so the flight keeps step with the clip at any distance.
    Tween::MoveWorld(GetNode(), benchmarkCell->GetNode().WorldPosition(), kTravelTime).SetEase(Ease::Linear);
}

void FrizoBlockSpecialEffect_Hammer::RemoveCell() {
    SpawnParticle("IngameItemUseEffect_1", benchmarkCell->Position());
    EffectBase->RemoveCell();
}

void FrizoBlockSpecialEffect_Hammer::MoveCellOut() {
    Tween::MoveWorld(GetNode(), ItemBarPosition(), kTravelTime).SetEase(Ease::Linear);
}

void FrizoBlockSpecialEffect_Hammer::EndEffect() {
    GetNode().SetActive(false);
}

}  // namespace frizo
