#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/collider.h"
#include "game/stage/board/block/block_base.h"
#include "game/stage/gameflow/match_types.h"

namespace frizo {

// The corners a hole shares with real cells.
enum eCellMaskType : int {
    eCellMaskType_NONE = -1,
    eCellMaskType_BASE,
    eCellMaskType_HOLE,
    eCellMaskType_TL,
    eCellMaskType_TR,
    eCellMaskType_BR,
    eCellMaskType_BL,
    eCellMaskType_TRL,
    eCellMaskType_TBR,
    eCellMaskType_BLR,
    eCellMaskType_TBL,
    eCellMaskType_SIZE,
};

// The first argument of PlayFX: in which of the stage manager's sets a sound is remembered.
inline constexpr int kFxPlain = 0;
inline constexpr int kFxFront = 1;
inline constexpr int kFxSpecial = 2;

// One square of the board, holes included. It holds at most one block, draws its floor and front layer, spawns new
// blocks, and knows what a hit does to whatever stands in a cell.
class FrizoCell : public Component {
  public:
    static constexpr float fDefaultDisableDropTime = 0.2f;
    static constexpr float fProtectionTime = 0.2f;
    static constexpr float kHoldDrop = std::numeric_limits<float>::max();

    static void Describe(Schema<FrizoCell>& schema);

    static inline bool bEnableCreateBlock = true;

    FrizoCellInfo cellInfo;
    Point pCoord;
    std::string strCellName;
    Handle<FrizoBlockBase> linkBlock;

    // Written by the search for a tapped group.
    eMatchType matchType = eMatchType_NONE;
    Handle<FrizoCell> matchBenchmarkCell;
    CellList lMatchCell;

    bool bDisableDrop = false;
    bool bIsProtection = false;
    bool bIsCreateingBlock = false;
    bool bIsToyRocket = false;  // In the path of a launch: nothing spawns here or falls in.
    bool bIsWillMakeSpecial = false;

    Handle<Node> objBubble;
    Handle<Node> objBubbleEffect;
    Handle<Node> objJail;
    Handle<Node> objGoldCage;
    Handle<Node> ojbWarpInEffect;
    Handle<Node> ojbWarpOutEffect;
    Handle<Panel> FrontPanel;
    Handle<Animator> animator;
    Handle<Collider> TouchCollider;

    void Awake() override;
    void Update() override;

    void SetCell(const FrizoCellInfo& info, Point coord);

    // These are empty outside the board.
    Handle<FrizoCell> GetNearCell(int dx, int dy) const { return board->CellAt(pCoord + Point(dx, dy)); }
    Handle<FrizoCell> topCell() const { return GetNearCell(0, -1); }
    Handle<FrizoCell> bottomCell() const { return GetNearCell(0, 1); }
    Handle<FrizoCell> leftCell() const { return GetNearCell(-1, 0); }
    Handle<FrizoCell> rightCell() const { return GetNearCell(1, 0); }
    // Above, below, left, right.
    std::array<Handle<FrizoCell>, 4> Neighbours() const { return {topCell(), bottomCell(), leftCell(), rightCell()}; }

    // A hole.
    bool IsLock() const { return cellInfo.type == eCellType_EMPTY; }
    bool IsCaged() const { return cellInfo.subType == eSubCellType_JAIL || cellInfo.subType == eSubCellType_GOLDCAGE; }
    bool IsEmptyObject() const { return IsLock() || !linkBlock; }
    // NONE without a block.
    eBlockType BlockType() const { return linkBlock ? linkBlock->blockInfo.type : eBlockType_NONE; }
    // Below the cell root, which lies where the block root does.
    Vec2 Position() const { return GetNode().position; }

    // A block that is not `bIsFirst` falls in.
    Handle<FrizoBlockBase> CreateBlock(FrizoBlockInfo info, Vec2 worldPosition, bool bIsFirst);
    Handle<FrizoBlockBase> CreateBlock(FrizoBlockInfo info, bool bIsFirst);
    // Linking restarts the step of the block's state.
    void SetLinkBlock(Handle<FrizoBlockBase> block);
    void SetLinkBlock(Handle<FrizoBlockBase> block, eBlockState state);
    void SwitchLinkBlock(Handle<FrizoCell> cell);

