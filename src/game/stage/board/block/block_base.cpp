/*
 * Gives a pooled block its kind, shows it, and takes it off the board again. SetBlock takes over
 * the record, clears what an earlier use left, and lets SetUpKind adjust the kinds that need it.
 * Removal goes through Remove, which collects for the goals, and ends in Destroy, which stops the
 * tweens and hands over to the base class; DirectRemove skips the collecting. The two combination
 * moves share one flight and differ in state and look.
 */
#include "game/stage/board/board.h"
#include "game/stage/effects/presentation/special_combine_move.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

constexpr int kPartBoxOpen = 6;
constexpr int kPartBoxShut = 9;
constexpr int kPartCraneShade = 3;
constexpr float kCraneShade = 0.1f;
constexpr int kFirstPinPart = 2;

constexpr int kSoundSlime = 130;
constexpr float kSlimeDelay = 0.1f;
constexpr Vec2 kSlimeScale{100, 100};

constexpr float kLiftSeconds = 0.025f;
constexpr Vec2 kCombiningScale{1.05f, 1.05f};

// The faces of the colour blocks, looked up once, since each block is given its own in every frame.
struct HintFaces : Service {
    // Relies on the colour types running from RED to PURPLE and on MIRRORBALL being the last hint:
    // the array is sized by these two, and operator[] does not check.
    HintFaces() {
        for (int type = eBlockType_RED; type <= eBlockType_PURPLE; ++type) {
            for (const eMathingState hint : EnumValues<eMathingState>()) {
                faces[type][hint] = SpriteRef::Named(EnumName(static_cast<eBlockType>(type)) + EnumName(hint));
            }
        }
    }

    std::array<std::array<SpriteRef, eMathingState_MIRRORBALL + 1>, eBlockType_PURPLE + 1> faces;
};

// Whether the block's leaving is what its goal counts. The other kinds are counted hit by hit, or when they set off.
bool IsCollectedOnRemoval(const FrizoBlockBase& block) {
    switch (block.blockInfo.type) {
        case eBlockType_GIANT_DOLL:
        case eBlockType_CHOCOLATE:
        case eBlockType_KING_PINATA:
        case eBlockType_SODA_BOTTLE:
            // Of a large object only the piece with bIsLargeStart counts, so four pieces do not
            // count as four.
            return block.blockInfo.bIsLargeStart;
        case eBlockType_BOWLINGPIN:
        case eBlockType_CAKE:
        case eBlockType_BILLBOARD:
        case eBlockType_TOYROCKET:
        case eBlockType_STONE_WALL:
        case eBlockType_BUTTON:
        case eBlockType_CRAZYCOW:
            return false;
        case eBlockType_PEA:
            // SetUpKind makes each pea a can, so it counts only once that flag is cleared.
            return !block.bIsPeaCan;
        default:
            return block.blockInfo.special == eSpecial_NONE;
    }
}

}  // namespace

COMPONENT(FrizoBlockBase) {
    schema.Inherit<FrizoObjectBase>();
    FIELDS(objTutorialFinger, objToyRocketBooster, objCrazyCowRun);
    HANDLERS(CrazyCowRunStart, EndCrazyCow, EndToyRocket, MakePigeonEffect, MakeBerryEffect);
    HANDLERS(MakeDollEffect, MakeBallBagJumpEffect, MakeBubbleGunFireEffect, SodaBottleFire);
}

void FrizoBlockBase::SetBlock(FrizoBlockInfo info) {
    // Without a cell it starts a new use. A block that changes kind in its cell keeps its lists,
    // timers and indices.
    if (!cLink) {
        ResetUse();
    }
    blockInfo = std::move(info);
    bIsGravity = blockInfo.bIsGravity;
    // Reset here and not in ResetUse, so that a change of kind in place clears them too.
    bIsToyRocketLaunch = false;
    bIsSodaBottle = false;
    bIsCrazyCowRun = false;
    GetNode().scale = {1, 1};
    objTutorialFinger->SetActive(false);
    ShowKind(blockInfo);
    SetUpKind();
    // Has to read the old state, so it comes before SetState. A block caught in mid-move is put on
    // its cell; one at rest stays as it is.
    if (cLink && state != eBlockState_WAIT) {
        SnapTo(*cLink);
    }
    SetState(eBlockState_WAIT);
}

