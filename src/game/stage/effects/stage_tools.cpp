/*
 * Thin helpers through which effects reach the stage, the board, the sound manager and the game's
 * interface. They keep no state and look up the managers on each call, so they need the game scene
 * to be running.
 */
#include "game/stage/effects/stage_tools.h"

#include "game/foundation/sound/game_sound_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/items/item_button.h"

namespace frizo {

Handle<Node> SpawnEffect(std::string_view name, Vec2 position) {
    return Stage().Spawn("Effect", name, position);
}

Handle<Node> SpawnParticle(std::string_view name, Vec2 position) {
    return Stage().Spawn("Particle", name, position);
}

void FlashNewSpecial(Vec2 position) {
    SpawnEffect("FrizoSpecialBlockMatchEffect", position);
}

Handle<FrizoBlockBase> ReplaceBlock(FrizoCell& cell, const FrizoBlockInfo& info) {
    if (cell.linkBlock) {
        // Protection is lifted and the old block destroyed before CreateBlock fills the cell, so
        // that two blocks never share it.
        cell.SetProtection(false);
        cell.linkBlock->Destroy();
    }
    return cell.CreateBlock(info, false);
}

void ReleaseAllDrops() {
    for (const Handle<FrizoCell> cell : Board().cellList) {
        cell->DisableDrop(0);
    }
}

bool IsPlainColourBlock(Handle<FrizoBlockBase> block) {
    return block && block->blockInfo.IsMatchBlock() && !block->blockInfo.IsSpecial();
}

eSpecial DrawRocket() {
    // An odd draw gives vertical and an even one horizontal: 37 is vertical, 40 horizontal.
    return Random::Range(0, 100) % 2 == 1 ? eSpecial_VERTICAL : eSpecial_HORIZONTAL;
}

void PlayEffectSound(int number) {
    // Sounds are named by their number, so 86 plays "86" from the "FX" group.
    GameSoundManager::I()->PlaySound("FX", std::to_string(number));
}

void Shake(eRootShake kind) {
    FrizoGameUIManager::I()->rootShake->PlayRootEffect(kind);
}

Vec2 ItemBarPosition() {
    // Needs at least one item button.
    return FrizoGameUIManager::I()->btnItem.at(0)->GetNode().WorldPosition();
}

}  // namespace frizo
