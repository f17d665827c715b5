/*
 * Keeps one cell of the board running: its setup, its short locks, the spawning of blocks and its
 * link to the block it holds. Update first releases the drop lock, then counts down the
 * protection, then spawns if nothing forbids it, so a lock that ends in an update no longer blocks
 * that update's spawn. New blocks pass through CreateBlock, which adjusts the record, links the
 * block and only then dresses it. Cell and block point at each other, and SetLinkBlock keeps both
 * ends in step. The remaining methods compare blocks with their neighbours or look up the column.
 */
#include "engine/draw/label.h"
#include "game/foundation/pools/game_object_manager.h"
#include "game/stage/board/block/block_entrance.h"
#include "game/stage/board/board.h"
#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/hud/turn_info.h"

namespace frizo {
namespace {

constexpr Vec2 kTouchBox{84, 84};
// A delay of 2000 units is 0.2 seconds.
constexpr float kSecondsPerSpawnDelayUnit = 0.0001f;

// Turns a stage record into the form used in play. These kinds start with 1 hit point whatever the
// record says, and a box becomes a layer box.
void AdjustForPlay(FrizoBlockInfo& info) {
    switch (info.type) {
        case eBlockType_BOX:
            info.type = eBlockType_LAYERBOX;
            info.nHP = 1;
            break;
        case eBlockType_BUBBLE_GUN:
            info.bIsGravity = false;
            info.nHP = 1;
            break;
        case eBlockType_BALL_BASKET:
        case eBlockType_CRAZYCOW:
            info.nHP = 1;
            break;
        default:
            break;
    }
}

// The type is asked first and the special second. An empty name means that the block has no idle
// clip.
std::string IdleClipOf(const FrizoBlockBase& block) {
    switch (block.blockInfo.type) {
        case eBlockType_CRAZYCOW:
            return block.CowClip("1_idle");
        case eBlockType_VIMP:
            return "MissionObj_76_Vimp_idle";
        case eBlockType_CRAB:
            return "MissionObj_50_Crab_idle";
        default:
            break;
    }
    switch (block.blockInfo.special) {
        case eSpecial_HORIZONTAL:
            return "FrizoBlockSpecialEffect-FireWorkH";
        case eSpecial_VERTICAL:
            return "FrizoBlockSpecialEffect-FireWorkV";
        default:
            return {};
    }
}

// Walks up the column, short of row 0, until a hole or a cell that passes the test.
bool IsFedFromAbove(const FrizoCell& start, bool (*feeds)(const FrizoCell&)) {
    // The start cell is tested too: from row 3 the rows 3, 2 and 1 are looked at. Staying below
    // row 0 also means that topCell is never empty here.
    for (const FrizoCell* cell = &start; cell->pCoord.y > 0 && !cell->IsLock(); cell = cell->topCell().Get()) {
        if (feeds(*cell)) {
            return true;
        }
    }
    return false;
}

}  // namespace

COMPONENT(FrizoCell) {
    FIELDS(objBubble, objBubbleEffect, objJail, objGoldCage, FrontPanel);
    FIELDS(objWarpIn, objWarpOut, ojbWarpInEffect, ojbWarpOutEffect, objExit, uiOutLine, uiCellMask, spMaks);
    HANDLERS(BubbleEffectOn, BubbleEffectOff, EndAnimation);
}

void FrizoCell::Awake() {
    animator = GetNode().GetComponent<Animator>();
    TouchCollider = GetNode().GetComponent<Collider>();
}

void FrizoCell::SetCell(const FrizoCellInfo& info, Point coord) {
    // Set before the drawing calls, as looking up a neighbour goes through this pointer.
    board = &Board();
    cellInfo = info;
    pCoord = coord;
    // Also the key under which cells waiting for a crab's bubble are listed, so it must be unique
    // on the board.
    strCellName = fmt::format("FrizoCell({},{})", coord.x, coord.y);
    GetNode().SetName(strCellName);
    GetNode().SetActive(true);
    SetCellBG();
    SetCellMask();
    ShowFront(true);
    objWarpIn->SetActive(info.type == eCellType_WARPIN);
    objWarpOut->SetActive(info.type == eCellType_WARPOUT);
    objExit->SetActive(info.type == eCellType_OUT);
}

void FrizoCell::Update() {
    UpdateDropLock();
    Update_Protection();
    UpdateSpawn();
    // A block whose node has been switched off no longer counts, which leaves the cell free to be
    // filled again.
    if (linkBlock && !linkBlock->GetNode().IsActiveInTree()) {
        LogDebug("ActiveError");
        SetLinkBlock(nullptr);
    }
}

void FrizoCell::DisableDrop(float time) {
    bDisableDrop = true;
    fDisableDropTime = time;
}

void FrizoCell::UpdateDropLock() {
    // Any positive time is released at the first update; a time of zero holds until the clock has
    // moved.
    if (bDisableDrop && (fDisableDropTime > 0 || Time::Delta() > 0)) {
        bDisableDrop = false;
    }
}

void FrizoCell::SetProtection(bool protect) {
    bIsProtection = protect;
    // Restarting the clock here gives a cell that is protected again the full time.
    fCurrentProtectionTime = 0;
}

void FrizoCell::Update_Protection() {
    if (!bIsProtection) {
        return;
    }
    fCurrentProtectionTime += Time::Delta();
    // The tolerance keeps rounding in the summed frame times from costing one more frame.
    if (fCurrentProtectionTime + Time::kTolerance >= fProtectionTime) {
        SetProtection(false);
    }
}

void FrizoCell::UpdateSpawn() {
    if (cellInfo.type != eCellType_CREATE || linkBlock || !bEnableCreateBlock || bDisableDrop || bIsToyRocket ||
        FrizoGameManager::I()->bIsSpecial || FrizoBlockSpecialEffectBase::nTotalCount() > 0) {
        return;
    }
    // Time adds up only while spawning is allowed, and is not reset by a pause, so a wait that was
    // interrupted goes on where it stopped.
    fStepTime += Time::Delta();
    const float delay = FrizoGameStageManager::I()->BlockState.nBlockDropDelayTime * kSecondsPerSpawnDelayUnit;
    if (fStepTime + Time::kTolerance < delay) {
        return;
    }
    fStepTime = 0;
    FrizoBlockInfo record;
    record.type =
        (cellInfo.bIndependent ? cellInfo.createMatchBlockInfo : board->stageInfo.createMatchBlockInfo).GetBlockType();
    // The fall starts at the height of the HUD, but shows only from this cell on.
    const float height = FrizoGameUIManager::I()->turnInfo->turnLabel->GetNode().WorldPosition().y;
    Node& block = CreateBlock(record, {GetNode().WorldPosition().x, height}, false)->GetNode();
    // Only the height comes from the HUD; sideways the block is set to the cell's own local
    // position.
    block.position.x = Position().x;
    block.GetComponent<BlockEntrance>()->Begin(this);
}

Handle<FrizoBlockBase> FrizoCell::CreateBlock(FrizoBlockInfo info, bool bIsFirst) {
    FrizoGameManager& game = *FrizoGameManager::I();
    // The record was passed by value, so these changes do not reach the caller's copy.
    AdjustForPlay(info);
    info.nCreateUniqueKey = game.nCreateUniqueKey++;
    matchType = eMatchType_NONE;
    TouchCollider->size = kTouchBox;

    const Handle<FrizoBlockBase> block =
        FrizoGameStageManager::I()->Spawn("Object", "FrizoBlock_Match", Position())->GetComponent<FrizoBlockBase>();
    block->SetBlock(info);
    SetLinkBlock(block, bIsFirst ? eBlockState_WAIT : eBlockState_CREATE);
    block->SetBlockSprite();
    block->bIsFirst = bIsFirst;
    if (info.IsMatchBlock() && !info.IsSpecial()) {
        block->SetStateSprite(info.type, eMathingState_NONE);
    }
    if (const std::string idle = IdleClipOf(*block); !idle.empty()) {
        block->PlayAnimation(idle, 0, true, true);
        // EndAnimation and MidAnimation go by this name, so clearing it keeps the idle clip from
        // being taken for one they must act on.
        block->strLastPlayedAniName.clear();
    }
    block->SetObjectDepth(false);
    if (info.type == eBlockType_VIMP) {
        game.dVimp.emplace(info.nCreateUniqueKey, block);
    }
    return block;
}

Handle<FrizoBlockBase> FrizoCell::CreateBlock(FrizoBlockInfo info, Vec2 worldPosition, bool bIsFirst) {
    const Handle<FrizoBlockBase> block = CreateBlock(std::move(info), bIsFirst);
    block->GetNode().SetWorldPosition(worldPosition);
    return block;
}

void FrizoCell::SetLinkBlock(Handle<FrizoBlockBase> block) {
    // Keeps the state the block is in. Without a block the state passed on is not used.
    SetLinkBlock(block, block ? block->state : eBlockState_WAIT);
}

void FrizoCell::SetLinkBlock(Handle<FrizoBlockBase> block, eBlockState state) {
    // During a shuffle the old block may belong to another cell already.
    if (linkBlock && linkBlock->cLink == this) {
        linkBlock->SetLinkCell(nullptr);
    }
    linkBlock = block;
    if (block) {
        block->SetLinkCell(this);
        block->SetState(state);
    }
}

// Both cells must hold a block. After the swap the special is cleared on the block that has moved
// from this cell to the other.
void FrizoCell::SwitchLinkBlock(Handle<FrizoCell> cell) {
    std::swap(linkBlock, cell->linkBlock);
    linkBlock->SetLinkCell(this);
    cell->linkBlock->SetLinkCell(cell);
    cell->linkBlock->blockInfo.special = eSpecial_NONE;
}

void FrizoCell::InitMatchValue() {
    matchType = eMatchType_NONE;
    matchBenchmarkCell = nullptr;
    lMatchCell.clear();
}

bool FrizoCell::ChecMatchFrizo(Handle<FrizoCell> startCell) const {
    if (!startCell || !startCell->linkBlock || !linkBlock || linkBlock->bIsFrontWall ||
        startCell->linkBlock->bIsFrontWall) {
        return false;
    }
    // Only this cell's block is tested for being reserved, not the one the search started from.
    return !linkBlock->IsReserved() && BlockType() == startCell->BlockType();
}

bool FrizoCell::CheckLinkBlockType(Handle<FrizoCell> cell) const {
    return linkBlock && cell && !cell->IsEmptyObject() && cell->BlockType() == BlockType();
}

// Counts equal blocks in one direction without this cell itself: three alike and then a different
// one give 3. The board's edge, a hole or an empty cell ends the run.
int FrizoCell::GetMatchCount(int dx, int dy) const {
    int count = 0;
    while (count < xCellCount && CheckLinkBlockType(GetNearCell(dx * (count + 1), dy * (count + 1)))) {
        ++count;
    }
    return count;
}

Vec2 FrizoCell::GetMatchCellCenterPos() const {
    Rect extent{{pCoord.x, pCoord.y}, {pCoord.x, pCoord.y}};
    for (const Handle<FrizoCell>& cell : lMatchCell) {
        extent = extent.Including({cell->pCoord.x, cell->pCoord.y});
    }
    // The middle of the box around the group, rounded down to a cell: columns 2 to 5 give 3.5 and
    // so column 3. That cell need not belong to the group.
    const Vec2 centre = extent.Centre();
    return board->CellAt({static_cast<int>(centre.x), static_cast<int>(centre.y)})->GetNode().WorldPosition();
}

bool FrizoCell::IsCreateLine() const {
    return IsFedFromAbove(*this, [](const FrizoCell& cell) { return cell.cellInfo.type == eCellType_CREATE; });
}

bool FrizoCell::IsDropLine() const {
    // Wider than IsCreateLine: a warp link or any block on the way up also counts, including a
    // block in this cell.
    return IsFedFromAbove(*this, [](const FrizoCell& cell) {
        return cell.cellInfo.type == eCellType_CREATE || cell.cellInfo.FrizoLinkCell.linkType != eLinkType_None ||
               static_cast<bool>(cell.linkBlock);
    });
}

}  // namespace frizo