// It comes from the pool just as its last use left it.
void FrizoBlockBase::ResetUse() {
    animator->Rebind();
    animator->SetEnabled(false);
    // A delayed call from the last use, such as DelayedShowToxic, would otherwise act on the new
    // kind.
    CancelInvoke();
    strLastPlayedAniName.clear();
    lColorBottleInfo.clear();
    lLargeLinkCell.clear();
    lCrabBubbleMake.clear();
    lRemove.clear();
    eSpecialEffectState = eFrizoSpecialEffetState_None;
    bIsHighLight = bIsFrontWall = bIsEndAnimation = false;
    bIsMetamorphosis = bMetamorphosisFrag = bIsMoveVimp = false;
    bIsPeaCan = bIsSodaCheck = bIsBottleFilling = false;
    nPeaIndex = nPreDollIndex = nMaxHP = nNowHp = nPreHP = -1;
    nDepth = nDropLength = 0;
    fFillNowAmount = 0;
    uiSodaBottleGauge = nullptr;
    bWarpCell = nullptr;
}

void FrizoBlockBase::SetUpKind() {
    switch (blockInfo.type) {
        case eBlockType_PIGEON:
            // Only the object stops falling; the record keeps its own flag, unlike in SetFalls.
            bIsGravity = false;
            if (HasPart(kPartBoxShut)) {
                const std::string box = EnumName(blockInfo.type) + EnumName(blockInfo.colorType);
                SetPartSprite(kPartBoxOpen, box + "_b");
                SetPartSprite(kPartBoxShut, box);
            }
            break;
        case eBlockType_BOWLINGPIN:
            // Only a pin without a colour of its own lists its colours, with parts from 2 up: red
            // and blue would get parts 2 and 3.
            for (int part = kFirstPinPart; const eColorType colour : blockInfo.lColorBottle) {
                if (blockInfo.colorType == eColorType_NONE) {
                    lColorBottleInfo.push_back({colour, part++});
                }
            }
            break;
        case eBlockType_CLAWCRANE:
            PartSprite(kPartCraneShade).SetAlpha(kCraneShade);
            break;
        case eBlockType_SODA_BOTTLE:
            nPreHP = blockInfo.nHP;
            break;
        case eBlockType_PEA:
            bIsPeaCan = true;
            break;
        case eBlockType_TOXIC_SLIME:
            // Scale zero hides the overlay until DelayedShowToxic gives it its size.
            PartNode(kPartOverlay).scale = {};
            break;
        default:
            break;
    }
    if (!blockInfo.DrawsItself()) {
        ShowPart(kPartRoot, false);
    }
}

void FrizoBlockBase::SetBlockSprite() {
    if (!blockInfo.DrawsItself()) {
        return;
    }
    // Where nHP is passed the picture follows the hit points; -1 goes with the kinds whose picture
    // does not.
    switch (blockInfo.type) {
        case eBlockType_COLOR_BALL:
        case eBlockType_COLOR_BOX:
        case eBlockType_PAINT:
            SetSprite(eSpriteType_COLOR, -1);
            break;
        case eBlockType_COLORBULB:
            SetSprite(eSpriteType_COLOR, blockInfo.nHP);
            break;
        case eBlockType_BULB:
        case eBlockType_LAYERBOX:
        case eBlockType_AVOCADO:
        case eBlockType_JAR:
        case eBlockType_SAFE:
        case eBlockType_CHOCOLATE:
        case eBlockType_KING_PINATA:
        case eBlockType_BILLBOARD:
        case eBlockType_STONE_WALL:
        case eBlockType_BUTTON:
            SetSprite(eSpriteType_NONE, blockInfo.nHP);
            break;
        case eBlockType_CAKE:
        case eBlockType_CLAWCRANE:
            break;
        default:
            SetSprite(eSpriteType_NONE, -1);
    }
}

void FrizoBlockBase::SetStateSprite(eBlockType eType, eMathingState eState) {
    const bool isWon = FrizoGameManager::I()->eGameState == eState_SUCCESS;
    // Once the game is won, each face asked for is the plain one. at() throws for a type above
    // PURPLE.
    PartSprite(kPartPicture).SetSprite(Use<HintFaces>().faces.at(eType).at(isWon ? eMathingState_NONE : eState));
}

void FrizoBlockBase::SetFalls(bool falls) {
    blockInfo.bIsGravity = falls;
    bIsGravity = falls;
}

int FrizoBlockBase::GetUniqueKey() const {
    return cLink ? blockInfo.nCreateUniqueKey : 0;
}

