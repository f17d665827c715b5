#pragma once

#include <string_view>

#include "game/stage/board/board.h"
#include "game/stage/effects/presentation/root_shake_effect.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {

// What every effect needs of the stage around it.

inline FrizoGameManager& Game() {
    return *FrizoGameManager::I();
}

inline FrizoGameStageManager& Stage() {
    return *FrizoGameStageManager::I();
}

// These show a pooled template at a local position on the board. A missing one is logged, and yields an empty handle.
Handle<Node> SpawnEffect(std::string_view name, Vec2 position);
Handle<Node> SpawnParticle(std::string_view name, Vec2 position);

template <class T>
Handle<T> SpawnEffect(std::string_view name, Vec2 position) {
    const Handle<Node> effect = SpawnEffect(name, position);
    return effect ? effect->GetComponent<T>() : nullptr;
}

// The flash in which a block becomes a special.
void FlashNewSpecial(Vec2 position);
// Destroys the cell's block, if it has one, and puts a new one in its place.
Handle<FrizoBlockBase> ReplaceBlock(FrizoCell& cell, const FrizoBlockInfo& info);
// Lets blocks fall into every cell again.
void ReleaseAllDrops();
bool IsPlainColourBlock(Handle<FrizoBlockBase> block);
// Vertical or horizontal, by the toss of a coin.
eSpecial DrawRocket();

void PlayEffectSound(int number);
void Shake(eRootShake kind);
// Of the first item button, in the world.
Vec2 ItemBarPosition();

}  // namespace frizo
