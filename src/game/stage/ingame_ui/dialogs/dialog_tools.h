// What several dialogs of a stage ask, say or show.
#pragma once

#include <string>

namespace frizo {

// "Level 12", and for the champions league "Stage 12".
std::string LevelTitle(int level);
std::string LeagueTitle(int level);
// "+ 100": the gold for winning the checkmate stage.
std::string CheckMateRewardText();

void PlayJingle(std::string_view name);
// Opens the fail dialog that suits the stage: checkmate, league, boss or normal.
void OpenFailDialogOfMode();

}  // namespace frizo
