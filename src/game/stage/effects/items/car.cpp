/*
 * Runs the car item as an effect that starts a separate pattern and watches its clip, calling
 * CheckRemoveBlock from 0.6 of the clip onwards.
 */
#include "game/stage/effects/items/car.h"

#include "game/stage/effects/stage_tools.h"

namespace frizo {
namespace {

constexpr int kSoundCar = 75;
constexpr float kCarIsGoneAt = 0.6f;  // Of its clip.

}  // namespace

REGISTER_COMPONENT(FrizoItemEffect_C);

void FrizoItemEffect_C::Init(Handle<FrizoCell> cell) {
    FrizoBlockSpecialEffectBase::Init(cell);
    // Only the height comes from the cell, so the pattern starts at x = 0 whatever the column.
    StartPattern("IngameItemUseEffect_2", {0, cell->Position().y});
}

void FrizoItemEffect_C::Update() {
    if (Effect->animator->NormalisedTime() >= kCarIsGoneAt) {
        CheckRemoveBlock();
    }
}

COMPONENT(FrizoItemEffect_Punch) {
    FIELDS(objCar);
}

void FrizoItemEffect_Punch::Init(Handle<FrizoCell> cell) {
    FrizoBlockSpecialEffectDefault::Init(cell);
    AddCell(eSpecialLine_LEFT1, 0, 0);
    AddLine(eSpecialLine_LEFT1, objCar);
    animator->Play("IngameItem_car");
    PlayEffectSound(kSoundCar);
}

}  // namespace frizo
