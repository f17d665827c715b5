/*
 * Handles the pause menu: it loads the sound switches from the player's settings and writes
 * changes back to them. Restart reports a failed stage to the game manager, and exit asks the UI
 * manager for the quit step that fits the mode.
 */
#include "game/stage/ingame_ui/dialogs/pause_dialog.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/toggle.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo {

COMPONENT(FrizoUIGamePauseDialog) {
    schema.Inherit<FrizoUIDialogBase>();
    FIELDS(bgmToggle, soundToggle);
    HANDLERS(OnResumeButtonDown, OnRestartButtonDown, OnExitButtonDown, OnBgmToggleChange, OnSoundToggleChange);
}

void FrizoUIGamePauseDialog::OnOpened() {
    // Set without notice, so that opening the menu does not run the change handlers and write the
    // settings again.
    bgmToggle->SetValue(Player().SettingInfo.bMusic, Toggle::Notify::No);
    soundToggle->SetValue(Player().SettingInfo.bSound, Toggle::Notify::No);
}

void FrizoUIGamePauseDialog::OnResumeButtonDown() {
    OnEscapeClick();
}

void FrizoUIGamePauseDialog::OnRestartButtonDown() {
    if (bIsEnableSelectable) {
        // Disabled first, so that a second tap cannot report the failure twice.
        Enable(false);
        FrizoGameManager::I()->StageFail(true);
    }
}

void FrizoUIGamePauseDialog::OnExitButtonDown() {
    if (!bIsEnableSelectable) {
        return;
    }
    FrizoGameUIManager& ui = *FrizoGameUIManager::I();
    // Checkmate is tested before the league, so it wins if both flags are set.
    if (FrizoGameManager::I()->bIsCheckMate) {
        ui.OnQuitCheckmateBtnDown();
    } else if (Player().ChampionsLeagueInfo.bIsChampionsLeague) {
        ui.OnQuitChampionsLeagueBtnDown();
    } else {
        ui.OnQuitButtonDown();
    }
}

void FrizoUIGamePauseDialog::OnBgmToggleChange() {
    const bool on = bgmToggle->Value();
    // The choice is stored in three places: the player's settings, the flag of the sound manager,
    // and the volume of the music source, which silences a track that is already playing.
    Player().SettingInfo.SetMusic(on);
    GameSoundManager::enableBGM = on;
    GameSoundManager::I()->bgmAudio->volume = on ? 1 : 0;
}

void FrizoUIGamePauseDialog::OnSoundToggleChange() {
    Player().SettingInfo.SetSound(soundToggle->Value());
    GameSoundManager::enableSound = soundToggle->Value();
}

}  // namespace frizo
