/*
 * Turns a block's record into a picture and gives that picture its place in the drawing order.
 * ShowKind picks one sub-tree of the template and refills lBlockUIs, and part numbers count in
 * that list, so they hold only until the next kind is shown. PlayAnimation decides which clip
 * requests get through. For sorting, SetObjectDepth takes the order from the block below through
 * GetSortingOrder, and ApplySorting passes it to the panel, the cell's front layer and the wall.
 */
#include "game/stage/board/board.h"
#include "game/stage/effects/presentation/special_combine_move.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

// The order of a block in row 0 that is sorted by its row.
constexpr int kTopRowOrder = 15;

// Looked up once, since every block is sorted in every frame.
struct BoardLayers : Service {
    SortingLayer block = SortingLayer::Named("Block");
    SortingLayer front = SortingLayer::Named("Front");
    SortingLayer tool = SortingLayer::Named("Tool");
    SortingLayer tutorial = SortingLayer::Named("Tutorial");
};

Handle<FrizoWall> WallAnchoredAt(FrizoCell& cell) {
    const FrizoGameManager& game = *FrizoGameManager::I();
    for (const auto* const walls : {&game.lIceWall, &game.lConcreteWall}) {
        for (const Handle<FrizoWall> wall : *walls) {
            // Only the cell with the wall's own coordinates finds it. Ice walls are searched
            // before concrete ones, and the result may be empty.
            if (wall && wall->wallInfo.pCoord == cell.pCoord) {
                return wall;
            }
        }
    }
    return game.GetFrontBlindCellTutorial(cell);
}

bool IsCombining(const FrizoBlockBase& block) {
    return block.state == eBlockState_MOVESPECIAL || block.state == eBlockState_MOVECOMBINE;
}

}  // namespace

COMPONENT(FrizoObjectBase) {
    FIELDS(CustomCurve, objBaseBlock, objBomb, objFireWorkH, objFireWorkV, objMirrorBall);
    FIELDS(objPigeonBox, objBulb, objLarge, objColorBottle, objBillBoard, objBigPinata, objChocoBox, objBallBasket);
    FIELDS(objBubbleGum, objSnail, objBall, objLocker, objBubbleGunLeft, objBubbleGunRight, objClawCrane, objToyRocket);
    FIELDS(objCrazyCow, objSodaBottle, objCake, objStoneWall, objSpecialPigeonBox, objBerrybush, objPea, objCheese);
    FIELDS(objDollBox, objCrab, objDinoEgg, objButton, objSewage, objMoneyJar, objColorBulb, objVimp);
    HANDLERS(MidAnimation, EndAnimation, ReBindAni, SodaBurst, SnailHide, SnailOut, BubbleGunSpriteChange, CrabBubble);
    HANDLERS(SetSpriteInAnimationForLockerGold, SetSpriteInAnimationForLockerBase, SetSpriteInAnimationForLockerDoor);
    HANDLERS(CrazyCowSpriteSet, HitCrazyCowSpriteSet, SetBoosterBigSprite, ChangeBoosterSprite);
}

void FrizoObjectBase::Awake() {
    animator = GetNode().GetComponent<Animator>();
    panel = GetNode().GetComponent<Panel>();
}

Handle<FrizoBlockBase> FrizoObjectBase::LinkedBlock() const {
    return cLink ? cLink->linkBlock : nullptr;
}

void FrizoObjectBase::Destroy(bool bIsEffect) {
    if (bIsEffect) {
        // The effect is made while the block still has its cell, which the other Destroy takes
        // away.
        CreateDestroyEffect();
    }
    Destroy();
}

void FrizoObjectBase::Destroy() {
    if (cLink) {
        cLink->SetLinkBlock(nullptr);
    }
    GetNode().SetActive(false);
}

