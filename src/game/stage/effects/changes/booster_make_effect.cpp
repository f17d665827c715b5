/*
 * Shows the summoning clip on an existing block and swaps in the chosen special when the clip
 * ends. The last of these effects to be disabled, with no booster left in the queue, moves the
 * game to its next step.
 */
#include "game/stage/effects/changes/booster_make_effect.h"

#include "game/stage/effects/stage_tools.h"

namespace frizo {
namespace {

constexpr int kSoundSummon = 77;
constexpr Vec2 kSparkleOffset{0, -30};

}  // namespace

REGISTER_COMPONENT(FrizoBlockBoosterMakeEffect);

void FrizoBlockBoosterMakeEffect::Init(Handle<FrizoCell> cell, eSpecial special) {
    BoostCell = cell;
    eBoostType = special;
    // The cell must hold a block here, as it is dereferenced unchecked.
    FrizoBlockBase& block = *cell->linkBlock;
    std::string picture = EnumName(special);
    if (special == eSpecial_MIRRORBALL) {
        block.blockInfo.colorType = ColourOf(block.blockInfo.type);
        picture += EnumName(block.blockInfo.colorType);
    }
    block.SetPartSprite(kPartPicture, picture);
    block.PartSprite(kPartPicture).SetAlpha(0);
    GetNode().SetActive(true);
    // Forced, because the stage does not begin before this clip has ended.
    block.PlayAnimation("IngameItem_summon", 0, true, true);
    PlayEffectSound(kSoundSummon);
}

void FrizoBlockBoosterMakeEffect::EndEffect() {
    FrizoBlockInfo info(BoostCell->BlockType());
    info.special = eBoostType;
    ReplaceBlock(*BoostCell, info);
    Game().bIsBoosting = false;
    SpawnParticle("Particle_BonusBooster_target", BoostCell->Position() + kSparkleOffset);
    GetNode().SetActive(false);
}

void FrizoBlockBoosterMakeEffect::OnDisable() {
    // This effect's own mark goes down first; otherwise the count below could not reach zero and
    // the step would not advance.
    running.Set(false);
    if (Game().qBoosterType.empty() && nTotalCount() == 0) {
        Game().SetStep(eStepReady_NEXT);
    }
}

}  // namespace frizo
