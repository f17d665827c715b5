/*
 * Carries out the steps that the obstacle rules share, from finding the pieces of a large object
 * to sounds, particles and removal.
 */
#include "game/stage/board/obstacles/hit.h"

#include "game/stage/board/stage_manager.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {

bool Hit::CountsForGoal() const {
    return FrizoGameManager::I()->IsMissionGetEffect(cell, false);
}

CellList Hit::Group() const {
    // A negative index marks a block that belongs to no group.
    return info.nGroupIndex < 0 ? CellList{cell} : Board().GroupCells(info.nGroupIndex);
}

Handle<FrizoCell> Hit::Anchor() const {
    const CellList group = Group();
    const auto anchor =
        std::ranges::find_if(group, [](const auto& piece) { return piece->linkBlock->blockInfo.bIsLargeStart; });
    return anchor != group.end() ? *anchor : nullptr;
}

void Hit::Sound(int sound, int typeOffset) const {
    // The offset changes what PlayFX remembers, not the sound played.
    FrizoCell::PlayFX(kFxPlain, info.type + typeOffset, sound, overlap);
}

void Hit::Particle(int stage, int nPosFlag) const {
    FrizoCell::PlayEffectParticle(cell, stage, nPosFlag);
}

void Hit::Remove() const {
    cell.DisableDrop();
    block.Remove();
}

void Hit::TakeAway() const {
    block.AddScore();
    Remove();
}

}  // namespace frizo
