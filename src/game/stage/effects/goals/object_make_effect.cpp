/*
 * Carries a newly made goal object from its maker to a reserved place. Each Init stores its target
 * before Begin places the node and plays the firing clip, because the clip's events call the fly
 * handlers, which read that target. Fly moves the node along an arc and runs a landing step at the
 * end. That step uses up the reservation held by the game flow, and a bubble or block appears only
 * if there was one. The node then switches itself off.
 */
#include "game/stage/effects/goals/object_make_effect.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "game/stage/effects/presentation/particle_effect_object.h"
#include "game/stage/effects/stage_tools.h"

namespace frizo {
namespace {

// A flight takes 0.1 seconds for every 76 units, so 380 units take half a second.
constexpr float kSecondsPerUnit = 0.1f / 76;
constexpr float kTossTime = 0.5f;
constexpr int kSoundDoll = 89;
constexpr int kFirstLoosePea = 4;  // The pictures before it are those of the can.
constexpr std::array kDollExtraParts{2, 3, 4};

// Halfway in direction and in length, as seen from the board's middle, which makes the flight an arc around it.
Vec2 SphericalMidpoint(Vec2 from, Vec2 to) {
    // From (100, 0) to (0, 300) the directions average to about (0.71, 0.71) and the lengths to
    // 200, giving about (141, 141). The straight midpoint would be (50, 150), nearer the middle.
    const Vec2 direction = (from.Normalized() + to.Normalized()).Normalized();
    return direction * ((from.Length() + to.Length()) / 2);
}

}  // namespace

COMPONENT(FrizoObjecMakeEffect) {
    FIELDS(uiEffect, objSprite, objTotalPea, objPea, animator);
    HANDLERS(DollFly, PeaFly, BallFly, PlayDollSound);
    // The side only selects the clip. Both events lead to the same flight, since the target is
    // already in bEndCell.
    schema.Handler("BubbleFlyL", &FrizoObjecMakeEffect::BubbleFly);
    schema.Handler("BubbleFlyR", &FrizoObjecMakeEffect::BubbleFly);
}

void FrizoObjecMakeEffect::InitBubble(Handle<FrizoCell> endCell, Handle<FrizoCell> /*startCell*/, Vec2 start,
                                      eColorType side) {
    bEndCell = endCell;
    Begin(start, EnumName(eSubCellType_BUBBLE),
          side == eColorType_NONE ? "MissionObjMakeEffect_42_BubbleGun_fire_L"
                                  : "MissionObjMakeEffect_42_BubbleGun_fire_R");
}

void FrizoObjecMakeEffect::InitDoll(Handle<FrizoBlockBase> endBlock, Handle<FrizoCell> /*startCell*/, Vec2 start) {
    bEndBlock = endBlock;
    Begin(start, EnumName(eBlockType_DOLL), "MissionObjMakeEffect_57_ClawCrane_play");
}

void FrizoObjecMakeEffect::InitBallon(Handle<FrizoBlockBase> endBlock, Handle<FrizoCell> /*startCell*/, Vec2 start) {
    bEndBlock = endBlock;
    Begin(start, EnumName(eBlockType_BALL), "MissionObjMakeEffect_47_BallBag_Jump");
    // If no particle comes back, the ball flies without its glow.
    if (const Handle<Node> glow = SpawnParticle("missionObj_47_rubberball_glow", GetNode().position)) {
        glow->GetComponent<FrizoEffectTrace>()->Init(objSprite);
    }
}

void FrizoObjecMakeEffect::InitPea(Handle<FrizoBlockBase> endBlock, Handle<FrizoCell> /*startCell*/, Vec2 start,
                                   int peaIndex) {
    bEndBlock = endBlock;
    nPeaIndex = peaIndex;
    // Every picture is set each time, so one left on by an earlier pea goes off. The index must
    // lie within objPea.
    for (const Handle<Node> pea : objPea) {
        pea->SetActive(pea == objPea.at(peaIndex));
    }
    // Clip names count from 1, so index 0 plays the clip that ends in 1.
    Begin(start, "", Format("MissionObjMakeEffect_64_Pea_popup_{0}", peaIndex + 1));
}

// Peas have pictures of their own, and pass no sprite.
void FrizoObjecMakeEffect::Begin(Vec2 start, std::string_view sprite, std::string_view clip) {
    // The node must stand at the start before the clip runs, since the flight begins from wherever
    // the node is when the event comes.
    GetNode().SetWorldPosition(start);
    GetNode().SetActive(true);
    animator->Rebind();
    uiEffect->SetSprite(sprite);
    objSprite->SetActive(!sprite.empty());
    objTotalPea->SetActive(sprite.empty());
    animator->Play(clip);
}

void FrizoObjecMakeEffect::BubbleFly() {
    Fly(*objSprite, bEndCell->GetNode(), std::nullopt, [this] { LandBubble(); });
}

void FrizoObjecMakeEffect::DollFly() {
    Fly(*objSprite, bEndBlock->GetNode(), std::nullopt, [this] {
        // Without a reservation there is no new doll, and no parts to hide.
        if (const Handle<FrizoBlockBase> doll = Land(Game().dMakeDoll, eBlockType_DOLL)) {
            for (const int part : kDollExtraParts) {
                doll->ShowPart(part, false);
            }
        }
    });
}

void FrizoObjecMakeEffect::PeaFly() {
    Fly(*objPea.at(nPeaIndex), bEndBlock->GetNode(), kTossTime, [this] {
        const Handle<FrizoBlockBase> pea = Land(Game().dMakePea, eBlockType_PEA);
        if (!pea) {
            return;
        }
        pea->bIsPeaCan = false;
        // Loose pea 0 gets picture 4, pea 1 gets picture 5, and so on.
        pea->nPeaIndex = kFirstLoosePea + nPeaIndex;
        pea->SetSprite(eSpriteType_NONE, -1);
        // Land has already taken this pea's entry out, so an empty map means that no pea is still
        // awaited. The count is not checked while others are on their way.
        if (Game().dMakePea.empty()) {
            Stage().CheckPeaMissionCount();
        }
    });
}

void FrizoObjecMakeEffect::BallFly() {
    Fly(*objSprite, bEndBlock->GetNode(), kTossTime, [this] {
        if (const Handle<FrizoBlockBase> ball = Land(Game().dMakeBallon, eBlockType_BALL)) {
            ball->PlayAnimation("MissionObj_47_Ball_appear", 0, false, true);
        }
    });
}

void FrizoObjecMakeEffect::PlayDollSound() {
    PlayEffectSound(kSoundDoll);
}

// The firing clip has moved the picture off the object's origin, and it is the picture that must land on the target.
void FrizoObjecMakeEffect::Fly(const Node& picture, const Node& target, std::optional<float> seconds,
                               std::function<void()> land) {
    const Vec2 from = GetNode().position;
    // The picture's offset is taken off the target. With the target at (200, 100) and the picture
    // 30 above the origin, the origin flies to (200, 70) and the picture ends on the target.
    const Vec2 to = target.position - GetNode().ToLocal(picture.WorldPosition());
    // The distance is measured straight, not along the arc. Peas and balls pass a fixed time, so a
    // long toss is faster, not longer.
    const float duration = seconds.value_or(Distance(from, to) * kSecondsPerUnit);
    Tween::MoveAlong(GetNode(), {SphericalMidpoint(from, to), to}, duration, PathKind::CatmullRom)
        .SetEase(Ease::InOutCirc)
        .OnComplete([this, land = std::move(land)] {
            land();
            GetNode().SetActive(false);
        });
}

void FrizoObjecMakeEffect::LandBubble() {
    // The number erased tells whether the cell was still reserved. A second bubble for the same
    // name finds nothing and blows none.
    if (Game().dMakeBubble.erase(bEndCell->strCellName) > 0) {
        bEndCell->BlowBubble();
    }
}

// The target may have gone and its object be in use again: then any reservation in its cell will do.
Handle<FrizoCell> FrizoObjecMakeEffect::TakeReservedCell(Reservations& reservations) {
    const Handle<FrizoCell> cell = bEndBlock->cLink;
    // The unique key is tried first, because it identifies the very block that was reserved.
    auto found = reservations.find(bEndBlock->blockInfo.nCreateUniqueKey);
    if (found == reservations.end()) {
        found = std::ranges::find_if(reservations, [&](const auto& entry) { return entry.second->cLink == cell; });
    }
    if (found == reservations.end()) {
        return nullptr;
    }
    reservations.erase(found);
    // A target that is no longer linked to a cell is placed by where its node stands.
    return cell ? cell : Game().GetCellWithPos(bEndBlock->GetNode().WorldPosition());
}

Handle<FrizoBlockBase> FrizoObjecMakeEffect::Land(Reservations& reservations, eBlockType type) {
    // The reservation goes before the block is made, so callers can test the map afterwards to see
    // what is still to land.
    const Handle<FrizoCell> cell = TakeReservedCell(reservations);
    return cell ? ReplaceBlock(*cell, FrizoBlockInfo(type)) : nullptr;
}

}  // namespace frizo
