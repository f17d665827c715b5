/*
 * Asks once more before the player gives up a stage for lack of moves. Opening works out the
 * stakes and shows them next to the price of going on. The continue button returns to the offer,
 * while dismissing opens the fail dialog and logs the stakes worked out on opening.
 */
#include "game/stage/ingame_ui/dialogs/out_of_move_dialog.h"

#include "engine/draw/label.h"
#include "game/analytics/firebase_manager.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/dialogs/continue_dialog.h"
#include "game/stage/ingame_ui/dialogs/dialog_tools.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo {

COMPONENT(FrizoUIGameOutOfMoveDialog) {
    schema.Inherit<StageDialog>();
    FIELDS(losses, uiPrice);
    HANDLERS(OnContinueButtonDown);
}

void FrizoUIGameOutOfMoveDialog::OnOpened() {
    const FrizoGameManager& game = *FrizoGameManager::I();
    const FrizoUserInfo& player = Player();
    // The price depends on how many continues this attempt has already used.
    uiPrice->SetText(std::to_string(FrizoUIGameContinueDialog::PriceAfter(game.nContinueCount)));
    stakes.crownLevel = Stakes::CrownAtStake();
    stakes.bIsDaily =
        Stakes::DailyAtStake(player.StageInfo.nLastStageID >= player.constValue.UnlockedDailyMissionLevel &&
                             !player.dailyMissionInfo.isRewarded);
    // Two losses are shown at most, and the heart is the least of the three.
    stakes.heart = stakes.crownLevel > 0 && stakes.bIsDaily ? Stakes::Heart::None : Stakes::HeartAtStake();
    // The heart has to be set after the crown and the mission, as it depends on both. A boss stage
    // shows a separate Stakes with the heart alone, whose other members keep their defaults of 0
    // and false.
    losses->Show(game.bIsBossGame ? Stakes{.heart = Stakes::HeartAtStake()} : stakes);
}

void FrizoUIGameOutOfMoveDialog::OnContinueButtonDown() {
    // Logged ahead of the check, so taps on a disabled dialog count too.
    FrizoFirebaseManager::LogCustomEvent("AreYouSure_Continue", {{"Touch", 1}});
    if (bIsEnable) {
        Enable(false);
        FrizoGameUIManager::I()->OnContinue();
    }
}

void FrizoUIGameOutOfMoveDialog::OnDismissed() {
    OpenFailDialogOfMode();
    stakes.LogQuit();
}

}  // namespace frizo
