/*
 * Replaces the whole boss record with a fixed list of ten stages, marked initialized.
 */
#include "game/foundation/tables/boss_data.h"

#include "game/foundation/prelude.h"

namespace frizo {

void FrizoBossInfo::LoadInfo() {
    *this = {.isInitialized = true, .stageList = {1, 2, 22, 3, 4, 23, 5, 6, 7, 24}};
    NotBuiltYet("FrizoBossInfo::LoadInfo");
}

}  // namespace frizo
