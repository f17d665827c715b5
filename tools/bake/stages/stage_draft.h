#pragma once

#include <span>

#include "bake/stages/legend.h"
#include "bake/stages/stage_source.h"

namespace bake {

// The top left cell of a grid; play stays one cell inside the board all round.
inline constexpr frizo::Point kFirstCell{1, 1};
inline constexpr int kMaxGridSize = 9;

// A stage while it is compiled, with the lines that its parts came from.
struct StageDraft {
    struct Goal {
        WrittenCell what;
        Line line;
    };

    Line heading;
    frizo::StageFile file;
    std::vector<Line> rows;
    std::vector<Goal> goals;
    std::vector<Line> wallLines;
    bool hasAutomaticSpawns = true;
    StageRules rules = StageRules::Enforced;

    frizo::FrizoCellInfo& Cell(frizo::Point at) { return file.stageDisposeInfos[at].frizoCellInfo; }
    frizo::FrizoBlockInfo& Block(frizo::Point at) { return file.stageDisposeInfos[at].blockInfo; }
    bool IsReal(frizo::Point at) { return at.IsOnBoard() && Cell(at).type != frizo::eCellType_EMPTY; }
    // How many of them start on the board; a large object counts once unless its pieces are joined.
    int Count(frizo::eBlockType type) const;
    bool HasCell(frizo::eCellType type) const;
    // Whether something on the board leaves through exits, or makes what does.
    bool NeedsExit() const;
};

// Reads the rows into cells and blocks. Answers the cells whose type the source has chosen itself.
frizo::CellSet ReadGrid(StageDraft& stage, const Legend& legend);
// Spawn cells at the tops of the columns, and exits at their bottoms where the stage needs some and names none.
void AddAutomaticCells(StageDraft& stage, const frizo::CellSet& chosen);
// Turns the goals into records. One without a number asks for all that the board holds.
void AddGoals(StageDraft& stage);
// Fails for a stage that breaks a rule on which the game relies.
void CheckStage(StageDraft& stage);

}  // namespace bake
