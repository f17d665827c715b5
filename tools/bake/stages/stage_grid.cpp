/*
 * Reads the rows of a stage into cells and blocks, then ties together the objects that span
 * several cells. ReadGrid goes through all rows first, because an object's other cells may lie in
 * rows below it, and after that claims the "+" cells and numbers the joined pieces. It returns the
 * cells whose type the source chose, and AddAutomaticCells needs that set to leave them alone when
 * it places spawns and exits.
 */
#include <fmt/format.h>

#include "bake/stages/kinds.h"
#include "bake/stages/stage_draft.h"
#include "engine/core/parse.h"

namespace bake {
namespace {

using namespace frizo;

using WrittenGrid = BoardGrid<WrittenCell>;

const Line& RowOf(const StageDraft& stage, Point at) {
    // Grid rows start at y = 1 on the board, so a cell at y = 3 came from rows[2]. Outside the
    // grid, at() throws.
    return stage.rows.at(at.y - kFirstCell.y);
}

// Checks that each large object has its "+" cells, and that no "+" is left over.
void ClaimPieces(StageDraft& stage, WrittenGrid& grid) {
    int bottles = 0;
    for (const Point at : kAllPoints) {
        FrizoBlockInfo& block = stage.Block(at);
        for (const Point offset : block.bIsLargeStart ? FollowerOffsets(block) : std::vector<Point>()) {
            // Clears the mark while testing it, so two objects cannot share one "+". Whatever is
            // still marked after this pass belongs to no object, which is what the second loop
            // looks for.
            if (!std::exchange(grid[at + offset].isPiece, false)) {
                RowOf(stage, at).Fail(
                    fmt::format("the large object at {} needs a \"+\" at {}", at.ToString(), (at + offset).ToString()));
            }
        }
        if (block.type == eBlockType_SODA_BOTTLE) {
            block.nSodaIndex = bottles++;
        }
    }
    for (const Point at : kAllPoints) {
        if (grid[at].isPiece) {
            RowOf(stage, at).Fail(fmt::format("the \"+\" at {} belongs to no large object", at.ToString()));
        }
    }
}

// Spreads one index over touching cells by recursion. The index is set before the neighbours are
// visited, and that is what ends the recursion, since a cell with an index of 0 or more is
// skipped. Cells with different symbols stay apart even when their kind is the same.
void Join(StageDraft& stage, const WrittenGrid& grid, Point at, int index) {
    FrizoBlockInfo& piece = stage.Block(at);
    piece.nGroupIndex = index;
    piece.nStoneWallIndex = piece.type == eBlockType_STONE_WALL ? index : -1;
    piece.nButtonIndex = piece.type == eBlockType_BUTTON ? index : -1;
    for (const Point step : {kStepUp, kStepDown, kStepLeft, kStepRight}) {
        if (grid[at + step].kindSymbol == grid[at].kindSymbol && stage.Block(at + step).nGroupIndex < 0) {
            Join(stage, grid, at + step, index);
        }
    }
}

void JoinPieces(StageDraft& stage, const WrittenGrid& grid) {
    // One counter serves all joined kinds, so a wall found first gets 0 and a button found next
    // gets 1.
    int objects = 0;
    for (const Point at : kAllPoints) {
        if (IsJoinedKind(stage.Block(at).type) && stage.Block(at).nGroupIndex < 0) {
            Join(stage, grid, at, objects++);
        }
    }
}

}  // namespace

int StageDraft::Count(eBlockType type) const {
    return std::ranges::count(file.stageDisposeInfos.values, type,
                              [](const auto& place) { return place.blockInfo.type; });
}

bool StageDraft::HasCell(eCellType type) const {
    return std::ranges::count(file.stageDisposeInfos.values, type,
                              [](const auto& place) { return place.frizoCellInfo.type; });
}

bool StageDraft::NeedsExit() const {
    return std::ranges::any_of(file.stageDisposeInfos.values, [](const auto& place) {
        // The claw crane is not among the blocks that leave, so it is named here in addition.
        return LeavesThroughExit(place.blockInfo.type) || place.blockInfo.type == eBlockType_CLAWCRANE;
    });
}

CellSet ReadGrid(StageDraft& stage, const Legend& legend) {
    if (stage.rows.empty()) {
        stage.heading.Fail("the stage has no grid");
    }
    WrittenGrid grid;
    CellSet chosen;
    size_t width = 0;
    for (int row = 0; const Line& line : stage.rows) {
        // Drops the first character of the line, which is not part of the cells. The line must not
        // be empty, or substr throws.
        const std::vector<std::string_view> tokens = engine::SplitWords(std::string_view(line.text).substr(1));
        width = row == 0 ? tokens.size() : width;
        if (row >= kMaxGridSize || tokens.size() > kMaxGridSize) {
            line.Fail("a grid has at most 9 columns and 9 rows");
        }
        if (tokens.size() != width) {
            line.Fail(fmt::format("this row has {} cells, but the first has {}", tokens.size(), width));
        }
        // The row number goes up here, after the checks above have used it, so the first row
        // starts at (1, 1) and the next at (1, 2).
        for (Point at = kFirstCell + kStepDown * row++; const std::string_view token : tokens) {
            const WrittenCell& cell = grid[at] = legend.Read(token, line);
            stage.Cell(at).type = cell.cellType.value_or(eCellType_BASE);
            stage.Cell(at).subType = cell.front;
            stage.Cell(at).bIsEndCell = cell.isEnd;
            stage.Block(at) = cell.Block(line);
            // IsReal reads the cell type set just above, so this has to come after it. A lone "_"
            // passes, while "_x" fails.
            if (!stage.IsReal(at) && token.size() > 1) {
                line.Fail("nothing can stand in a hole");
            }
            if (cell.front != eSubCellType_None && (cell.isPiece || stage.Block(at).bIsLarge)) {
                line.Fail("a front layer cannot lie over a large object");
            }
            // A written "plain" counts as a choice too, which is how a stage keeps a spawn or exit
            // off a cell.
            if (cell.cellType) {
                chosen.insert(at);
            }
            ++at.x;
        }
    }
    ClaimPieces(stage, grid);
    JoinPieces(stage, grid);
    return chosen;
}

void AddAutomaticCells(StageDraft& stage, const CellSet& chosen) {
    // Decided once before the columns are marked; otherwise the first exit added would keep the
    // other columns from getting theirs.
    const bool addExits = stage.NeedsExit() && !stage.HasCell(eCellType_OUT);
    const auto mark = [&](Point at, eCellType type) {
        if (stage.Cell(at).type == eCellType_BASE && !chosen.contains(at)) {
            stage.Cell(at).type = type;
        }
    };
    for (int x = 0; x < xCellCount; ++x) {
        std::vector<Point> column;
        // Holes are left out, so the ends of the list are the highest and lowest real cells. This
        // relies on kAllPoints going from top to bottom.
        std::ranges::copy_if(kAllPoints, std::back_inserter(column),
                             [&](Point at) { return at.x == x && stage.IsReal(at); });
        if (!column.empty() && stage.hasAutomaticSpawns) {
            // Spawns are marked before exits. In a column of one cell the spawn takes it, and the
            // exit then finds no BASE cell to change.
            mark(column.front(), eCellType_CREATE);
        }
        if (!column.empty() && addExits) {
            mark(column.back(), eCellType_OUT);
        }
    }
}

}  // namespace bake
