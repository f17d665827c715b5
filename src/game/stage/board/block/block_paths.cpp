/*
 * Finds where a block goes next when it falls: straight down if it can, otherwise through the link
 * of its cell. CheckBottomCell repeats the single step to the end of the fall and queues the
 * portal entries on the way, so that the route is known afterwards. A large object is not only
 * planned but moved within that search. A separate walk with its own rules foresees whether a doll
 * will reach an exit, and moves nothing.
 */
#include <ranges>

#include "engine/motion/particles.h"
#include "game/stage/board/board.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

// No walk needs more steps, and portals that form a loop would allow any number.
constexpr int kMaxPathLength = xCellCount * yCellCount;
constexpr float kOffCell = 0.01f;

// Where a fall goes on past the hole or portal below the cell, if anywhere.
Handle<FrizoCell> LinkTarget(const FrizoCell& cell) {
    const FrizoLinkCellInfo& link = cell.cellInfo.FrizoLinkCell;
    return link.linkType == eLinkType_In ? Board().CellAt(link.pLinkCoord) : nullptr;
}

bool IsFree(const Handle<FrizoCell>& cell) {
    return cell && !cell->linkBlock && !cell->IsLock() && !FrizoBlockBase::CheckWallCell(*cell);
}

bool LetsDollPass(const Handle<FrizoCell>& cell) {
    // Other dolls in the way do not stop the forecast, while IsFree refuses any occupied cell.
    return cell && !cell->IsLock() && !cell->IsCaged() &&
           (!cell->linkBlock || cell->BlockType() == eBlockType_DOLL || cell->BlockType() == eBlockType_DOLLBOX);
}

bool IsPortalEntry(const FrizoCell& cell) {
    return cell.cellInfo.type == eCellType_WARPIN;
}

void Sparkle(Node& effect) {
    effect.SetActive(true);
    Particles::PlayAll(effect);
}

}  // namespace

bool FrizoBlockBase::CheckWallCell(const FrizoCell& cell) {
    const FrizoGameManager& game = *FrizoGameManager::I();
    const auto encloses = [&cell](const Handle<FrizoWall>& wall) {
        // Compares addresses, so it looks for this very cell and not for an equal one.
        return std::ranges::count(wall->lInWallCell, &cell, &Handle<FrizoCell>::Get) > 0;
    };
    return std::ranges::any_of(game.lIceWall, encloses) || std::ranges::any_of(game.lConcreteWall, encloses);
}

Handle<FrizoCell> FrizoBlockBase::CheckNextCell(Handle<FrizoCell> cell, bool bIsCheck) {
    if (!cell || cell->IsLock() || !bIsGravity || cell->cellInfo.bIsEndCell || blockInfo.IsFollower()) {
        return nullptr;
    }
    if (blockInfo.bIsLarge) {
        return CheckNextLargeCell(*cell, bIsCheck);
    }
    const Handle<FrizoCell> below = cell->bottomCell();
    // A rocket's path and a jail bar only the drop from above; the link tried next does not ask
    // about them.
    if (IsFree(below) && !below->bIsToyRocket && below->cellInfo.subType != eSubCellType_JAIL) {
        return below;
    }
    const Handle<FrizoCell> beyond = LinkTarget(*cell);
    return IsFree(beyond) ? beyond : nullptr;
}

