// The SHUFFLE state: the plain blocks vanish row by row, change places and come back.
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/presentation.h"
#include "game/stage/ingame_ui/items/select_item_message.h"

namespace frizo {

using namespace flow;

namespace {

// Runs a shuffle as a chain of steps that UpdateShuffle advances: wait for a still board, sweep
// the blocks out, exchange them, sweep them back and return to eState_USER. lShuffleCell carries
// the chosen cells from BeginShuffle through to the last check. Creating and dropping blocks is
// switched off in DoSuffle and on again in Suffle, so the board cannot change by falling in
// between. bIsShuffleItem tells a shuffle bought with an item from one that the board needed.
constexpr float kSecondsPerRow = 0.1f;
// Where some arrangement has a move, a pass finds one at least one time in ten or so.
constexpr int kMaxPasses = 500;
constexpr int kShuffleSound = 12;

bool AreAllIn(const CellList& cells, eBlockState state) {
    return std::ranges::all_of(cells, [state](Handle<FrizoCell> cell) {
        const FrizoBlockBase* const block = BlockIn(cell);
        // A cell whose block is gone or no longer a colour counts as ready, so it cannot hold up
        // the step. An empty list is ready at once.
        return !IsColour(block) || block->state == state;
    });
}

// Every block leaves its cell.
void Permute(const CellList& cells) {
    for (int index = static_cast<int>(cells.size()) - 1; index > 0; --index) {
        FrizoCell& cell = *cells[index];
        FrizoCell& other = *cells[Random::Range(0, index)];
        // Both blocks are held before a link is cut. The other cell is emptied first, so at no
        // moment do two cells link to the same block.
        const Handle<FrizoBlockBase> leaving = cell.linkBlock;
        const Handle<FrizoBlockBase> arriving = other.linkBlock;
        other.SetLinkBlock(nullptr);
        cell.SetLinkBlock(arriving);
        other.SetLinkBlock(leaving);
    }
}

void AllowFalling(bool allow) {
    // Both flags are static and so apply to the whole board. A call with false must be followed by
    // one with true, or the board stays frozen.
    FrizoCell::bEnableCreateBlock = allow;
    FrizoBlockBase::bEnableDrop = allow;
}

}  // namespace

bool FrizoGameManager::NeedsShuffle() const {
    // CheckShuffleBlock is true when no move is left. bIsStartShuffle stays set from StartShuffle
    // until Suffle is done, which prevents a second start meanwhile.
    return !bIsStartShuffle && Stage().CheckShuffleBlock() && IsBoardAtRest();
}

void FrizoGameManager::StartShuffle() {
    bIsStartShuffle = true;
    SetState(eState_SHUFFLE);
    DoSuffle(false);
}

void FrizoGameManager::DoSuffle(bool bIsItem) {
    SetStep(eStepShuffle_WAIT);
    AllowFalling(false);
    bIsShuffleItem = bIsItem;
}

void FrizoGameManager::UpdateShuffle() {
    switch (eShuffleStep) {
        case eStepShuffle_NONE:
            break;
        case eStepShuffle_WAIT:
        case eStepShuffle_START:
            // WAIT and START share this test, so the board must be still on two separate updates.
            // An entry in dMakeDoll means that a placeholder is waiting for its doll, and the
            // shuffle holds off until it is resolved.
            if (IsBoardStill() && dMakeDoll.empty()) {
                if (eShuffleStep == eStepShuffle_START) {
                    // The list is filled before the step moves on, since ING_OFF tests it. The
                    // increment relies on WAIT, START and ING_OFF being consecutive enumerators.
                    BeginShuffle();
                }
                SetStep(eShuffleStep + 1);
            }
            break;
        case eStepShuffle_ING_OFF:
            if (AreAllIn(lShuffleCell, eBlockState_SHUFFLE)) {
                SetStep(eStepShuffle_ING);
            }
            break;
        case eStepShuffle_ING:
            Suffle();
            SetStep(eStepShuffle_ING_ON);
            break;
        case eStepShuffle_ING_ON:
            SetStep(eStepShuffle_END);
            StartRoutine(SweepShuffleCells("Block_Appear", false));
            break;
        case eStepShuffle_END:
            if (AreAllIn(lShuffleCell, eBlockState_WAIT)) {
                SetStep(eStepShuffle_NEXT);
            }
            break;
        case eStepShuffle_NEXT:
            // Suffle has allowed falling again, so blocks may be on the move; the player gets the
            // board back after they stop.
            if (Stage().IsAllObjectStop()) {
                FinishShuffle();
            }
            break;
    }
}

void FrizoGameManager::BeginShuffle() {
    lShuffleCell = CellsWhere([](Handle<FrizoCell> cell) { return IsPlain(FreeBlockIn(cell)); });
    if (!bIsShuffleItem) {
        PlayState(Ui().objShuffleMsg, "Ingame_shuffle_begin");
    }
    PlayEffectSound(kShuffleSound);
    StartRoutine(SweepShuffleCells("Block_Disappear", true));
}

// A wave from the top row of the usual board downwards.
Routine FrizoGameManager::SweepShuffleCells(std::string clip, bool rebind) {
    // The routine works on its own copy because it runs over many frames, while Suffle removes
    // cells from lShuffleCell. The clip name is taken by value for the same reason.
    const CellList cells = lShuffleCell;
    // Relies on the list running from the top row down. If the first cell is in row 3, counting
    // starts at row 1 and it waits 2 * 0.1 = 0.2 seconds; a first cell in row 0 starts at once.
    int row = cells.empty() ? 0 : std::min(cells.front()->pCoord.y, 1);
    for (const Handle<FrizoCell> cell : cells) {
        for (; row < cell->pCoord.y; ++row) {
            co_await Seconds(kSecondsPerRow);
        }
        // The block may have gone while the wave was on its way.
        if (cell->linkBlock) {
            cell->linkBlock->PlayAnimation(clip, 0, true, rebind);
        }
    }
}

void FrizoGameManager::Suffle() {
    // Blocks can have changed since BeginShuffle. After this, each cell in the list has a colour
    // block, which the linkBlock access below depends on.
    std::erase_if(lShuffleCell, [](Handle<FrizoCell> cell) { return !IsColour(BlockIn(cell)); });
    // Stops at the first arrangement with a move. If all 500 passes fail, the last arrangement
    // stays, and NeedsShuffle can ask for another round once bIsStartShuffle is cleared.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        Permute(lShuffleCell);
        if (!Stage().CheckShuffleBlock()) {
            break;
        }
    }
    for (const Handle<FrizoCell> cell : lShuffleCell) {
        // Blocks learn their new place once, after the final arrangement is settled, and not
        // during the trial passes.
        cell->linkBlock->Shuffle(cell->GetNode().position);
    }
    if (bIsShuffleItem) {
        Ui().selectItemMessage->Enable(false);
        Ui().CancelItem();
    }
    bIsStartShuffle = false;
    AllowFalling(true);
}

void FrizoGameManager::FinishShuffle() {
    if (!bIsShuffleItem) {
        PlayState(Ui().objShuffleMsg, "Ingame_shuffle_finish");
    }
    SetState(eState_USER);
    // Goals are not judged while blocks change places, but a soda bottle or a cow that was under way may have met them.
    CheckWhenMissionClear();
    Stage().CheckFish();
}

}  // namespace frizo
