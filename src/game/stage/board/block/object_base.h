#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/panel.h"
#include "engine/motion/animator.h"
#include "game/stage/board/block/block_resource_info.h"
#include "game/stage/board/board_info.h"

namespace frizo {

class FrizoEffectSpecialCombineMove;

enum eSpriteType : int { eSpriteType_NONE, eSpriteType_COLOR };

enum eFrizoSpecialEffetState : int {
    eFrizoSpecialEffetState_None,
    eFrizoSpecialEffetState_Moving,
    eFrizoSpecialEffetState_MoveEnd,
};

// Parts that most kinds have in the same place.
inline constexpr int kPartRoot = 0;  // Hiding it hides the whole picture.
inline constexpr int kPartPicture = 1;
inline constexpr int kPartGlow = 2;
inline constexpr int kPartBombGlow = 5;
inline constexpr int kPartOverlay = 5;  // The first part of a kind that is drawn over the base: gum, slime, a light.

// One pin of a bowling alley of several colours.
struct cColorBottleInfo {
    eColorType eColor = eColorType_NONE;
    int nIndex = 0;  // The part that draws it.
};

// How a block looks. Its template holds a sub-tree for every kind; this class picks the pictures of the one that is
// shown, plays its clips, answers their events and sorts it among the other blocks.
class FrizoObjectBase : public Component {
  public:
    static void Describe(Schema<FrizoObjectBase>& schema);

    // A crab is blowing bubbles, so the move is not over yet.
    static inline bool isBubble = false;

    // The parts of the kind that is shown, depth first, inactive ones included.
    std::vector<Handle<FrizoBlockResourceInfo>> lBlockUIs;
    Handle<Panel> panel;
    Handle<Animator> animator;
    Handle<FrizoCell> cLink;
    Handle<FrizoEffectSpecialCombineMove> CustomCurve;
    bool bIsHighLight = false;  // By the tutorial.
    bool bIsGravity = false;
    bool bIsEndAnimation = false;  // A goal maker has been switched off.
    bool bIsFrontWall = false;     // A wall covers it.
    std::string strLastPlayedAniName;
    std::vector<cColorBottleInfo> lColorBottleInfo;
    CellList lLargeLinkCell;  // A cake's cells, clockwise from its anchor.
    eFrizoSpecialEffetState eSpecialEffectState = eFrizoSpecialEffetState_None;
    CellList lCrabBubbleMake;

    void Awake() override;
    virtual void SetLinkCell(Handle<FrizoCell> cell) { cLink = cell; }
    virtual void CreateDestroyEffect() {}
    virtual bool IsStop() { return true; }
    virtual void Destroy(bool bIsEffect);
    // Leaves the cell and goes back to the pool.
    virtual void Destroy();

    void SetGravity(bool bIsSet) { bIsGravity = bIsSet; }

    // A part that the present kind does not have is a failure.
    Node& PartNode(int index) const { return lBlockUIs.at(index)->GetNode(); }
    Sprite& PartSprite(int index) const { return *lBlockUIs.at(index)->sprite; }
    bool HasPart(int index) const { return index < std::ssize(lBlockUIs); }
    bool IsPartShown(int index) const { return PartNode(index).IsActive(); }
    void ShowPart(int index, bool show) const { PartNode(index).SetActive(show); }
    void SetPartSprite(int index, std::string_view name) const { PartSprite(index).SetSprite(name); }

    // Chooses the pictures for the record and these hit points (-1 for none).
    void SetSprite(eSpriteType eType, int nHP);

    // A request that is not forced is dropped while another state is running.
    void PlayAnimation(std::string_view strAniName, int nLayer, bool bIsForce, bool bIsReBind);
    void ReBindAni();

    // Sorts it one step above the block below, and `nDepth` higher still.
    void SetObjectDepth(int nDepth);
    // With true it is sorted by its row alone.
    void SetObjectDepth(bool bIsDefault);
    int GetSortingOrder(bool bIsDefault) const;

    // Clip events.
    void MidAnimation();
    void EndAnimation();
    void SodaBurst();
    void SetSpriteInAnimationForLockerGold();
    void SetSpriteInAnimationForLockerBase(const std::string& strSpriteName);
    void SetSpriteInAnimationForLockerDoor(const std::string& strSpriteName);
    void SnailHide();
    void SnailOut();
    void BubbleGunSpriteChange();
    void CrazyCowSpriteSet(int nSetp);
    void HitCrazyCowSpriteSet();
    void CrabBubble();
    void SetBoosterBigSprite();
    void ChangeBoosterSprite();

  protected:
    // The block of its cell, which is itself. Empty while it is off the board.
    Handle<FrizoBlockBase> LinkedBlock() const;
    // Hides every kind and shows the record's.
    void ShowKind(const FrizoBlockInfo& info);

  private:
    void InitActiveObject(Node& obj);
    void InitActiveObjectWithBase(Node& obj);
    void AddParts(Node& obj);
    Handle<Node> KindObject(const FrizoBlockInfo& info) const;
    void ApplySorting(int order);
    bool IsLiftedByClip() const;

    Handle<Node> objBaseBlock, objPigeonBox, objBulb, objLarge, objColorBottle, objBillBoard, objBomb, objFireWorkH,
        objFireWorkV, objBigPinata, objChocoBox, objBallBasket, objBubbleGum, objSnail, objBall, objLocker,
        objBubbleGunLeft, objBubbleGunRight, objClawCrane, objToyRocket, objCrazyCow, objSodaBottle, objCake,
        objStoneWall, objSpecialPigeonBox, objBerrybush, objPea, objCheese, objDollBox, objCrab, objDinoEgg, objButton,
        objSewage, objMoneyJar, objColorBulb, objVimp;
    std::vector<Handle<Node>> objMirrorBall;
    std::vector<Handle<Node>> lShownKinds;
};

}  // namespace frizo
