/*
 * Builds the titles and reward text that stage dialogs share, plays their jingles, and picks the
 * fail dialog from the mode being played.
 */
#include "game/stage/ingame_ui/dialogs/dialog_tools.h"

#include "game/events/event_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo {

std::string LevelTitle(int level) {
    return Format("{0} {1}", Localized(InGame, "Level_Ready_Level"), level);
}

std::string LeagueTitle(int level) {
    return Format("{0} {1}", Localized(InGame, "Level_Ready_Stage"), level);
}

std::string CheckMateRewardText() {
    return Format("+ {0}", FrizoEventManager::CheckMateGold());
}

void PlayJingle(std::string_view name) {
    GameSoundManager::I()->PlaySound("Jingle", name);
}

void OpenFailDialogOfMode() {
    FrizoGameUIManager& ui = *FrizoGameUIManager::I();
    // Checkmate is tested first and so wins over the league flag. Boss and normal stages share the
    // last branch, which leaves telling them apart to OnFail.
    if (FrizoGameManager::I()->bIsCheckMate) {
        ui.OnFailCheckMate();
    } else if (Player().ChampionsLeagueInfo.bIsChampionsLeague) {
        ui.OnFailChampionsLeague();
    } else {
        ui.OnFail();
    }
}

}  // namespace frizo
