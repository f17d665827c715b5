/*
 * Strikes a pattern of cells in time with an animation clip. Init empties all lists and must run
 * before AddCell, AddLine or AddSquare fills them, since the offsets count from the benchmark cell
 * it stores. From then on CheckRemoveBlock, run by Update, compares each line's moving object with
 * the cells still listed and hands those it has reached to RemoveList. That picks the kind of
 * blow, and the node is switched off once the clip has played and the lists are empty.
 */
#include "game/stage/effects/specials/special_effect_default.h"

#include <algorithm>

#include "game/stage/effects/stage_tools.h"
#include "game/stage/effects/strike.h"

namespace frizo {
namespace {

using enum FrizoBlockSpecialEffectDefault::eSpecialLine;
using Line = FrizoBlockSpecialEffectDefault::eSpecialLine;

constexpr float kSweepTolerance = 0.1f;  // World units.
constexpr int kChocolateDamage = 2;
constexpr int kLanes = 3;

// The enumerators must stay in the order of kSteps, three to a direction. RIGHT2 has the value 5,
// and (5 - 1) / 3 = 1 picks kStepRight. NONE has no direction and yields a zero step.
Point StepOf(Line line) {
    constexpr std::array kSteps{kStepLeft, kStepRight, kStepUp, kStepDown};
    return line == eSpecialLine_NONE ? Point() : kSteps.at((line - eSpecialLine_LEFT1) / kLanes);
}

// The dot product is how far the cell still lies ahead of the mover, and it turns negative once
// passed. Rows count downwards while world y goes up, hence the minus sign. With a zero step the
// product is 0, within the tolerance, so cells of the NONE line are struck at once.
bool HasReached(Line line, const Node& mover, const FrizoCell& cell) {
    const Point step = StepOf(line);
    const Vec2 heading(step.x, -step.y);
    return Dot(cell.GetNode().WorldPosition() - mover.WorldPosition(), heading) <= kSweepTolerance;
}

}  // namespace

void FrizoBlockSpecialEffectDefault::Init(Handle<FrizoCell> benchmark_cell) {
    benchmarkCell = benchmark_cell;
    objEffect = {};
    lRemove = {};
    dCantossIndex.clear();
    dCheckPin.clear();
    GetNode().SetActive(true);
    animator = GetNode().GetComponentInChildren<Animator>();
    animator->Rebind();
}

bool FrizoBlockSpecialEffectDefault::CheckEndEffect() const {
    return std::ranges::all_of(lRemove, &CellList::empty);
}

void FrizoBlockSpecialEffectDefault::OnDisable() {
    // Empties this slot of the stage's hit record, so that the next effect using the slot starts
    // without these cells.
    Stage().dCheckCellSpecialFrizo.at(nCheckType).clear();
}

void FrizoBlockSpecialEffectDefault::AddCell(eSpecialLine line, int dx, int dy) {
    const Handle<FrizoCell> cell = benchmarkCell->GetNearCell(dx, dy);
    if (cell && !cell->IsLock()) {
        lRemove[line].push_back(cell);
    }
}

void FrizoBlockSpecialEffectDefault::AddLine(eSpecialLine line, Handle<Node> mover, int lane) {
    objEffect[line] = mover;
    const Point step = StepOf(line);
    // Lanes lie across the direction of travel: a left line with lane 1 covers (-1, 1) to (-8, 1).
    // The distance starts at 1, so the benchmark cell is not part of a line with lane 0.
    const Point aside = step.x == 0 ? Point(lane, 0) : Point(0, lane);
    for (int distance = 1; distance <= kReach; ++distance) {
        const Point offset = step * distance + aside;
        AddCell(line, offset.x, offset.y);
    }
}

void FrizoBlockSpecialEffectDefault::AddSquare(int radius) {
    objEffect[eSpecialLine_NONE] = GetNode();
    // The centre is listed first and therefore struck first; the loops then skip it so that it is
    // not listed twice.
    AddCell(eSpecialLine_NONE, 0, 0);
    for (int dx = -radius; dx <= radius; ++dx) {
        for (int dy = -radius; dy <= radius; ++dy) {
            if (dx != 0 || dy != 0) {
                AddCell(eSpecialLine_NONE, dx, dy);
            }
        }
    }
}

void FrizoBlockSpecialEffectDefault::CheckRemoveBlock() {
    if (animator->NormalisedTime() >= 1 && CheckEndEffect()) {
        GetNode().SetActive(false);
        return;
    }
    for (int index = 0; index < eSpecialLine_SIZE; ++index) {
        const auto line = static_cast<eSpecialLine>(index);
        // Loops over a copy, because RemoveList erases from the list itself.
        for (const Handle<FrizoCell> cell : CellList(lRemove[line])) {
            if (HasReached(line, *objEffect[line], *cell)) {
                RemoveList(line, cell);
            }
        }
    }
}

void FrizoBlockSpecialEffectDefault::RemoveList(eSpecialLine nLine, Handle<FrizoCell> bCheckCell) {
    std::erase(lRemove[nLine], bCheckCell);
    // Pins behind a wall fall through to the last branch, where the wall takes the blow.
    if (!bCheckCell->linkBlock) {
        StrikeEmptyCell(*bCheckCell);
    } else if (bCheckCell->BlockType() == eBlockType_BOWLINGPIN && !bCheckCell->linkBlock->bIsFrontWall) {
        StrikePins(*bCheckCell, dCheckPin);
    } else {
        RattleToyRocket(*bCheckCell);
        RemoveObject(bCheckCell, StepOf(nLine).y == 0 ? kWallHitsAgain : kWallHitOnce);
    }
}

bool FrizoBlockSpecialEffectDefault::RemoveObject(Handle<FrizoCell> cell_, int nType) {
    const Strike strike{.checkSlot = nCheckType,
                        .wallKind = nType,
                        .chocolateDamage = kChocolateDamage,
                        .struckChocolate = &dCantossIndex,
                        .isSweep = true};
    return strike.On(cell_);
}

}  // namespace frizo