    // Nothing falls in or spawns until the cell's next update, however long the time is.
    void DisableDrop(float time = kHoldDrop);
    // Its block cannot be removed for a moment.
    void SetProtection(bool protect);

    void InitMatchValue();
    void SetBenchmarkCell(Handle<FrizoCell> cell) { matchBenchmarkCell = cell; }
    bool ChecMatchFrizo(Handle<FrizoCell> startCell) const;
    bool CheckLinkBlockType(Handle<FrizoCell> cell) const;
    int GetMatchCount(int dx, int dy) const;
    Vec2 GetMatchCellCenterPos() const;
    bool IsCreateLine() const;
    bool IsDropLine() const;

    // Removes the group that was found from this cell; each of its blocks hits its neighbours.
    void RemoveMatchBlocks(bool bIsSpecial);
    // A special hits `bCell` itself; a matched block hits the four cells around it.
    void CheckMissionBlock(Handle<FrizoCell> bCell, bool bSpecial, bool bIsOverlapSound, int nSpecialType);
    // One hit on one cell, by the block with that record. False when no rule applies to what stands there.
    bool CheckFrizoProcessBlock(Handle<FrizoCell> cell, const FrizoBlockInfo& blockInfo, bool bIsOverlapSound,
                                bool bIsSpecial, int nSpecialType);
    void CheckSpecialFrizoProcessBlock(Handle<FrizoCell> cell, const FrizoBlockInfo& blockInfo, bool bIsOverlapSound,
                                       int nSpecialType);
    // A snail or mouse hides again.
    void Metamorphosis();
    Routine WaitCrayCowEndSpecial(Handle<FrizoCell> bCell, bool bIsOverlapSound);

    // Breaks the front layer, if there is one, with its sound and particle, and collects it. Copes with an empty cell.
    void BreakFront(bool bIsOverlapSound, int nFlag = kFxFront);
    // Only clears the front layer and frees the block.
    void RemoveFront();
    // Covers the cell with a new bubble.
    void BlowBubble();
    void WobbleBubble();
    // Shows the picture of its front layer, or none.
    void ShowFront(bool show);

    // Adds the record of its block to the collected ones, with praise and a flight to the goal.
    void CollectBlock() { CollectBlock(*this); }
    // The same for a large object, whose flight starts from another of its cells.
    void CollectBlock(FrizoCell& flightStart);
    // Plays a sound of the group "FX". Unless it may overlap, each type sounds once a move.
    static void PlayFX(int nFlag, int nType, int nSound, bool bIsOverlapSound);
    // The burst of a hit on the cell's front layer, or else on its block. `nFlag` picks the stage of the damage.
    static void PlayEffectParticle(Handle<FrizoCell> bCell, int nFlag, int nPosFlag = -1);

    // Clip events.
    void BubbleEffectOn();
    void BubbleEffectOff();
    void EndAnimation();

  protected:
    virtual void Update_Protection();

  private:
    void UpdateDropLock();
    void UpdateSpawn();
    bool IsRealAt(Point offset) const;
    void SetCellBG();
    void SetOutLine();
    void SetCellMask();

    const FrizoBoardInfo* board = nullptr;  // The stage manager's, which outlives the cells.
    Handle<Node> objWarpIn;
    Handle<Node> objWarpOut;
    Handle<Node> objExit;
    std::vector<Handle<Sprite>> uiOutLine;
    Handle<SpriteMask> uiCellMask;
    std::vector<SpriteRef> spMaks;
    eCellMaskType eMaskType = eCellMaskType_NONE;
    float fDisableDropTime = 0;
    float fCurrentProtectionTime = 0;
    float fStepTime = 0;
};

}  // namespace frizo
