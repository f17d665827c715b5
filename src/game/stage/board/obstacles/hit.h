#pragma once

#include <string_view>

#include "game/stage/board/cell/cell.h"

namespace frizo {

// One hit on the block of a cell, with the steps that the obstacles' rules are made of.
struct Hit {
    FrizoCell& cell;
    eColorType matched = eColorType_NONE;  // The colour of the group next to it; NONE for a special.
    bool overlap = false;                  // Its sounds play even if their kind has sounded in this move.
    FrizoBlockBase& block = *cell.linkBlock;
    FrizoBlockInfo& info = block.blockInfo;

    bool BySpecial() const { return matched == eColorType_NONE; }
    // A match of the obstacle's colour, or a special.
    bool ByOwnColour() const { return BySpecial() || matched == info.colorType; }
    bool CountsForGoal() const;
    // The same hit on another piece of a large object.
    Hit On(FrizoCell& piece) const { return {piece, matched, overlap}; }
    CellList Group() const;
    // Empty when the object has lost its anchor.
    Handle<FrizoCell> Anchor() const;

    // Sounds once a move for each kind, or for each `typeOffset` of it.
    void Sound(int sound, int typeOffset = 0) const;
    void Particle(int stage, int nPosFlag = -1) const;
    void Animate(std::string_view clip) const { block.PlayAnimation(clip, 0, false, true); }
    void ForceAnimate(std::string_view clip) const { block.PlayAnimation(clip, 0, true, true); }
    void ShowHP() const { block.SetSprite(eSpriteType_NONE, info.nHP); }
    // Holds the cell against falls for a frame, and removes the block.
    void Remove() const;
    // The same, with its score.
    void TakeAway() const;
};

// Applies the rule of the block's kind. False when it has none for such a hit.
bool HitObstacle(const Hit& hit);
// For a special: the kinds that matches cannot harm, or only those of their colour.
void HitToughObstacle(const Hit& hit, int nSpecialType);
void SetCowOff(const Hit& hit);

// The rules of the large objects.
bool HitChocolate(const Hit& hit);
bool HitBowlingAlley(const Hit& hit);
bool HitClawCrane(const Hit& hit);
bool HitCake(const Hit& hit);
bool HitBillboard(const Hit& hit);
bool HitStoneWall(const Hit& hit);
bool HitButton(const Hit& hit);
void HitKingPinata(const Hit& hit, int nSpecialType);
// Takes that many sweets out of a chocolate box.
void EatChocolate(const Hit& hit, int sweets);
// Knocks one pin down. False when the hit's colour finds none.
bool KnockPin(const Hit& hit);
// Takes one hit point from a king pinata.
void RemoveKingPinata(const Hit& hit);

}  // namespace frizo
