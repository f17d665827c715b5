/*
 * Shows, breaks and animates the layer in front of a cell's block. cellInfo.subType says which
 * layer there is, and ShowFront turns it into visible objects. BreakFront needs the old type for
 * the sound, the goal records and the particle, so it leaves the clearing to RemoveFront at its
 * end.
 */
#include "game/stage/board/board.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

// By eSubCellType.
constexpr int kBreakSounds[] = {0, 16, 29, 95};

}  // namespace

void FrizoCell::ShowFront(bool show) {
    const eSubCellType shown = show ? cellInfo.subType : eSubCellType_None;
    objBubble->SetActive(shown == eSubCellType_BUBBLE);
    objBubbleEffect->SetActive(false);
    objJail->SetActive(shown == eSubCellType_JAIL);
    objGoldCage->SetActive(shown == eSubCellType_GOLDCAGE);
}

void FrizoCell::BreakFront(bool bIsOverlapSound, int nFlag) {
    const eSubCellType front = cellInfo.subType;
    if (front == eSubCellType_None) {
        return;
    }
    // PlayFX remembers what has sounded by this number: the layer for kFxFront, the block behind
    // it for other flags.
    const int soundType = nFlag == kFxFront ? static_cast<int>(front) : BlockType();
    PlayFX(nFlag, soundType, kBreakSounds[front], bIsOverlapSound);
    FrizoGameManager& game = *FrizoGameManager::I();
    Board().lFrizoCell.push_back(front);
    game.AddCheckPraiseCellInfo(this);
    game.MakeMissionGetEffect(this, front);
    // Has to precede RemoveFront: PlayEffectParticle chooses by subType, and once that is None it
    // would show the block's particle instead.
    PlayEffectParticle(this, -1);
    RemoveFront();
}

void FrizoCell::RemoveFront() {
    cellInfo.subType = eSubCellType_None;
    animator->Rebind();
    ShowFront(false);
    if (linkBlock && linkBlock->blockInfo.FallsWhenFreed()) {
        linkBlock->SetFalls(true);
    }
}

void FrizoCell::BlowBubble() {
    cellInfo.subType = eSubCellType_BUBBLE;
    ShowFront(true);
    animator->Play("MissionObj_20_bubble_set");
}

void FrizoCell::WobbleBubble() {
    objBubbleEffect->SetActive(true);
    animator->Play("MissionObj_20_bubble_wave2");
}

void FrizoCell::BubbleEffectOn() {
    objBubble->SetActive(false);
    objBubbleEffect->SetActive(true);
}

void FrizoCell::BubbleEffectOff() {
    ShowFront(true);
}

void FrizoCell::EndAnimation() {
    animator->Rebind();
}

}  // namespace frizo
