// The doors to the dialogs.
#include "engine/scene/scenes.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/dialogs/clear_dialogs.h"
#include "game/stage/ingame_ui/dialogs/continue_dialog.h"
#include "game/stage/ingame_ui/dialogs/fail_dialogs.h"
#include "game/stage/ingame_ui/dialogs/no_heart_dialogs.h"
#include "game/stage/ingame_ui/dialogs/out_of_move_dialog.h"
#include "game/stage/ingame_ui/dialogs/pause_dialog.h"
#include "game/stage/ingame_ui/dialogs/quit_dialogs.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/items/ingame_shop.h"
#include "game/stage/ingame_ui/items/purchase_popup.h"
#include "game/stage/ingame_ui/items/select_item_message.h"

namespace frizo {
namespace {

// The first of its class, so a dialog stands in the template before those that derive from it.
template <class... Dialog>
void FindBelow(Node& root, Handle<Dialog>&... dialog) {
    ((dialog = root.GetComponentInChildren<Dialog>(Inactive::Include)), ...);
}

}  // namespace

// Dialogs that are switched off are searched too, so their handles are filled before they first
// open. The handles are used elsewhere without a check, so the template has to hold one of every
// class listed here.
void FrizoGameUIManager::FindDialogs() {
    FindBelow(*dialogs, gamePauseDialog, gameContinue, gameOutOfMove, gameNoHeart, gameNoEvilHeart);
    FindBelow(*dialogs, gameQuitDialog, gameBossQuitDialog, championsLeagueQuitDialog, quitCheckMateDialog);
    FindBelow(*dialogs, gameFailDialog, gameBossFailDialog, championsLeagueFailDialog, checkMateFailDialog);
    FindBelow(*dialogs, StageClearDialog, championsLeagueClearDialog, checkMateClearDialog);
    FindBelow(*dialogs, IngameShop, FrizoPurchasePopUp);
}

// Unlike FindDialogs, this search leaves out inactive nodes, so it finds something just while a
// dialog is up. It relies on the dialogs deriving from FrizoEscapeKeyProcess.
bool FrizoGameUIManager::IsItemBarCovered() const {
    return static_cast<bool>(dialogs->GetComponentInChildren<FrizoEscapeKeyProcess>());
}

// The item message counts as a popup here but doesn't cover the item bar, so the item buttons can
// still work while it shows.
bool FrizoGameUIManager::bIsIngamePopup() const {
    return IsItemBarCovered() || selectItemMessage->GetNode().IsActive();
}

// Pausing needs the player's turn, no tutorial, no item at work or being chosen, no other screen
// and a board at rest. The plain flags come first, which spares the search through the whole scene
// when one of them already says no.
bool FrizoGameUIManager::CanPause() const {
    const FrizoGameManager& game = *FrizoGameManager::I();
    if (game.eGameState != eState_USER || game.bIsTutorial || IsItemEffectRunning() || selectItemMessage->bIsEnable) {
        return false;
    }
    const auto screens = Scenes::WorldRoot().GetComponentsInChildren<FrizoEscapeKeyProcess>();
    // The manager is a FrizoEscapeKeyProcess itself and so turns up in its own search. Any other
    // one that is active, even outside the dialogs node, blocks the pause.
    const bool isAlone = std::ranges::all_of(screens, [this](const auto& screen) { return &*screen == this; });
    // The board's full rest, which the result check waits for too: a move holds the board from its first frame, some
    // frames before its blocks begin to fall, and an item's blow and the goal items in flight keep it busy.
    return isAlone && game.IsAllEffectStop() && game.IsBoardAtRest();
}

// The escape key comes here as well through OnEscapeClick, so it obeys the same conditions as the
// button. A refused press does nothing and makes no sound.
void FrizoGameUIManager::OnPauseButtonDown() {
    if (CanPause()) {
        GameSoundManager::I()->PlaySound("FX/02");
        gamePauseDialog->Enable(true);
    }
}

// The quit dialogs are reached from the pause dialog, which is closed first so that the two don't
// stand over each other. This door tells a boss stage from a plain one; check mate and the league
// have their own doors, and the caller picks among them.
void FrizoGameUIManager::OnQuitButtonDown() {
    gamePauseDialog->Enable(false);
    FrizoGameManager::I()->bIsBossGame ? gameBossQuitDialog->Enable(true) : gameQuitDialog->Enable(true);
}

void FrizoGameUIManager::OnQuitCheckmateBtnDown() {
    gamePauseDialog->Enable(false);
    quitCheckMateDialog->Enable(true);
}

void FrizoGameUIManager::OnQuitChampionsLeagueBtnDown() {
    gamePauseDialog->Enable(false);
    championsLeagueQuitDialog->Enable(true);
}

void FrizoGameUIManager::OnContinue() {
    gameContinue->Enable(true);
}

void FrizoGameUIManager::OnOutofMove() {
    gameOutOfMove->Enable(true);
}

// Chooses between boss and plain stages alone. For check mate or the league the caller has to use
// the other two fail methods.
void FrizoGameUIManager::OnFail() {
    FrizoGameManager::I()->bIsBossGame ? gameBossFailDialog->Enable(true) : gameFailDialog->Enable(true);
}

void FrizoGameUIManager::OnFailChampionsLeague() {
    championsLeagueFailDialog->Enable(true);
}

void FrizoGameUIManager::OnFailCheckMate() {
    checkMateFailDialog->Enable(true);
}

void FrizoGameUIManager::OnNoHeart() {
    gameNoHeart->Enable(true);
}

void FrizoGameUIManager::OnNoEvilHeart() {
    gameNoEvilHeart->Enable(true);
}

// Here the mode is worked out, unlike for quitting and failing. Check mate is tested before the
// league, so it wins if both flags are set. A won boss stage has no dialog of its own and gets
// StageClearDialog.
void FrizoGameUIManager::OpenClearDialog() {
    if (FrizoGameManager::I()->bIsCheckMate) {
        checkMateClearDialog->Enable(true);
    } else if (Player().ChampionsLeagueInfo.bIsChampionsLeague) {
        championsLeagueClearDialog->Enable(true);
    } else {
        StageClearDialog->Enable(true);
    }
}

}  // namespace frizo
