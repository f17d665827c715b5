/*
 * Plays a stage's tutorial as a queue of steps. Init fills the queue, LateUpdate waits for the
 * board to rest, and Update_Tutorial then clears the old step and shows the next. A shown step
 * holds eStep at CHECK until SetStep(NEXT) arrives, for one from the message box's continue
 * button. When the queue runs out, EndTutorial lowers the overlay and frees the game manager from
 * tutorial mode.
 */
#include "game/stage/ingame_ui/tutorial/tutorial_manager.h"

#include "engine/motion/animator.h"
#include "game/analytics/firebase_manager.h"
#include "game/stage/board/board.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "game/stage/ingame_ui/items/item_button.h"
#include "game/stage/ingame_ui/tutorial/tutorial_highlight.h"
#include "game/stage/ingame_ui/tutorial/tutorial_msg.h"

namespace frizo {
namespace {

constexpr Vec2 kPlainTouchBox{84, 84};
constexpr Vec2 kHighlightedTouchBox{100, 100};

// False for a cell without a block, which stays as it is.
bool Highlight(Handle<FrizoCell> cell, bool finger, bool largeTouchBox) {
    if (!cell || !cell->linkBlock) {
        return false;
    }
    cell->linkBlock->bIsHighLight = true;
    cell->linkBlock->objTutorialFinger->SetActive(finger);
    if (largeTouchBox) {
        cell->TouchCollider->size = kHighlightedTouchBox;
    }
    return true;
}

}  // namespace

COMPONENT(FrizoTutorialManager) {
    FIELDS(UITutorialMsg, UITutorialPopUp, UITutorialHighlight);
}

Handle<FrizoTutorialManager> FrizoTutorialManager::GetInstance() {
    return SceneInstance<FrizoTutorialManager>();
}

void FrizoTutorialManager::Init() {
    const std::vector<FrizoNewTutorialInfo>& steps = Board().stageInfo.lTutorialInfo;
    nNowGroupIndex = -1;
    bTouchCell = nullptr;
    eItemType = eGoodsType_NONE;
    qTutorialInfo.assign(steps.begin(), steps.end());
    // Set even for a stage without steps: the first update at rest then finds the queue empty and
    // ends the tutorial properly.
    eStep = eTutorialStep_NEXT;
    if (!steps.empty()) {
        FrizoFirebaseManager::LogCustomEvent("TutorialIngameEnter", {{"Level", FrizoGameManager::I()->nStageId}});
    }
}

void FrizoTutorialManager::LateUpdate() {
    // CHECK, WAIT and END are left alone here, so a step on the screen is not replaced and a
    // finished tutorial does not end twice.
    if (eStep != eTutorialStep_NONE && eStep != eTutorialStep_NEXT) {
        return;
    }
    const FrizoGameManager& game = *FrizoGameManager::I();
    if (game.bIsLoadingStage && FrizoGameStageManager::I()->IsAllObjectStop() && !game.CheckCreatingBlock()) {
        Update_Tutorial();
    }
}

void FrizoTutorialManager::Update_Tutorial() {
    // One step is shown for each run of equal group indices. With groups 0, 0, 1 the first step is
    // shown, the second is dropped here, and the third comes next.
    while (!qTutorialInfo.empty() && qTutorialInfo.front().nGroupIndex == nNowGroupIndex) {
        qTutorialInfo.pop_front();
    }
    if (qTutorialInfo.empty()) {
        EndTutorial();
        return;
    }
    // From NONE the state goes to WAIT, which LateUpdate does not poll, so the remaining steps
    // need a SetStep(NEXT).
    if (eStep != eTutorialStep_NEXT) {
        eStep = eTutorialStep_WAIT;
        return;
    }
    InitStep();
    // The step is moved out before the pop, which destroys the front element that SetTutorial
    // would otherwise refer to.
    const FrizoNewTutorialInfo step = std::move(qTutorialInfo.front());
    qTutorialInfo.pop_front();
    nNowGroupIndex = step.nGroupIndex;
    SetTutorial(step);
}

void FrizoTutorialManager::SetTutorial(const FrizoNewTutorialInfo& step) {
    eStep = eTutorialStep_CHECK;
    if (step.eMsgType == eTutorialMsgType_POPUP) {
        SetTutorialStateShowPopUP(step);
    } else if (step.eMsgType == eTutorialMsgType_MSGBOX) {
        SetTutorialStateShowMSG(step);
    }
    // InitStep has put the whole HUD in the shade, so a step only needs to lift what it uses. The
    // character is lifted at every step.
    UITutorialHighlight->SetChar(false);
    if (step.eItemType != eGoodsType_NONE) {
        UITutorialHighlight->SetItem(false);
        SetHighlightItem(step);
    }
    if (step.bIsHightUI) {
        UITutorialHighlight->SetMission(false);
    }
    if (step.bIsHightCell) {
        SetHighlightCell(step);
    }
    // Cleared last, since SetHighlightCell may have just used it as the cell to highlight.
    bTouchCell = nullptr;
}

void FrizoTutorialManager::SetTutorialStateShowMSG(const FrizoNewTutorialInfo& step) {
    UITutorialMsg->Init(step.eTextBoxPos, step.strMSG);
}

void FrizoTutorialManager::SetTutorialStateShowPopUP(const FrizoNewTutorialInfo& step) {
    UITutorialPopUp->Init(step.eTextBoxPos, step.strMSG);
}

void FrizoTutorialManager::SetHighlightItem(const FrizoNewTutorialInfo& step) {
    if (const Handle<FrizoUIItemButton> button = FrizoGameUIManager::I()->GetItemButton(step.eItemType)) {
        // Once the item is in hand, a tap on its button would only put it back.
        button->objFinger->SetActive(!button->bSelect);
        button->animator->Play("tutorial_finger_IngameItem");
    }
    UITutorialHighlight->LiftItemButton(step.eItemType);
    for (const auto& [key, place] : step.dHighlightCellInfo) {
        // Only the cells to be touched get the finger and the larger box; the others are merely
        // lit. None of them enters lHilightCell.
        Highlight(Board().CellAt(place.pPos), place.bIsTouch, place.bIsTouch);
    }
    eItemType = step.eItemType;
}

void FrizoTutorialManager::SetHighlightCell(const FrizoNewTutorialInfo& step) {
    lHilightCell.clear();
    const auto offer = [this](Handle<FrizoCell> cell, bool finger) {
        if (Highlight(cell, finger, true)) {
            lHilightCell.push_back(cell);
        }
    };
    for (const auto& [key, place] : step.dHighlightCellInfo) {
        offer(Board().CellAt(place.pPos), place.bIsTouch);
    }
    // A step that names no places points at the cell where the last tap's result landed. If that
    // is empty or has no block, nothing is listed.
    if (step.dHighlightCellInfo.empty()) {
        offer(bTouchCell, true);
    }
}

void FrizoTutorialManager::InitHighlightCell() {
    // Every cell is reset, not just those in lHilightCell, because item steps light cells without
    // listing them.
    for (const Handle<FrizoCell>& cell : Board().cellList) {
        cell->TouchCollider->size = kPlainTouchBox;
        if (cell->linkBlock) {
            cell->linkBlock->objTutorialFinger->SetActive(false);
            cell->linkBlock->bIsHighLight = false;
        }
    }
}

void FrizoTutorialManager::InitStep() {
    UITutorialHighlight->Init();
    UITutorialMsg->EndTutorial();
    UITutorialPopUp->EndTutorial();
    InitHighlightCell();
    for (const Handle<FrizoUIItemButton>& button : FrizoGameUIManager::I()->btnItem) {
        button->objFinger->SetActive(false);
        // Takes the button out of the finger clip and back to its initial pose.
        button->animator->Rebind();
    }
    eItemType = eGoodsType_NONE;
}

// The boosters were queued when the intro ended, so nothing is asked of the game manager here.
void FrizoTutorialManager::EndTutorial() {
    eStep = eTutorialStep_END;
    InitStep();
    // This has to come after InitStep, which raises the overlay again.
    UITutorialHighlight->EndTutorial();
    FrizoGameManager::I()->bIsTutorial = false;
}

}  // namespace frizo
