/*
 * Drops a weight down a column and strikes cells as it passes them. The outer effect starts the
 * pattern and polls its bisEndShake flag, which lets it go on to CheckRemoveBlock.
 */
#include "game/stage/effects/items/weight.h"

#include "game/stage/effects/stage_tools.h"
#include "game/stage/effects/strike.h"

namespace frizo {
namespace {

constexpr int kSoundWeight = 76;
constexpr float kTolerance = 0.01f;  // World units.
constexpr auto kColumn = FrizoBlockSpecialEffectDefault::eSpecialLine_BOTTOM1;

}  // namespace

COMPONENT(FrizoItemEffect_Iron) {
    FIELDS(objIron);
}

void FrizoItemEffect_Iron::Init(Handle<FrizoCell> cell) {
    FrizoBlockSpecialEffectDefault::Init(cell);
    bisEndShake = false;
    Stage().dCheckCell.clear();
    AddCell(kColumn, 0, 0);
    AddLine(kColumn, objIron);
    animator->Play("IngameItem_weight");
    PlayEffectSound(kSoundWeight);
}

// When the clip is over, whatever it has not reached is done at once, so that the item always ends.
void FrizoItemEffect_Iron::Update() {
    const bool isOver = animator->NormalisedTime() >= 1;
    const float height = objIron->WorldPosition().y;
    // The flag makes the shake happen once. The end of the clip also sets it, so the outer effect
    // is not left waiting if the bar is never reached.
    if (!bisEndShake && (isOver || height <= ItemBarPosition().y)) {
        bisEndShake = true;
        Shake(eRootShake_ITEM_WEIGHT2);
    }
    if (isOver) {
        // Each strike takes a cell off the list, which brings the loop to its end.
        while (!CheckEndEffect()) {
            StrikeNextCell();
        }
        // CheckEndEffect comes first because front() needs a cell in the list. With the weight at
        // 3.005, a cell at 3.0 already counts as reached.
        GetNode().SetActive(false);
    } else if (!CheckEndEffect() && lRemove[kColumn].front()->GetNode().WorldPosition().y + kTolerance >= height) {
        StrikeNextCell();
    }
}

void FrizoItemEffect_Iron::StrikeNextCell() {
    CellList& column = lRemove[kColumn];
    FrizoCell& cell = *column.front();
    // Only the list entry goes; the reference is to the cell itself.
    column.erase(column.begin());
    if (cell.linkBlock) {
        RattleToyRocket(cell);
        RemoveObject(cell, kWallHitOnce);
    } else if (cell.cellInfo.subType == eSubCellType_BUBBLE) {
        cell.WobbleBubble();
    }
}

REGISTER_COMPONENT(FrizoBlockSpecialEffect_Iron);

void FrizoBlockSpecialEffect_Iron::Init(Handle<FrizoCell> cell) {
    FrizoBlockSpecialEffectBase::Init(cell);
    StartPattern("IngameItemUseEffect_3", cell->Position());
    effectBase = Effect.As<FrizoItemEffect_Iron>();
}

void FrizoBlockSpecialEffect_Iron::Update() {
    if (effectBase->bisEndShake) {
        CheckRemoveBlock();
    }
}

}  // namespace frizo