bool FrizoBlockBase::IsReserved() const {
    const FrizoGameManager& game = *FrizoGameManager::I();
    const int key = blockInfo.nCreateUniqueKey;
    return game.dMakeBallon.contains(key) || game.dMakePea.contains(key) || game.dMakeDoll.contains(key);
}

void FrizoBlockBase::AddScore() const {
    FrizoGameManager::I()->AddScore(FrizoGameManager::GetScoreWithBlock(blockInfo, eSpecialMatchType_NONE));
}

void FrizoBlockBase::Remove() {
    if (!cLink || cLink->bIsProtection) {
        return;
    }
    if (bIsFrontWall) {
        Destroy();
        return;
    }
    FrizoGameStageManager& stage = *FrizoGameStageManager::I();
    const eBlockType type = blockInfo.type;
    if (type == eBlockType_BALL || type == eBlockType_COLOR_BALL) {
        // A plain ball takes number 0; a colour ball of colour 2 gets Particle_rubberball_2.
        const int colour = type == eBlockType_BALL ? 0 : blockInfo.colorType;
        stage.Spawn("Particle", fmt::format("Particle_rubberball_{}", colour), GetNode().position);
    }
    if (IsCollectedOnRemoval(*this)) {
        cLink->CollectBlock();
    }
    // These go as a whole group. This block is one of the pieces, so the last Destroy may find it
    // inactive and then does nothing. A giant doll is not here because CheckDuck removes its
    // pieces itself.
    if (type == eBlockType_BOWLINGPIN || type == eBlockType_CAKE || type == eBlockType_SODA_BOTTLE) {
        for (const Handle<FrizoCell>& piece : stage.bDefault.GroupCells(blockInfo.nGroupIndex)) {
            piece->linkBlock->Destroy();
        }
    }
    Destroy();
}

void FrizoBlockBase::DirectRemove() {
    Destroy();
}

void FrizoBlockBase::Destroy() {
    if (!GetNode().IsActive() || (cLink && cLink->bIsProtection)) {
        return;
    }
    FrizoGameManager::I()->dVimp.erase(blockInfo.nCreateUniqueKey);
    // The flight callbacks hold this block and could otherwise still run on it after its return to
    // the pool.
    Tween::KillAll(GetNode());
    SetState(eBlockState_WAIT);
    FrizoObjectBase::Destroy();
}

void FrizoBlockBase::Destroy(Vec2 /*direction*/) {
    // Picks the overload inherited through the using declaration, not this one; the direction is
    // unused.
    Destroy(true);
}

void FrizoBlockBase::MoveCombineSpecailBlock(float fMoveFactor, float fMoveTime, Vec2 vLastPos) {
    // Set before the flight, since the arrival looks at the state to see whether a glow must go
    // out.
    SetState(eBlockState_MOVESPECIAL);
    nDepth = kDepthFlying;
    ShowPart(kPartGlow, true);
    GetNode().scale = kCombiningScale;
    FlyIntoCombination(fMoveFactor, fMoveTime, vLastPos);
}

void FrizoBlockBase::MoveCombineSpecailCombineBlock(float fMoveFactor, float fMoveTime, Vec2 vLastPos) {
    SetState(eBlockState_MOVECOMBINE);
    FlyIntoCombination(fMoveFactor, fMoveTime, vLastPos);
}

void FrizoBlockBase::FlyIntoCombination(float fMoveFactor, float fMoveTime, Vec2 vLastPos) {
    const auto arrive = [this] {
        eSpecialEffectState = eFrizoSpecialEffetState_MoveEnd;
        if (state == eBlockState_MOVESPECIAL) {
            ShowPart(kPartGlow, false);
        }
    };
    // The lift comes on top of fMoveTime: a move of 0.3 seconds takes 0.325 in all. The arguments
    // are captured by value because this call has returned by the time the second leg starts.
    Glide(GetNode().position + Vec2(0, fMoveFactor), kLiftSeconds, [=, this] {
        sequence =
            Tween::Move(GetNode(), vLastPos, fMoveTime).SetEase(CustomCurve->BlockCombineSpecial).OnComplete(arrive);
    });
}

void FrizoBlockBase::DelayedToxic() {
    FrizoCell::PlayFX(kFxPlain, eBlockType_TOXIC_SLIME, kSoundSlime, true);
    // The slime shows 0.1 seconds after its effect starts.
    Invoke(kSlimeDelay, [this] { DelayedShowToxic(); });
}

void FrizoBlockBase::DelayedShowToxic() {
    PartNode(kPartOverlay).scale = kSlimeScale;
}

}  // namespace frizo
