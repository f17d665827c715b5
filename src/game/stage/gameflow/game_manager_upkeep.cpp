// The tutorial's hold on the player, blinds, and the hints and drawing depth of every frame.
#include <bitset>

#include "game/stage/board/wall/wall.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/rules/colour_group.h"
#include "game/stage/ingame_ui/tutorial/tutorial_highlight.h"
#include "game/stage/ingame_ui/tutorial/tutorial_manager.h"

namespace frizo {

using namespace flow;

namespace {

// Looks after the board between moves: it paces the tutorial, finds blinds and refreshes hints and
// drawing depth. NextTutorialOn raises bIsNextTutorial, and UpdateTutorial lowers it once the
// board has come to rest and the next step can begin. AcceptTutorialTouch filters the player's
// touch against the highlighted cells and predicts where the resulting special will land.
// SetBlockDepthTotal measures the colour groups again before it sets the depths.
constexpr eBlockType kBreakAtLastHitPoint[] = {
    eBlockType_BOX,         eBlockType_BULB,    eBlockType_LAYERBOX,   eBlockType_SNAILBRO,   eBlockType_BOWLINGPIN,
    eBlockType_AVOCADO,     eBlockType_JAR,     eBlockType_SAFE,       eBlockType_BILLBOARD,  eBlockType_CRAZYCOW,
    eBlockType_SODA_BOTTLE, eBlockType_CAKE,    eBlockType_STONE_WALL, eBlockType_PEA,        eBlockType_CHEESE,
    eBlockType_CRAB,        eBlockType_DINOEGG, eBlockType_BUTTON,     eBlockType_TOXIC_SLIME};

bool GivesWayAtAHit(const FrizoBlockInfo& info) {
    if (info.type == eBlockType_BALL || info.type == eBlockType_BUBBLE_GUM) {
        return true;
    }
    if (info.type == eBlockType_MONEY_JAR) {
        // The money jar gives way with two hit points left, not one, and returns here so that the
        // general rule below does not apply to it.
        return info.nHP == 2;
    }
    return info.nHP == 1 && std::ranges::count(kBreakAtLastHitPoint, info.type) > 0;
}

Handle<FrizoWall> PieceAt(const FrizoWall& blind, Handle<FrizoCell> cell) {
    const FrizoBlockBase* const block = BlockIn(cell);
    for (const Handle<FrizoWall> piece : blind.lBlindLinkWall) {
        // A piece is found by its own coordinates, and just when the cell's block is marked as a
        // front wall. The list may hold empty handles, hence the check on each piece.
        if (block && block->bIsFrontWall && piece && piece->wallInfo.pCoord == cell->pCoord) {
            return piece;
        }
    }
    return nullptr;
}

// Each group is measured once, for all its members.
void RefreshHints() {
    std::bitset<kCellCount> done;
    for (const Handle<FrizoCell> cell : AllCells()) {
        FrizoBlockBase* const block = BlockIn(cell);
        if (!IsPlain(block)) {
            continue;
        }
        // The first member reached measures the group and writes the hint to all the others. When
        // the scan comes to those, their hint is ready and just the sprite is left to set, so a
        // group of nine is measured once and not nine times.
        if (!done[IndexOf(*cell)]) {
            const ColourGroup group(cell);
            block->blockInfo.eMathing = group.Hint();
            for (FrizoCell* const member : group.Members()) {
                member->linkBlock->blockInfo.eMathing = block->blockInfo.eMathing;
                done.set(IndexOf(*member));
            }
        }
        block->SetStateSprite(block->blockInfo.type, block->blockInfo.eMathing);
    }
}

}  // namespace

void FrizoGameManager::NextTutorialOn() {
    // This only asks for the next step and ends the current highlight; UpdateTutorial carries it
    // out.
    bIsNextTutorial = true;
    FrizoTutorialManager::I()->InitStep();
    FrizoTutorialManager::I()->UITutorialHighlight->EndTutorial();
}

void FrizoGameManager::UpdateTutorial() {
    if (!bIsTutorial || !bIsNextTutorial) {
        return;
    }
    FrizoTutorialManager& tutorial = *FrizoTutorialManager::I();
    // With no steps left the tutorial ends at once, without waiting for effects or blocks. In both
    // cases the flag is lowered before the manager is called, so one request is handled once.
    if (tutorial.qTutorialInfo.empty()) {
        bIsNextTutorial = false;
        tutorial.EndTutorial();
    } else if (IsAllEffectStop() && IsBoardAtRest()) {
        bIsNextTutorial = false;
        tutorial.SetStep(FrizoTutorialManager::eTutorialStep_NEXT);
    }
}

// Only a highlighted colour block may be touched, only once, and with the item that the step asks for in hand.
bool FrizoGameManager::AcceptTutorialTouch(Handle<FrizoCell> cell) const {
    FrizoTutorialManager& tutorial = *FrizoTutorialManager::I();
    if (tutorial.eItemType != nSelectItemId || !IsColour(BlockIn(cell)) ||
        std::ranges::count(tutorial.lHilightCell, cell) == 0) {
        return false;
    }
    // The landing cell must be computed before the list is cleared, because NextTutorialCell
    // counts the highlighted cells. The empty list then makes a second touch fail.
    tutorial.bTouchCell = NextTutorialCell(cell);
    tutorial.lHilightCell.clear();
    return true;
}

// Where a special that is made on this cell will come to rest.
Handle<FrizoCell> FrizoGameManager::NextTutorialCell(Handle<FrizoCell> bCell) const {
    const auto [x, y] = bCell->pCoord;
    const auto isBelow = [&](Handle<FrizoCell> cell) { return cell->pCoord.x == x && cell->pCoord.y > y; };
    // Each highlighted cell lower in the same column will be removed and lets the special sink one
    // row. Touching row 3 with rows 4 and 5 highlighted gives 3 + 2 = 5.
    const auto removed = std::ranges::count_if(FrizoTutorialManager::I()->lHilightCell, isBelow);
    const FrizoBlockBase* const beneath = BlockIn(CellAt(x, y + 1));
    // One more row is added if the block directly beneath breaks at this hit: with nothing
    // highlighted below row 3 and a jar with one hit point in row 4, the special ends in row 4.
    return CellAt(x, y + static_cast<int>(removed) + (beneath && GivesWayAtAHit(beneath->blockInfo)));
}

Handle<FrizoWall> FrizoGameManager::GetFrontBlindCell(Handle<FrizoCell> bCell) const {
    const auto blind =
        std::ranges::find_if(lBlind, [&](Handle<FrizoWall> each) { return each && PieceAt(*each, bCell); });
    return blind != lBlind.end() ? *blind : nullptr;
}

Handle<FrizoWall> FrizoGameManager::GetFrontBlindCellTutorial(Handle<FrizoCell> bCell) const {
    const Handle<FrizoWall> blind = GetFrontBlindCell(bCell);
    return blind ? PieceAt(*blind, bCell) : nullptr;
}

void FrizoGameManager::SetBlockDepthTotal() {
    // Hints are renewed first and for the whole board, so callers need no separate refresh of the
    // group sprites.
    RefreshHints();
    for (const Handle<FrizoCell> cell : AllCells()) {
        if (FrizoBlockBase* const block = BlockIn(cell)) {
            block->nDepth > 0 ? block->SetObjectDepth(block->nDepth) : block->SetObjectDepth(false);
        }
    }
}

// Passes true for each block whatever its nDepth, and leaves the hints alone, unlike
// SetBlockDepthTotal.
void FrizoGameManager::SetBlockDepthEndShuffle() {
    for (const Handle<FrizoCell> cell : AllCells()) {
        if (FrizoBlockBase* const block = BlockIn(cell)) {
            block->SetObjectDepth(true);
        }
    }
}

Handle<FrizoCell> FrizoGameManager::GetCellWithPos(Vec2 vBlockPos) const {
    // The position has to equal that of a cell; no nearest cell is sought, so a point between two
    // cells gives null.
    const CellList found =
        CellsWhere([&](Handle<FrizoCell> cell) { return cell->GetNode().WorldPosition() == vBlockPos; });
    return found.empty() ? nullptr : found.front();
}

}  // namespace frizo
