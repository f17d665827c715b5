/*
 * Decides what a tap on an item button does, and keeps its lock, count and plus sign current.
 * OnButtonDown passes the tap through TakesTap, then either cancels the chosen item or goes on to
 * Choose, which selects an owned item or offers one that has run out. The choice is shared through
 * the game manager's nSelectItemId, where eGoodsType_NONE means that no item is chosen.
 */
#include "game/stage/ingame_ui/items/item_button.h"

#include "engine/draw/label.h"
#include "engine/draw/panel.h"
#include "engine/draw/sprite.h"
#include "engine/input/collider.h"
#include "engine/motion/animator.h"
#include "game/foundation/sound/game_sound_manager.h"
#include "game/player/user_info_manager.h"
#include "game/stage/board/stage_manager.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/tutorial/tutorial_manager.h"

namespace frizo {
namespace {

// The player's level from which each item is open, from the hammer on.
constexpr std::array kOpeningLevels{10, 13, 17, 20};
// Stands for the stock when there is no user info manager, so that the items can still be
// selected.
constexpr int kCountWithoutPlayer = 99;
constexpr std::string_view kTapSound = "FX/02";

void CloseRecommendation(FrizoGameManager& game, const FrizoGameUIManager& ui) {
    game.fRecommnadItemCheckTime = 0;
    game.bIsRecomand = false;
    game.bIsShowRecommandItem = true;
    ui.objIngameRecomandItem->SetActive(false);
    ui.aniRecomaandItem->Rebind();
}

}  // namespace

COMPONENT(FrizoUIItemButton) {
    FIELDS(nItemId, objIcon, objLock, objItemCount, countLabel, plusIcon, objSelectEffect, objFinger);
    HANDLERS(OnButtonDown);
}

void FrizoUIItemButton::Awake() {
    panel = GetNode().GetComponent<Panel>();
    animator = GetNode().GetComponent<Animator>();
    objFinger->SetActive(false);
    UpdateButton();
}

bool FrizoUIItemButton::IsUnlocked() const {
    const FrizoGameManager& game = *FrizoGameManager::I();
    // The order matters: Player() is asked only when a user info manager exists, and the table
    // below is indexed only for game items.
    if (!FrizoUserInfoManager::Instance() || game.bIsBossGame || !IsGameItem(nItemId)) {
        return true;
    }
    // The third item has index 2 and opens at 17, so an nLastStageID of 16 keeps it locked. A new
    // game item needs its own entry in kOpeningLevels.
    return !game.bIsCheckMate && Player().StageInfo.nLastStageID >= kOpeningLevels[nItemId - eGoodsType_GAME_HAMMER];
}

bool FrizoUIItemButton::IsOpenItem() {
    const bool open = IsUnlocked();
    objLock->SetActive(!open);
    objIcon->SetActive(open);
    animator->SetEnabled(open);
    return open;
}

int FrizoUIItemButton::GetItemCount() const {
    return FrizoUserInfoManager::Instance() ? Player().GoodsInfo.Count(nItemId) : kCountWithoutPlayer;
}

void FrizoUIItemButton::UpdateButton() {
    const bool open = IsOpenItem();
    const int count = GetItemCount();
    // A locked button shows neither count nor plus. An open one shows the count from 1 up, and
    // otherwise the plus.
    objItemCount->SetActive(open && count > 0);
    plusIcon->GetNode().SetActive(open && count <= 0);
    countLabel->SetText(std::to_string(count));
}

void FrizoUIItemButton::OnButtonDown() {
    FrizoGameManager& game = *FrizoGameManager::I();
    FrizoGameUIManager& ui = *FrizoGameUIManager::I();
    if (!TakesTap()) {
        return;
    }
    GameSoundManager::I()->PlaySound(kTapSound);
    // A second tap on the chosen item puts it back. While a different item is chosen the tap only
    // makes its sound; that item has to be cancelled first.
    if (game.nSelectItemId == nItemId) {
        // A lesson's item stays chosen until the player taps the cell that the finger shows.
        if (!game.bIsTutorial) {
            ui.CancelItem();
        }
    } else if (game.nSelectItemId == eGoodsType_NONE) {
        CloseRecommendation(game, ui);
        Choose();
    }
}

bool FrizoUIItemButton::TakesTap() {
    const FrizoGameManager& game = *FrizoGameManager::I();
    const FrizoGameUIManager& ui = *FrizoGameUIManager::I();
    // IsOpenItem also refreshes the lock display. Because of the short circuit it runs here only
    // in eState_USER, with no item effect running and the board at rest.
    return game.eGameState == eState_USER && !ui.IsItemEffectRunning() && !game.bIsSpecial &&
           FrizoGameStageManager::I()->IsAllObjectStop() && IsOpenItem() && !ui.IsItemBarCovered();
}

void FrizoUIItemButton::Choose() {
    FrizoGameManager& game = *FrizoGameManager::I();
    const Handle<FrizoGameUIManager> ui = FrizoGameUIManager::I();
    if (GetItemCount() <= 0) {
        // A lesson does not lead to a purchase, so with an empty stock the tap does nothing more
        // there.
        if (!game.bIsTutorial) {
            ui->OfferItem(nItemId);
        }
        return;
    }
    // A lesson accepts only the item that it teaches.
    if (game.bIsTutorial && FrizoTutorialManager::I()->eItemType != nItemId) {
        return;
    }
    game.nSelectItemId = nItemId;
    ui->SelectItem(nItemId);
    // A step that points at the board is not done by putting the item back and taking it again.
    if (game.bIsTutorial && objFinger->IsActive()) {
        game.NextTutorialOn();
    }
}

void FrizoUIItemButton::Select(bool select) {
    bSelect = select;
    objSelectEffect->SetActive(select);
    if (select) {
        animator->Play("Effect-ItemButton");
    }
}

void FrizoUIItemButton::SetTouchable(bool touchable) {
    GetNode().GetComponent<Collider>()->SetEnabled(touchable);
}

}  // namespace frizo