Handle<Node> FrizoObjectBase::KindObject(const FrizoBlockInfo& info) const {
    using Self = FrizoObjectBase;
    // Kinds whose object follows from the type alone. Specials and the coloured variants of the
    // pigeon box and the bubble gun are decided before the table is read, and a type without a row
    // gets the base block.
    static constexpr std::pair<eBlockType, Handle<Node> Self::*> kKinds[] = {
        {eBlockType_BALL, &Self::objBall},
        {eBlockType_GIANT_DOLL, &Self::objLarge},
        {eBlockType_PIGEON, &Self::objPigeonBox},
        {eBlockType_BULB, &Self::objBulb},
        {eBlockType_BUBBLE_GUM, &Self::objBubbleGum},
        {eBlockType_CHOCOLATE, &Self::objChocoBox},
        {eBlockType_KING_PINATA, &Self::objBigPinata},
        {eBlockType_SNAILBRO, &Self::objSnail},
        {eBlockType_BOWLINGPIN, &Self::objColorBottle},
        {eBlockType_BUBBLE_GUN, &Self::objBubbleGunLeft},
        {eBlockType_SAFE, &Self::objLocker},
        {eBlockType_BILLBOARD, &Self::objBillBoard},
        {eBlockType_BALL_BASKET, &Self::objBallBasket},
        {eBlockType_CLAWCRANE, &Self::objClawCrane},
        {eBlockType_TOYROCKET, &Self::objToyRocket},
        {eBlockType_CRAZYCOW, &Self::objCrazyCow},
        {eBlockType_SODA_BOTTLE, &Self::objSodaBottle},
        {eBlockType_CAKE, &Self::objCake},
        {eBlockType_STONE_WALL, &Self::objStoneWall},
        {eBlockType_BERRYBUSH, &Self::objBerrybush},
        {eBlockType_PEA, &Self::objPea},
        {eBlockType_CHEESE, &Self::objCheese},
        {eBlockType_DOLLBOX, &Self::objDollBox},
        {eBlockType_CRAB, &Self::objCrab},
        {eBlockType_DINOEGG, &Self::objDinoEgg},
        {eBlockType_BUTTON, &Self::objButton},
        {eBlockType_TOXIC_SLIME, &Self::objSewage},
        {eBlockType_MONEY_JAR, &Self::objMoneyJar},
        {eBlockType_COLORBULB, &Self::objColorBulb},
    };
    if (info.IsSpecial()) {
        switch (info.special) {
            case eSpecial_VERTICAL:
                return objFireWorkV;
            case eSpecial_HORIZONTAL:
                return objFireWorkH;
            case eSpecial_BOMB:
                return objBomb;
            default:
                // One ball per colour, counted from red: red takes entry 0 and the type after it
                // entry 1. A type outside the list throws.
                return objMirrorBall.at(info.type - eBlockType_RED);
        }
    }
    // The special box is for a colour that is set but is not among the four numbered ones. With no
    // colour the table gives the ordinary box.
    if (info.type == eBlockType_PIGEON && FourColourNumber(info.colorType) < 0 && info.colorType != eColorType_NONE) {
        return objSpecialPigeonBox;
    }
    // Without a colour the gun falls through to the table, which gives the left one.
    if (info.type == eBlockType_BUBBLE_GUN && info.colorType != eColorType_NONE) {
        return objBubbleGunRight;
    }
    const auto kind = std::ranges::find(kKinds, info.type, [](const auto& row) { return row.first; });
    return kind != std::end(kKinds) ? this->*kind->second : objBaseBlock;
}

void FrizoObjectBase::ShowKind(const FrizoBlockInfo& info) {
    // A block is used again for other kinds, so the objects of its last one are hidden before the
    // new one is chosen.
    for (const Handle<Node>& shown : lShownKinds) {
        shown->SetActive(false);
    }
    const Handle<Node> kind = KindObject(info);
    // The base is noted as well because an overlay kind shows it too, and the vimp because it is
    // switched on apart from the kind.
    lShownKinds = {kind, objBaseBlock, objVimp};
    const std::array overlays{objBall, objPigeonBox, objBulb, objBubbleGum, objSewage, objMoneyJar};
    if (std::ranges::count(overlays, kind) > 0) {
        InitActiveObjectWithBase(*kind);
    } else {
        InitActiveObject(*kind);
    }
    objVimp->SetActive(info.type == eBlockType_VIMP);
}

void FrizoObjectBase::InitActiveObject(Node& obj) {
    // Part numbers start again at 0 with each kind.
    lBlockUIs.clear();
    AddParts(obj);
    obj.SetActive(true);
}

// The overlay stays hidden until a rule shows it.
void FrizoObjectBase::InitActiveObjectWithBase(Node& obj) {
    InitActiveObject(*objBaseBlock);
    // The overlay's parts are numbered on from the base's. kPartOverlay is 5, which holds only as
    // long as the base has five parts, 0 to 4.
    AddParts(obj);
}

void FrizoObjectBase::AddParts(Node& obj) {
    // Inactive parts are included so that the numbers do not depend on what happens to be hidden.
    // Init may also switch one on again.
    for (const Handle<FrizoBlockResourceInfo>& part :
         obj.GetComponentsInChildren<FrizoBlockResourceInfo>(Inactive::Include)) {
        part->Init();
        lBlockUIs.push_back(part);
    }
}

