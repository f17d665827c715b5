/*
 * Runs a mirror ball from its spin to its burst. Run is the timeline: a combination gathers first,
 * the ball waits for other effects, LinkBlocks sends out the beams, and EffectCrash takes the
 * linked blocks after a pause. Cells pass through two lists: CheckRemoveCell claims them into
 * qEffectCell, and MakeLineEffectLoop moves them on to qRemoveCell together with their beams. The
 * gift decides whether a linked block is taken as in a match or becomes a special that is set off
 * at the burst.
 */
#include "game/stage/effects/specials/mirror_ball.h"

#include "game/stage/effects/block_match.h"
#include "game/stage/effects/specials/check_slots.h"
#include "game/stage/effects/specials/mirror_ball_link.h"
#include "game/stage/effects/stage_tools.h"
#include "game/stage/effects/strike.h"

namespace frizo {
namespace {

constexpr int kSoundSpin = 101;
constexpr int kSoundBurst = 102;
constexpr float kLineLinkTime = 0.2f;
constexpr float kLeastLinkingTime = 0.5f;
constexpr float kCrashDelay = 1.5f;  // From the last link to the burst.
constexpr float kRingTime = 0.35f;   // The ring closes in over the end of that.

// A block that rests in the top row is out of a ball's reach, as is one that is only being made.
bool IsWithinReach(const FrizoBlockBase& block) {
    // Lets a block that rests exactly at that cell's height pass despite rounding.
    constexpr float kTolerance = 0.01f;
    const float highest = Board().CellAt(Point::One)->Position().y + kTolerance;
    if (block.state == eBlockState_WAIT) {
        return block.GetNode().position.y <= highest;
    }
    return block.state != eBlockState_CREATE;
}

}  // namespace

void FrizoMirrorBallEffect::Describe(Schema<FrizoMirrorBallEffect>& schema) {
    FIELDS(objEffect);
}

REGISTER_COMPONENT(FrizoBlockSpecialEffect_MirrorBall_Normal);
REGISTER_COMPONENT(FrizoBlockSpecialEffect_MirrorCross);
REGISTER_COMPONENT(FrizoBlockSpecialEffect_MirrorBomb);

void FrizoMirrorBallEffect::Init(Handle<FrizoCell> cell) {
    FrizoBlockSpecialEffectBase::Init(cell);
    nCheckType = gift == Gift::Nothing ? kSlotMirrorBall : kSlotShared;
    // Links left from an earlier run of the same object would otherwise be burst again.
    qEffectCell.clear();
    qRemoveCell.clear();
    objEffect->SetActive(false);
    PlayEffectSound(kSoundSpin);
    StartRoutine(Run());
}

Routine FrizoMirrorBallEffect::Run() {
    if (gift != Gift::Nothing) {
        CheckCombineCell();
        PopPartnerBubbles();
        co_await Gather();
    }
    objEffect->SetActive(true);
    co_await NextFrame();
    // A ball reports itself as candy, so OnEnable keeps it out of this count. Otherwise it would
    // wait for itself for ever.
    co_await Until([] { return nTotalCount_NoCandy() == 0; });
    co_await LinkBlocks();
    // After the last link come 1.5 - 0.35 = 1.15 seconds of rest, then the ring for 0.35, then the
    // burst.
    co_await Seconds(kCrashDelay - kRingTime);
    CreateRingEffect();
    co_await Seconds(kRingTime);
    EffectCrash();
    co_await NextFrame();

    ReleaseAllDrops();
    // The ball's own block goes last, and may have gone already.
    if (benchmarkCell->linkBlock) {
        benchmarkCell->linkBlock->Remove();
    }
    GetNode().SetActive(false);
}

// Claims again after each link, so blocks that come into reach meanwhile are linked too. Ten
// blocks take ten frames, yet the loop runs for at least half a second, even when nothing is
// found.
Routine FrizoMirrorBallEffect::LinkBlocks() {
    const double earliestEnd = Time::Now() + kLeastLinkingTime;
    CheckRemoveCell();
    while (!qEffectCell.empty() || Time::Now() < earliestEnd) {
        co_await NextFrame();
        MakeLineEffectLoop();
        CheckRemoveCell();
    }
    Game().dSpecialRemoveCell.clear();
}

bool FrizoMirrorBallEffect::IsTarget(const FrizoCell& cell) const {
    return IsPlainColourBlock(cell.linkBlock) && cell.BlockType() == matchBlockInfo.type;
}

// Gives null when the search runs off the bottom of the column.
Handle<FrizoCell> FrizoMirrorBallEffect::CheckTargetCell(Handle<FrizoCell> bCell) const {
    while (bCell && !IsTarget(*bCell)) {
        bCell = bCell->bottomCell();
    }
    return bCell;
}

// The cell must not be null. Without a cell above, a cell that is no target gives null, even if a
// target lies further down.
Handle<FrizoCell> FrizoMirrorBallEffect::CheckTopCell(Handle<FrizoCell> bCell) const {
    return IsTarget(*bCell) ? bCell : CheckTargetCell(bCell->topCell());
}

// Claims are shared, so that two balls that link at the same time never take the same block.
void FrizoMirrorBallEffect::CheckRemoveCell() {
    for (const Handle<FrizoCell> cell : Board().cellList) {
        const Handle<FrizoCell> target = cell->IsLock() ? nullptr : CheckTargetCell(cell);
        if (!target || target->linkBlock->bIsFrontWall || !IsWithinReach(*target->linkBlock)) {
            continue;
        }
        // Several cells can lead to one target: if A has no target block and B below it has one,
        // both searches end at B. The claim lets B into the queue once, and also keeps the next
        // frame's scan from adding it again.
        if (Game().dSpecialRemoveCell.emplace(target->strCellName, target).second) {
            qEffectCell.push_back(target);
        }
    }
}

void FrizoMirrorBallEffect::MakeLineEffectLoop() {
    if (qEffectCell.empty()) {
        return;
    }
    const Handle<FrizoCell> cell = qEffectCell.front();
    qEffectCell.pop_front();
    // The block may have gone, or got a wall in front, since its cell was claimed. Such a cell is
    // dropped without a link.
    if (!cell->linkBlock || cell->linkBlock->bIsFrontWall) {
        return;
    }
    // This must come before the beam, which looks at the block's special on arrival to decide
    // whether to show a new one.
    if (gift != Gift::Nothing) {
        TurnIntoSpecial(*cell);
    }
    CreateMirrorBallEffect(cell);
}

// The block counts as collected now, since as a special it will not.
void FrizoMirrorBallEffect::TurnIntoSpecial(FrizoCell& cell) const {
    FrizoBlockInfo& info = cell.linkBlock->blockInfo;
    Board().lFrizoBlock.push_back(info);
    Game().AddCheckPraiseBlockInfo(cell);
    if (Game().IsMissionGetEffect(cell, false)) {
        Game().CheckMission(info.type);
    }
    // Written last, so that the calls above still see a plain block. The block gets its new look
    // later, when the beam arrives and calls SetBlock.
    info.special = gift == Gift::Bomb ? eSpecial_BOMB : DrawRocket();
}

void FrizoMirrorBallEffect::CreateMirrorBallEffect(Handle<FrizoCell> target_cell) {
    const auto beam = SpawnEffect<FrizoMirrorBallEffectObject>("FrizoBlockEffect-MirrorBall_Projectile", {});
    if (beam) {
        beam->Init(benchmarkCell, target_cell, matchBlockInfo, kLineLinkTime);
    }
    // The link is kept even when no beam could be spawned, so the block is still taken at the
    // burst.
    qRemoveCell.push_back({target_cell, beam});
}

void FrizoMirrorBallEffect::CreateRingEffect() {
    SpawnEffect("FrizoBlockSpecialEffect-Candy_end_Ring", benchmarkCell->Position());
}

void FrizoMirrorBallEffect::EffectCrash() {
    const int colour = matchBlockInfo.type;
    // A ball of type 3 spawns "FrizoBlockSpecialEffect-Candy_end_3", so each colour needs a
    // template under its number.
    SpawnEffect(Format("FrizoBlockSpecialEffect-Candy_end_{0}", colour), benchmarkCell->Position());
    PlayEffectSound(kSoundBurst);
    RemoveObjectRaniBow();
    RemoveLTrailEffect();
    Shake(shake);
}

void FrizoMirrorBallEffect::RemoveObjectRaniBow() {
    Stage().dCheckCell.clear();
    for (const Link& link : qRemoveCell) {
        FrizoCell& cell = *link.cell;
        // A wall that came up after the link saves the block from a lone ball, but not from a
        // combination, whose block is already a special.
        if (!cell.linkBlock || (gift == Gift::Nothing && cell.linkBlock->bIsFrontWall)) {
            continue;
        }
        cell.SetProtection(false);
        cell.DisableDrop(FrizoCell::fDefaultDisableDropTime);
        if (gift == Gift::Nothing) {
            TakeAsMatched(cell);
        } else {
            SetOff(cell);
        }
    }
}

// As in a match the block hits its neighbours, and no cage saves it.
void FrizoMirrorBallEffect::TakeAsMatched(FrizoCell& cell) {
    cell.linkBlock->ReBindAni();
    // A bubble takes the hit in the block's place: the method returns before the block would be
    // removed.
    if (cell.cellInfo.subType == eSubCellType_BUBBLE) {
        cell.CheckMissionBlock(cell, true, false, nCheckType);
        return;
    }
    cell.BreakFront(false);
    cell.CheckMissionBlock(cell, false, false, nCheckType);
    if (const Handle<FrizoBlockMatch> block = cell.linkBlock.As<FrizoBlockMatch>()) {
        FrizoCell::PlayFX(kFxPlain, block->blockInfo.type, kSoundBlockPops, false);
        block->Remove(true, false);
    }
}

void FrizoMirrorBallEffect::SetOff(FrizoCell& cell) {
    cell.CheckMissionBlock(cell, true, gift == Gift::Rocket, nCheckType);
    RemoveObject(cell, kWallHitsAgain);
}

void FrizoMirrorBallEffect::RemoveLTrailEffect() {
    for (const Link& link : qRemoveCell) {
        // A beam whose block went has switched itself off and may serve another link by now, so
        // its ends are compared before it is hidden.
        if (link.beam && link.beam->Joins(benchmarkCell, link.cell)) {
            link.beam->GetNode().SetActive(false);
        }
    }
}

}  // namespace frizo
