/*
 * Builds the live board from the stage records in bDefault, then fills its free cells at random.
 * Init first settles the records, giving large objects and hedges their group numbers, and only
 * then creates blocks from them, links cells and puts walls on top. CreateBlock comes after Init
 * and repeats the fill while the board has no move. The grid of records stays in use after the
 * build: a place whose record has no block type is one that a fill may clear and use again.
 */
#include <map>

#include "game/foundation/const_value.h"
#include "game/foundation/pools/game_object_manager.h"
#include "game/stage/board/board.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/hud/star_info.h"

namespace frizo {
namespace {

// Some boards have no fill with a move; the game flow then deals with them as with any board without one.
constexpr int kMaxFills = 100;

// Gives every piece of one wall or button the values of that piece.
void UnifyPieces(StartGrid& grid, const FrizoBlockInfo piece, int FrizoBlockInfo::* index) {
    for (FrizoStageDisposeInfo& place : grid.values) {
        if (place.blockInfo.type == piece.type && place.blockInfo.*index == piece.*index) {
            place.blockInfo.Init(piece);
        }
    }
}

// Neighbours join when both type and group number agree, so the group numbers must be final before
// this runs.
std::vector<eLinkDirection> JoinedSides(const StartGrid& grid, Point at) {
    constexpr std::pair<eLinkDirection, Point> kSides[] = {{eLinkDirection_LEFT, kStepLeft},
                                                           {eLinkDirection_RIGHT, kStepRight},
                                                           {eLinkDirection_UP, kStepUp},
                                                           {eLinkDirection_DOWN, kStepDown}};
    const FrizoBlockInfo& piece = grid[at].blockInfo;
    std::vector<eLinkDirection> sides;
    for (const auto& [side, step] : kSides) {
        const Point near = at + step;
        if (near.IsOnBoard() && grid[near].blockInfo.type == piece.type &&
            grid[near].blockInfo.nGroupIndex == piece.nGroupIndex) {
            sides.push_back(side);
        }
    }
    return sides;
}

// The upper or entry cell stores where its link leads, while the target is only marked as an exit
// and is not told where the link comes from.
void Link(FrizoCell& from, FrizoCell& to) {
    from.cellInfo.FrizoLinkCell = {eLinkType_In, to.pCoord};
    to.cellInfo.FrizoLinkCell.linkType = eLinkType_Out;
}

}  // namespace

void FrizoGameStageManager::Init() {
    // These flags belong to the classes, not to one board, so they would otherwise carry over from
    // the stage played before.
    FrizoCell::bEnableCreateBlock = true;
    FrizoBlockBase::bEnableDrop = true;
    FrizoBlockBase::dMoveVimp.clear();
    FrizoObjectBase::isBubble = false;
    dCheckCellSpecialFrizo = {};

    RemoveAllCell();
    CreateCells();
    // The order matters from here on. Numbers come before blocks, since blocks are created from
    // the records; blocks come before cakes and walls, since both reach through linkBlock; and
    // portals come after gaps, so that a portal entry's link replaces a gap link on the same cell.
    FormLargeGroups();
    NumberBillboards();
    PlaceStageBlocks();
    LinkGaps();
    LinkPortals();
    LinkCakes();
    CreateWalls();
    if (!FrizoGameManager::I()->bIsCheckMate) {
        FrizoGameUIManager::I()->starInfo->GetNode().SetActive(true);
    }
}

void FrizoGameStageManager::RemoveAllCell() {
    for (const Handle<FrizoCell>& cell : bDefault.cellList) {
        cell->GetNode().Destroy();
    }
    bDefault.cellArray = {};
    bDefault.cellList.clear();
    bDefault.lFrizoBlock.clear();
    bDefault.lFrizoCell.clear();
}

// The rectangle is in cells, not in pixels. Real cells in columns 2 to 6 give a centre of x = 4,
// and a grid without a real cell gives a default Rect.
Rect FrizoGameStageManager::GetCellRect() const {
    std::optional<Rect> rect;
    for (const Point at : kAllPoints) {
        if (bDefault.stageDisposeInfos[at].frizoCellInfo.type != eCellType_EMPTY) {
            const Vec2 place(at.x, at.y);
            rect = rect ? rect->Including(place) : Rect{place, place};
        }
    }
    return rect.value_or(Rect());
}

Vec2 FrizoGameStageManager::TopLeftCellPosition() const {
    const Vec2 middle =
        bDefault.stageInfo.alignToCenter ? GetCellRect().Centre() : Vec2(xCellCount / 2, yCellCount / 2);
    // Rows count downwards but positions grow upwards, hence the opposite signs. With the middle
    // at (4, 4) the first cell lies at (-4, 4) cell sizes, and cell (4, 4) comes out at the
    // origin.
    return Vec2(-middle.x, middle.y) * VALUE::CELL_SIZE;
}

void FrizoGameStageManager::CreateCells() {
    const Vec2 topLeft = TopLeftCellPosition();
    // Empty places get a cell as well, so CellAt finds one for each point of the grid and the link
    // steps need no null check.
    for (const Point at : kAllPoints) {
        const Handle<FrizoCell> cell = GameObjectManager::I()->Create<FrizoCell>("Object", "FrizoCell");
        Node& node = cell->GetNode();
        node.SetParent(trCellRoot);
        node.position = topLeft + Vec2(at.x, -at.y) * VALUE::CELL_SIZE;
        node.scale = {1, 1};
        cell->SetCell(bDefault.stageDisposeInfos[at].frizoCellInfo, at);
        bDefault.cellArray[at] = cell;
        bDefault.cellList.push_back(cell);
    }
}

void FrizoGameStageManager::FormLargeGroups() {
    StartGrid& grid = bDefault.stageDisposeInfos;
    nReCheckGroupIndex = 1;
    for (const Point at : kAllPoints) {
        FrizoBlockInfo& record = grid[at].blockInfo;
        // Followers become copies of the start's record, so their places count as occupied in
        // Fill. Their start flag is cleared, or the loop would take them for further large objects
        // when it reaches them.
        if (record.bIsLargeStart && !IsJoinedKind(record.type)) {
            record.nGroupIndex = nReCheckGroupIndex++;
            for (const Point offset : FollowerOffsets(record)) {
                grid[at + offset].blockInfo = record;
                grid[at + offset].blockInfo.bIsLargeStart = false;
            }
        } else if (record.bIsLarge && record.type == eBlockType_STONE_WALL) {
            // Each large piece that the loop meets takes a new number and hands it to the whole
            // wall, so the last one met decides. Numbers may therefore have gaps, but two objects
            // do not share one.
            record.nGroupIndex = nReCheckGroupIndex++;
            SetStoneWallGroupIndexFix(record);
        } else if (record.bIsLarge && record.type == eBlockType_BUTTON) {
            record.nGroupIndex = nReCheckGroupIndex++;
            SetButtonGroupIndexFix(record);
        }
    }
}

void FrizoGameStageManager::SetStoneWallGroupIndexFix(const FrizoBlockInfo& blockInfo) {
    UnifyPieces(bDefault.stageDisposeInfos, blockInfo, &FrizoBlockInfo::nStoneWallIndex);
}

void FrizoGameStageManager::SetButtonGroupIndexFix(const FrizoBlockInfo& blockInfo) {
    UnifyPieces(bDefault.stageDisposeInfos, blockInfo, &FrizoBlockInfo::nButtonIndex);
}

// The file numbers its hedges itself, and any of those numbers may just have gone to another object.
void FrizoGameStageManager::NumberBillboards() {
    std::map<int, int> newIndexes;
    for (FrizoStageDisposeInfo& place : bDefault.stageDisposeInfos.values) {
        if (place.blockInfo.type == eBlockType_BILLBOARD) {
            // emplace keeps an entry that exists, so the counter moves on only for a number not
            // met before. With the counter at 4, hedges numbered 7, 7 and 2 become 4, 4 and 5, and
            // the counter ends at 6.
            const auto [entry, isNew] = newIndexes.emplace(place.blockInfo.nGroupIndex, nReCheckGroupIndex);
            nReCheckGroupIndex += isNew;
            place.blockInfo.nGroupIndex = entry->second;
        }
    }
}

void FrizoGameStageManager::PlaceStageBlocks() {
    CellList& bottles = FrizoGameManager::I()->lSodaBottle;
    bottles.clear();
    for (const Handle<FrizoCell>& cell : bDefault.cellList) {
        FrizoBlockInfo& record = bDefault.stageDisposeInfos[cell->pCoord].blockInfo;
        if (IsJoinedKind(record.type)) {
            // The sides are stored before CreateBlock, which receives this record.
            record.lLinkDirection = JoinedSides(bDefault.stageDisposeInfos, cell->pCoord);
        }
        if (record.type != eBlockType_NONE) {
            cell->CreateBlock(record, true);
        }
        if (record.type == eBlockType_SODA_BOTTLE && record.bIsLargeStart) {
            bottles.push_back(cell);
        }
    }
    // The sort reads the index through linkBlock, so it has to wait until the blocks exist.
    std::ranges::sort(bottles, {}, [](const auto& cell) { return cell->linkBlock->blockInfo.nSodaIndex; });
}

// Walks each column downwards and links the open cells on both sides of a locked stretch. With
// rows 3 and 4 locked, row 2 is linked to row 5. Direct neighbours get no link, and neither do
// locked cells above the first open one.
void FrizoGameStageManager::LinkGaps() {
    for (int x = 0; x < xCellCount; ++x) {
        Handle<FrizoCell> above;
        for (int y = 0; y < yCellCount; ++y) {
            const Handle<FrizoCell> cell = bDefault.CellAt({x, y});
            if (cell->IsLock()) {
                continue;
            }
            if (above && above->pCoord.y < y - 1) {
                Link(*above, *cell);
            }
            above = cell;
        }
    }
}

void FrizoGameStageManager::LinkPortals() {
    for (const Handle<FrizoCell>& entry : bDefault.cellList) {
        if (entry->cellInfo.type != eCellType_WARPIN) {
            continue;
        }
        // The search does not stop at a match: if a group has several exits, each is marked, and
        // the entry leads to the last in the list.
        for (const Handle<FrizoCell>& exit : bDefault.cellList) {
            if (exit->cellInfo.type == eCellType_WARPOUT && exit->cellInfo.nWarpGroup == entry->cellInfo.nWarpGroup) {
                Link(*entry, *exit);
            }
        }
    }
}

void FrizoGameStageManager::LinkCakes() {
    for (const Handle<FrizoCell>& cell : bDefault.cellList) {
        if (cell->BlockType() == eBlockType_CAKE && cell->linkBlock->blockInfo.bIsLargeStart) {
            // The slices go round the cake from its start. Each slice's block gets the same list,
            // itself included, so the whole cake can be reached from whichever slice is at hand.
            const CellList slices{cell, cell->rightCell(), cell->GetNearCell(1, 1), cell->bottomCell()};
            for (const Handle<FrizoCell>& slice : slices) {
                slice->linkBlock->lLargeLinkCell = slices;
            }
        }
    }
}

void FrizoGameStageManager::CreateWalls() {
    FrizoGameManager& game = *FrizoGameManager::I();
    game.lIceWall.clear();
    game.lConcreteWall.clear();
    game.lBlind.clear();
    for (const FrizoWallInfo& info : bDefault.stageInfo.lWallInfo) {
        const Handle<FrizoWall> wall = FrizoWall::Create(info);
        if (info.eType == eWallType_ICEWALL) {
            game.lIceWall.push_back(wall);
        } else if (info.eType == eWallType_CONCREREWALL) {
            game.lConcreteWall.push_back(wall);
        } else {
            // FrizoWall::Init returns early for a blind, so its covered cells are gathered here,
            // after AddBlind. Ice and concrete have done this in Init already.
            game.lBlind.push_back(wall);
            wall->AddBlind();
            wall->InitInWallBlockCheck();
        }
    }
}

void FrizoGameStageManager::CreateBlock() {
    if (bDefault.cellList.empty()) {
        return;
    }
    Fill();
    // The first fill counts too, so there are at most kMaxFills in all. A stage that does not
    // start filled gets one pass and no test for a move.
    for (int fills = 1; fills < kMaxFills && bDefault.stageInfo.startFillBlock && CheckShuffleBlock(); ++fills) {
        LogDebug("ReCreate");
        Fill();
    }
    LogDebug("Create end");
}

void FrizoGameStageManager::Fill() {
    for (const Handle<FrizoCell>& cell : bDefault.cellList) {
        // Only blocks from an earlier fill are removed; a place with a block in the stage's own
        // record keeps it. The refill below, in the same pass, needs linkBlock to read as empty
        // after Destroy.
        if (cell->linkBlock && bDefault.stageDisposeInfos[cell->pCoord].blockInfo.type == eBlockType_NONE) {
            cell->linkBlock->Destroy();
        }
        if (bDefault.stageInfo.startFillBlock && !cell->IsLock() && !cell->linkBlock) {
            FrizoBlockInfo record;
            record.type = bDefault.stageInfo.createMatchBlockInfo.GetBlockType();
            cell->CreateBlock(record, true);
        }
    }
    // Covered blocks offer no move, so the walls take the new ones before the fill is judged.
    for (const Handle<FrizoWall>& wall : trBlockRoot->GetComponentsInChildren<FrizoWall>()) {
        wall->Cover();
    }
}

}  // namespace frizo