void FrizoObjectBase::PlayAnimation(std::string_view strAniName, int nLayer, bool bIsForce, bool bIsReBind) {
    const Handle<FrizoBlockBase> block = LinkedBlock();
    // Once a clip ending in "_run" has started, a cow takes no other clip, not even a forced one.
    const bool isCowOnItsWay =
        block && block->blockInfo.type == eBlockType_CRAZYCOW && strLastPlayedAniName.ends_with("_run");
    // Done before the request is judged, so a refused one still leaves the animator running.
    animator->SetEnabled(true);
    // A normalised time below 1 means that the present clip has not reached its end.
    if (isCowOnItsWay || (!bIsForce && animator->NormalisedTime() < 1)) {
        return;
    }
    // bIsReBind counts only together with bIsForce.
    if (bIsForce && bIsReBind) {
        animator->Rebind();
    }
    animator->Play(strAniName, nLayer);
    strLastPlayedAniName = strAniName;
    if (!block) {
        return;
    }
    const eBlockType type = block->blockInfo.type;
    // The root may have been hidden in earlier use, and the clip would then play on nothing.
    if (type <= eBlockType_PURPLE && strAniName == "Block_Appear") {
        ShowPart(kPartRoot, true);
    }
    const bool spreads = type == eBlockType_BUBBLE_GUM || type == eBlockType_TOXIC_SLIME;
    // Runs for each clip that these kinds start, unless the cell has a sub-type. cLink is sure to
    // be set here, because the block was reached through it.
    if (spreads && cLink->cellInfo.subType == eSubCellType_None) {
        FrizoCell::PlayEffectParticle(cLink, 0);
    }
}

void FrizoObjectBase::ReBindAni() {
    animator->Rebind();
}

int FrizoObjectBase::GetSortingOrder(bool bIsDefault) const {
    const FrizoCell* const below = bIsDefault ? nullptr : cLink->bottomCell().Get();
    const FrizoBlockBase* const lower = below ? below->linkBlock.Get() : nullptr;
    // These blocks are not built upon: their panel's order may hold a lift of their own, which
    // would pass on to every block above. The row decides instead, giving 15 in row 0 and 12 in
    // row 3.
    if (!lower || lower->blockInfo.special != eSpecial_NONE || lower->state == eBlockState_SHUFFLE ||
        IsCombining(*lower)) {
        return kTopRowOrder - cLink->pCoord.y;
    }
    // Over a block of order 12 this one gets 13, or 14 if a wall covers the lower one. The order
    // read is the one last applied, so a change below climbs one block at a time when the upper
    // ones are sorted first.
    return lower->panel->order.value_or(0) + (lower->bIsFrontWall ? 2 : 1);
}

void FrizoObjectBase::SetObjectDepth(int nDepth) {
    if (cLink) {
        ApplySorting(nDepth + GetSortingOrder(false));
    }
}

void FrizoObjectBase::SetObjectDepth(bool bIsDefault) {
    if (cLink) {
        ApplySorting(GetSortingOrder(bIsDefault));
    }
}

// These clips reach over the cells around it.
bool FrizoObjectBase::IsLiftedByClip() const {
    const std::string_view clip = strLastPlayedAniName;
    // The name stays after the clip has ended, so the time has to be asked as well.
    return (clip == "IngameItem_summon" || clip == "MissionObj_50_Crab_bubble") && animator->NormalisedTime() < 1;
}

// The parts follow the panel. The cell's front layer and a wall go into the tutorial's light with the block.
void FrizoObjectBase::ApplySorting(int order) {
    const BoardLayers& layers = Use<BoardLayers>();
    const bool isLit = bIsHighLight && FrizoGameManager::I()->bIsTutorial;
    FrizoCell& cell = *cLink;
    panel->order = order;
    // The tutorial's light goes before the lift, so a lit block stays in the tutorial layer even
    // during these clips.
    if (!isLit && IsLiftedByClip()) {
        panel->layer = layers.tool;
    } else {
        // Combining blocks use the tutorial layer with or without a tutorial. Unless it is lit,
        // the cell must still hold its block here.
        panel->layer = isLit || IsCombining(*cell.linkBlock) ? layers.tutorial : layers.block;
    }
    if (cell.cellInfo.subType != eSubCellType_None) {
        cell.FrontPanel->layer = isLit ? layers.tutorial : layers.block;
        // One step over the block, so that the front layer covers it.
        cell.FrontPanel->order = order + 1;
    }
    if (const Handle<FrizoWall> wall = bIsFrontWall ? WallAnchoredAt(cell) : nullptr) {
        // Only the layer changes; the wall keeps its own order. Of the blocks behind a wall, just
        // the one at its anchor cell gets this far.
        wall->panel->layer = isLit ? layers.tutorial : layers.front;
    }
}

}  // namespace frizo
