#pragma once

#include <filesystem>

#include "game/stage/board/stage_file.h"

namespace frizo::drive {

void UseShippedStages();
// Makes that the only stage of every kind, under that number.
void UseStage(const StageFile& stage, int number);
// The same for the player's next stage, from an enciphered stage file or from the first stage of a source.
// Throws CommandError for a file that is refused.
void UseStageFile(const std::filesystem::path& file);

}  // namespace frizo::drive
