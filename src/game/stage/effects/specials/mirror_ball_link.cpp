/*
 * Draws a beam from a mirror ball's cell to a block and puts a marker on that block. Init resets
 * the object for its next use, Update lengthens the beam and keeps its end on the block, and
 * Arrive runs once per link. When the block goes, the beam switches itself off, and OnDisable
 * takes the marker along.
 */
#include "game/stage/effects/specials/mirror_ball_link.h"

#include "game/stage/effects/stage_tools.h"

namespace frizo {
namespace {

constexpr float kArrivalShare = 0.8f;

}  // namespace

COMPONENT(FrizoMirrorBallEffectObject) {
    FIELDS(line, core, colours);
}

void FrizoMirrorBallEffectObject::Init(Handle<FrizoCell> start_cell, Handle<FrizoCell> end_cell,
                                       const FrizoBlockInfo& block_info, float fLineTime) {
    GetNode().SetActive(true);
    cStart = start_cell;
    cEnd = end_cell;
    fLineLinkTime = fLineTime;
    fTime = 0;
    linked = false;
    // The list must start at red and cover each type a ball can have, since at() throws beyond its
    // end.
    line->color = colours.at(block_info.type - eBlockType_RED);
    line->points = {cStart->Position(), cStart->Position()};
    core->points = line->points;
}

bool FrizoMirrorBallEffectObject::Joins(Handle<FrizoCell> start_cell, Handle<FrizoCell> end_cell) const {
    return cStart == start_cell && cEnd == end_cell;
}

void FrizoMirrorBallEffectObject::Update() {
    const Handle<FrizoBlockBase> block = cEnd->linkBlock;
    if (!block) {
        GetNode().SetActive(false);
        return;
    }
    // With a link time of 0.2 seconds, fTime gains 5 a second and passes kArrivalShare after 0.16.
    fTime += Time::Delta() / fLineLinkTime;
    const Vec2 end = block->GetNode().position;
    line->SetPoint(1, Lerp(cStart->Position(), end, Clamp01(fTime)));
    core->points = line->points;

    if (!linked && fTime >= kArrivalShare) {
        Arrive(*block);
    }
    if (marker) {
        marker->position = end;
    }
    if (linked && block->blockInfo.special == eSpecial_NONE) {
        block->PlayAnimation("Candy_BlockConnect", 0, false, true);
    }
}

void FrizoMirrorBallEffectObject::Arrive(FrizoBlockBase& block) {
    linked = true;
    if (block.blockInfo.special != eSpecial_NONE) {
        FlashNewSpecial(block.GetNode().position);
        // The ball changed the block's data when it sent the beam; now the block takes them over.
        block.SetBlock(block.blockInfo);
    }
    marker = SpawnEffect("FrizoBlockEffect-MirrorBall_Projectile_target", block.GetNode().position);
}

void FrizoMirrorBallEffectObject::OnDisable() {
    if (marker) {
        marker->SetActive(false);
        marker = nullptr;
    }
}

}  // namespace frizo
