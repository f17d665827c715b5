// What obstacles do by themselves after a move.
#include "game/stage/effects/changes/match_effect.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/gameflow/rules/spreading.h"

namespace frizo {

using namespace flow;

namespace {

constexpr float kRetrySeconds = 0.01f;
constexpr int kSafeSound = 42;
constexpr int kCraneOffSound = 90;
constexpr int kPeasInACan = 3;

void PlayForced(FrizoBlockBase& block, std::string_view clip) {
    block.PlayAnimation(clip, 0, true, true);
}

// Sets the flag for the rest of the move, unless a hit has set it: then nothing spreads.
bool TakesSpreadTurn(bool& flag) {
    // A flag that comes in false turns true and lets the obstacle spread; one that a hit left true
    // turns false and stops it. As each call flips the flag, a check must call this once per turn
    // and not while it is still waiting.
    flag = !flag;
    return flag;
}

bool IsMoveUnderWay() {
    return FrizoBlockMatchEffect::bMoving() || FrizoGameManager::I()->bIsSpecial;
}

// A hit is used up here: the exchange clears its flag, so the block is spared in this check and
// can hide in the next one unless it is hit again.
void HideUnlessHit(FrizoBlockBase& block) {
    if (!std::exchange(block.bMetamorphosisFrag, false)) {
        block.bIsMetamorphosis = true;
    }
}

// Expects 1 or 2 hit points, which the caller checks: 1 is open and becomes 2 with the closing
// clip, 2 is closed and becomes 1 with the opening clip. Any other value would end up as 1.
void ToggleSafe(FrizoCell& cell, FrizoBlockBase& safe) {
    const bool closes = safe.blockInfo.nHP == 1;
    safe.blockInfo.nHP = closes ? 2 : 1;
    const std::string_view clip = closes ? "MissionObj_44_locker_close" : "MissionObj_44_locker_open";
    // A clip that was the last one played is not started again, but the sound below plays either
    // way.
    if (safe.strLastPlayedAniName != clip) {
        PlayForced(safe, clip);
    }
    cell.PlayFX(kFxPlain, eBlockType_SAFE, kSafeSound, false);
}

// The clip with which a spawner switches off; empty for one that is still needed, and for any other block.
std::string_view SwitchOffClip(const FrizoBlockInfo& info, const FrizoGameManager& game) {
    if (info.type == eBlockType_BUBBLE_GUN && !game.IsMakeBubble()) {
        return info.colorType != eColorType_NONE ? "MissionObj_42_BubbleGun_Off_R" : "MissionObj_42_BubbleGun_Off_L";
    }
    if (info.type == eBlockType_BALL_BASKET && !game.IsMakeBallon()) {
        return "MissionObj_47_BallBag_Empty";
    }
    if (info.type == eBlockType_CLAWCRANE && !game.IsMakeDoll()) {
        return "MissionObj_57_ClawCrane_turnOff";
    }
    return {};
}

}  // namespace

// While blocks still move or a special is at work, the check puts itself off by a hundredth of a
// second and leaves the flag alone. The flag is flipped once the board has settled, so the number
// of retries cannot change the outcome.
void FrizoGameStageManager::CheckSewage() {
    if (IsMoveUnderWay()) {
        Invoke(kRetrySeconds, [this] { CheckSewage(); });
    } else if (TakesSpreadTurn(FrizoGameManager::I()->bIsRemoveSewage)) {
        Spread(eBlockType_TOXIC_SLIME);
    }
}

void FrizoGameStageManager::CheckBubbleGum() {
    if (IsMoveUnderWay()) {
        Invoke(kRetrySeconds, [this] { CheckBubbleGum(); });
    } else if (TakesSpreadTurn(FrizoGameManager::I()->bIsRemoveBubbleGum)) {
        Spread(eBlockType_BUBBLE_GUM);
    }
}

void FrizoGameStageManager::CheckMetamorphosisBlock() {
    // Waits for moving blocks but, unlike the two spreading checks, not for a special that is
    // under way.
    if (FrizoBlockMatchEffect::bMoving()) {
        Invoke(kRetrySeconds, [this] { CheckMetamorphosisBlock(); });
        return;
    }
    dCheckOverlapSound.clear();
    for (const Handle<FrizoCell> cell : AllCells()) {
        FrizoBlockBase* const block = OpenBlockIn(cell);
        // Blocks listed under their unique key are passed over, so their hit flags and hit points
        // stay as they are.
        if (!block || FrizoGameManager::I()->dPreHitCow.contains(block->blockInfo.nCreateUniqueKey)) {
            continue;
        }
        // In a caged cell neither flag of a snail or cheese is touched, so a hit noted earlier
        // still counts at a later check.
        if ((Is(block, eBlockType_SNAILBRO) || Is(block, eBlockType_CHEESE)) && !cell->IsCaged()) {
            HideUnlessHit(*block);
        } else if (Is(block, eBlockType_SAFE) && (block->blockInfo.nHP == 1 || block->blockInfo.nHP == 2)) {
            ToggleSafe(*cell, *block);
        }
    }
}

void FrizoGameStageManager::CheckVimp() {
    // A copy, as a vimp that is collected leaves the map.
    const FrizoGameManager::BlocksByKey vimps = FrizoGameManager::I()->dVimp;
    for (const auto& [key, vimp] : vimps) {
        // The type is tested before the call, as entries of the copy may have changed since it was
        // made. A vimp whose own check returns false is marked to move.
        if (Is(vimp.Get(), eBlockType_VIMP) && !vimp->CheckVimp()) {
            vimp->bIsMoveVimp = true;
        }
    }
}

void FrizoGameStageManager::CheckFish() {
    const FrizoGameManager& game = *FrizoGameManager::I();
    for (const Handle<FrizoCell> cell : AllCells()) {
        FrizoBlockBase* const block = OpenBlockIn(cell);
        // A spawner that has already switched off yields an empty clip, so its animation and sound
        // run once. An empty cell does too, which is why the block can be used without a null test
        // after the skip.
        const std::string_view clip = block && !block->bIsEndAnimation ? SwitchOffClip(block->blockInfo, game) : "";
        if (clip.empty()) {
            continue;
        }
        block->bIsEndAnimation = true;
        PlayForced(*block, clip);
        if (Is(block, eBlockType_CLAWCRANE)) {
            cell->PlayFX(kFxPlain, eBlockType_CLAWCRANE, kCraneOffSound, false);
        }
    }
}

void FrizoGameStageManager::CheckBerryBush() {
    FrizoGameManager& game = *FrizoGameManager::I();
    // The exchange runs just when no bushes are left to collect, so the flag stays false until
    // then. It then becomes true, and later calls skip the removal for as long as it stays set.
    if (game.CheckMission(eBlockType_BERRYBUSH) == 0 && !std::exchange(game.bIsBushRemove, true)) {
        for (const Handle<FrizoCell> cell : AllCells()) {
            if (FrizoBlockBase* const bush = BlockIn(cell); Is(bush, eBlockType_BERRYBUSH)) {
                cell->DisableDrop();
                cell->PlayEffectParticle(cell, 1, -1);
                bush->Remove();
            }
        }
    }
    game.CheckEncourage();
}

// Peas that can no longer appear count as collected, so that the goal asks for just those on the board.
void FrizoGameStageManager::CheckPeaMissionCount() {
    const FrizoMissionInfo::BlockData* const goal = FindGoal(eBlockType_PEA);
    if (!goal) {
        return;
    }
    int onBoard = 0;
    for (const Handle<FrizoCell> cell : AllCells()) {
        if (const FrizoBlockBase* const pea = BlockIn(cell); Is(pea, eBlockType_PEA)) {
            onBoard += pea->bIsPeaCan ? kPeasInACan : 1;
        }
    }
    // With a goal of 10 peas, 4 collected, and one can and two loose peas on the board, onBoard is
    // 3 + 2 = 5 and lost is 10 - 4 - 5 = 1, so one pea is added to the list. With nothing lost the
    // loop does not run.
    for (int lost = goal->snCount - CountCollected(eBlockType_PEA) - onBoard; lost > 0; --lost) {
        bDefault.lFrizoBlock.emplace_back(eBlockType_PEA);
    }
    // The row shows what the board can still give, 5 in the example above, even when no pea was
    // lost.
    FrizoGameManager::I()->bMissionBoard->FindRow(eBlockType_PEA)->snRemainCount = onBoard;
}

}  // namespace frizo
