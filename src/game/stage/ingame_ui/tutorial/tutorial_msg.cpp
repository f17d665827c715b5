/*
 * Shows one localized tutorial text in a box that hangs from one of three pivots, and reports the
 * continue button to the tutorial manager.
 */
#include "game/stage/ingame_ui/tutorial/tutorial_msg.h"

#include "engine/draw/label.h"
#include "game/foundation/localization/localization.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/ingame_ui/tutorial/tutorial_manager.h"

namespace frizo {

COMPONENT(FrizoUITutorialMsg) {
    FIELDS(MsgLabel, objMsg, objPivotTop, objPivotMid, objPivotBottom);
    HANDLERS(BtnContinue);
}

void FrizoUITutorialMsg::Init(eTutorialTextBoxPos boxPos, std::string_view strMSG) {
    bIsTutoPop = true;
    // With a position outside this range the box stays where it last was.
    if (boxPos >= eTutorialTextBoxPos_TOP && boxPos <= eTutorialTextBoxPos_BOTTOM) {
        const std::array places{objPivotTop, objPivotMid, objPivotBottom};
        objMsg->SetParent(places[boxPos - eTutorialTextBoxPos_TOP]);
        // Zeroed after the change of parent, so that the box sits right on the pivot.
        objMsg->position = {};
    }
    MsgLabel->SetText(Localized(Tutorial, strMSG));
    GetNode().SetActive(true);
}

void FrizoUITutorialMsg::BtnContinue() {
    FrizoTutorialManager::I()->SetStep(FrizoTutorialManager::eTutorialStep_NEXT);
    // The node stays visible for now; the manager's next InitStep hides it through EndTutorial.
    Release();
}

void FrizoUITutorialMsg::EndTutorial() {
    GetNode().SetActive(false);
    Release();
}

void FrizoUITutorialMsg::Release() {
    bIsTutoPop = false;
    FrizoGameManager::I()->bIsTouchDown = false;
}

}  // namespace frizo
