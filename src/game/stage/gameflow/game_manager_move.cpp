// One move: from a queued cell to the end of its effects, and the count of moves.
#include "engine/core/guarded.h"
#include "engine/draw/label.h"
#include "game/stage/effects/block_match.h"
#include "game/stage/effects/changes/match_effect.h"
#include "game/stage/effects/goals/mission_effect_base.h"
#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/presentation.h"
#include "game/stage/ingame_ui/hud/boss_ingame_counter.h"
#include "game/stage/ingame_ui/hud/turn_info.h"
#include "game/stage/ingame_ui/tutorial/tutorial_manager.h"

namespace frizo {

using namespace flow;

namespace {

constexpr int kSmallestGroup = 2;
constexpr int kFewMoves = 5;
constexpr int kFewMovesSound = 80;

void ShowMoves(int moves) {
    Ui().turnInfo->turnLabel->SetText(std::to_string(moves));
}

// Has to run before FrizoMatch, so that marks left by the previous move do not carry over into the
// new one. Blocks in caged cells keep their mark.
void ClearHitMarks() {
    for (const Handle<FrizoCell> cell : AllCells()) {
        FrizoBlockBase* const block = BlockIn(cell);
        if ((Is(block, eBlockType_CHEESE) || Is(block, eBlockType_SNAILBRO)) && !cell->IsCaged()) {
            block->bMetamorphosisFrag = false;
        }
    }
    Stage().dCheckWall.clear();
}

}  // namespace

// Leaves the label alone, so the shown number can lag behind snTurn until ShowMoves is called. A
// negative count is stored as 0.
void FrizoGameManager::SetTurnNotLabel(int turns) {
    snTurn = std::max(turns, 0);
    ResetRecommendation();
}

void FrizoGameManager::SetTurn(int turns) {
    SetTurnNotLabel(turns);
    ShowMoves(snTurn);
}

void FrizoGameManager::AddTurn(int turns) {
    // Only moves taken away count as used: -1 adds max(1, 0) = 1, while a gain of 5 adds max(-5,
    // 0) = 0.
    snUsedTurn += std::max(-turns, 0);
    SetTurnNotLabel(snTurn + turns);
    if (snTurn == 0) {
        SetState(eState_CHECK);
    } else if (snTurn == kFewMoves && nContinueCount == 0) {
        // Tied to the exact count, so going from 6 to 5 sets it off and going from 5 to 4 does
        // not. After a continue it stays silent.
        PlayEffectSound(kFewMovesSound);
        PlayState(Ui().obj5MoveLeft, "Ingame_Last5Moves");
        Ui().SetZublyAni(eInGameZublyState_5Move);
    }
}

void FrizoGameManager::ProcessUserFrizoBlock() {
    tInfo.Init();
    if (qSelectCell.empty()) {
        SetStep(eStepUser_INIT);
        return;
    }
    // The cell is left in the queue while any block effect is alive. As the step does not change,
    // the next call tries again.
    if (FrizoBlockEffectBase::nTotalCount() > 0) {
        return;
    }
    const Handle<FrizoCell> cell = qSelectCell.front();
    qSelectCell.pop_front();
    if (bIsTutorial) {
        // The cell has already left the queue, so a tap made with an item other than the
        // tutorial's is dropped, not retried.
        if (FrizoTutorialManager::I()->eItemType != nSelectItemId) {
            return;
        }
        NextTutorialOn();
    }
    if (nSelectItemId != eGoodsType_NONE) {
        UseItem(cell);
    } else if (BlockIn(cell)) {
        PlayTap(cell);
    }
}

// A special plays even when it stands alone; any other block needs a group of at least
// kSmallestGroup. A smaller group costs no move and only plays the touch clip.
void FrizoGameManager::PlayTap(Handle<FrizoCell> cell) {
    if (Stage().IsSpecialBlock(cell)) {
        Ui().SetZublyAni(eInGameZublyState_Combo02);
        DoMatch(cell);
    } else if (Stage().CheckFrizoAll(cell) >= kSmallestGroup) {
        DoMatch(cell);
    } else {
        PlayOnTouchAnimation(cell);
    }
}

void FrizoGameManager::DoMatch(Handle<FrizoCell> cell) {
    if (!IsColour(BlockIn(cell)) || cell->IsCaged()) {
        return;
    }
    // Holds back new blocks until Match has seen the last block effect end and sets the flag
    // again.
    FrizoCell::bEnableCreateBlock = false;
    ++nMatchingCount;
    AddTurn(-1);
    --nBossRemainIntervalTurn;
    // Must follow AddTurn, as it reads the new snTurn. A boss check needs a boss, a used-up
    // interval and a move left: with snTurn at 0 the step is INIT even if the interval is over.
    SetStep(HasBoss() && nBossRemainIntervalTurn <= 0 && snTurn > 0 ? eStepUser_BOSSCHECK : eStepUser_INIT);
    // The key is read now, before any waiting, so that Match can tell later whether the cell still
    // holds the same block.
    StartRoutine(Match(cell, cell->linkBlock->blockInfo.nCreateUniqueKey));
}

Routine FrizoGameManager::Match(Handle<FrizoCell> cell, int uniqueKey) {
    co_await Until([] { return FrizoBlockEffectBase::nTotalCount() == 0; });
    FrizoCell::bEnableCreateBlock = true;
    FrizoBlockBase::bEnableDrop = true;
    co_await NextFrame();
    co_await NextFrame();

    if (cell->linkBlock && cell->linkBlock->blockInfo.nCreateUniqueKey == uniqueKey) {
        // Should it fail, the move must still end, or the stage would wait for it for ever.
        Guarded(this, "the move", [&] { PlayMove(cell); });
    } else {
        // The block was replaced or removed during the wait, so the move and the boss interval
        // that DoMatch took are given back.
        AddTurn(1);
        ++nBossRemainIntervalTurn;
    }
    co_await NextFrame();

    // The label is written only here, after a possible give-back, because AddTurn does not touch
    // it.
    ShowMoves(snTurn);
    co_await While(AreSpecialsRunning);
    Stage().CheckMetamorphosisBlock();
    co_await NextFrame();
    // A second wait, for effects that start after the first one has ended, such as any begun by
    // the metamorphosis check.
    co_await While(AreSpecialsRunning);
    co_await NextFrame();
    // Balances the increment in DoMatch. It is a count and not a flag, so several moves can
    // overlap.
    --nMatchingCount;
}

bool FrizoGameManager::AreSpecialsRunning() {
    return FrizoMissionEffectBase::nTotalCount() > 0 || FrizoBlockSpecialEffectBase::nTotalCount() > 0;
}

void FrizoGameManager::PlayMove(Handle<FrizoCell> cell) {
    bIsRemoveBubbleGum = false;
    bIsRemoveSewage = false;
    ClearHitMarks();
    FrizoMatch(cell);
    if (Ui().bossCounter) {
        Ui().bossCounter->SetCounter();
    }
    Stage().CheckBubbleGum();
    Stage().CheckSewage();
    Stage().CheckVimp();
}

void FrizoGameManager::FrizoMatch(Handle<FrizoCell> cell) {
    if (Stage().IsSpecialBlock(cell)) {
        if (cell->cellInfo.subType == eSubCellType_BUBBLE) {
            cell->BreakFront(false);
        }
        cell->linkBlock.As<FrizoBlockMatch>()->Remove(true, false);
        return;
    }
    // Match has waited several frames since PlayTap checked the group, so that earlier result may
    // be out of date.
    Stage().CheckFrizoAll(cell);
    const auto effect =
        ShowEffect<FrizoBlockMatchEffect>("FrizoBlockMatchEffect", trRoot, cell->GetNode().WorldPosition());
    effect->Init(cell);
    AddDailyMissionCount(effect);
}

}  // namespace frizo