// The whole object goes down a row when every cell under its lower edge is free.
Handle<FrizoCell> FrizoBlockBase::CheckNextLargeCell(FrizoCell& cell, bool bIsCheck) {
    const auto holdsPiece = [group = blockInfo.nGroupIndex](const Handle<FrizoCell>& other) {
        return other && other->linkBlock && other->linkBlock->blockInfo.nGroupIndex == group;
    };
    // A cell that holds no piece yields itself and never blocks, nor does a piece that rests on
    // another piece. Of a two by two object only the lower two are tested. A missing cell below
    // fails IsFree before bDisableDrop is read.
    const auto isBlocked = [&](const Handle<FrizoCell>& piece) {
        const Handle<FrizoCell> below = holdsPiece(piece) ? piece->bottomCell() : piece;
        return below != piece && !holdsPiece(below) && (!IsFree(below) || below->bDisableDrop);
    };
    if (std::ranges::any_of(Board().cellList, isBlocked)) {
        return nullptr;
    }
    if (bIsCheck) {
        return cell;
    }
    const CellList group = Board().GroupCells(blockInfo.nGroupIndex);
    // Backwards, so that the lower pieces leave before the upper ones move in; this counts on
    // GroupCells listing the upper rows first. The list is taken before the moves, which change
    // the cells that hold the group.
    for (const Handle<FrizoCell>& piece : std::views::reverse(group)) {
        piece->linkBlock->MoveTo(*piece->bottomCell());
    }
    return cLink;
}

Handle<FrizoCell> FrizoBlockBase::CheckBottomCell(Handle<FrizoCell> cell) {
    bWarpCell = nullptr;
    qWarpCell.clear();
    Handle<FrizoCell> next = CheckNextCell(cell, false);
    // A waiting block whose picture is off its cell has to get to that cell first.
    if (state == eBlockState_WAIT &&
        (std::abs(GetNode().position.y - cell->Position().y) > kOffCell || CheckXWarpCell(*cell))) {
        return cell;
    }
    Handle<FrizoCell> last;
    for (int steps = 0; next && steps < kMaxPathLength; ++steps) {
        const Handle<FrizoCell> left = last ? last : cell;
        // A next cell other than the one below means that the portal was used. With entries A and
        // B on the way, bWarpCell ends as A and the queue holds B.
        if (IsPortalEntry(*left) && !blockInfo.bIsLarge && next != left->bottomCell()) {
            qWarpCell.push_back(left);
        }
        last = next;
        next = CheckNextCell(next, false);
    }
    if (!qWarpCell.empty()) {
        bWarpCell = qWarpCell.front();
        qWarpCell.pop_front();
    }
    return last;
}

Handle<FrizoCell> FrizoBlockBase::CheckWarpCell(Handle<FrizoCell> cell) const {
    const Handle<FrizoCell> exit = cell && IsPortalEntry(*cell) && bIsGravity ? LinkTarget(*cell) : nullptr;
    // A block that waits at the far side bars the way, one in any other state does not. Past this
    // test the sparkles start, so a call is more than a question.
    if (!exit || exit->IsLock() || (exit->linkBlock && exit->linkBlock->state == eBlockState_WAIT)) {
        return nullptr;
    }
    Sparkle(*cell->ojbWarpInEffect);
    Sparkle(*exit->ojbWarpOutEffect);
    return exit;
}

bool FrizoBlockBase::CheckXWarpCell(const FrizoCell& cell) const {
    return std::abs(cell.Position().x - GetNode().position.x) >= 1;
}

bool FrizoBlockBase::CheckPreDollGet(Handle<FrizoCell> cell) const {
    // The starting cell itself is not tested. A dead end or a loop of portals ends in false.
    for (int steps = 0; cell && steps < kMaxPathLength; ++steps) {
        cell = CheckNextPreDollCell(cell);
        if (cell && cell->cellInfo.type == eCellType_OUT) {
            return true;
        }
    }
    return false;
}

Handle<FrizoCell> FrizoBlockBase::CheckNextPreDollCell(Handle<FrizoCell> cell) const {
    if (cell->IsLock() || !bIsGravity || blockInfo.bIsLarge) {
        return nullptr;
    }
    if (LetsDollPass(cell->bottomCell())) {
        return cell->bottomCell();
    }
    const Handle<FrizoCell> beyond = LinkTarget(*cell);
    return LetsDollPass(beyond) ? beyond : nullptr;
}

}  // namespace frizo
