#pragma once

#include <string>
#include <vector>

#include "bake/files.h"
#include "game/stage/board/stage_file.h"

namespace bake {

// One stage of a source text. The format is described in docs/stages.md.
struct CompiledStage {
    Line heading;
    std::string bundle;
    std::string fileName;
    frizo::StageFile file;
};

// Whether a stage has to be one that can be won. The small boards of tests need not be.
enum class StageRules { Enforced, Waived };

// The lines of each stage in a source, from its heading on.
std::vector<std::vector<Line>> SplitStages(const std::vector<Line>& lines);
// Throws a ContentError that points at the line of the first mistake.
CompiledStage CompileStage(const std::vector<Line>& lines, StageRules rules = StageRules::Enforced);
// The three lines that the game reads.
std::string EncodeStage(const frizo::StageFile& file);

}  // namespace bake
