#pragma once

#include <deque>
#include <vector>

#include "game/foundation/goods.h"
#include "game/foundation/prelude.h"
#include "game/stage/board/records/stage_info.h"

namespace frizo {

class FrizoCell;
class FrizoUITutorialHighlight;
class FrizoUITutorialMsg;

// Shows the steps of a stage's tutorial, one whenever the board has come to rest. The game manager restricts the input
// to what a step highlights, and reports when the player has done it.
class FrizoTutorialManager : public Component {
  public:
    enum eTutorialStep {
        eTutorialStep_NONE,
        eTutorialStep_CHECK,  // A step is on the screen.
        eTutorialStep_WAIT,
        eTutorialStep_NEXT,  // The next one may be shown.
        eTutorialStep_END,
    };

    static void Describe(Schema<FrizoTutorialManager>& schema);
    // Empty outside the game scene.
    static Handle<FrizoTutorialManager> GetInstance();
    static Handle<FrizoTutorialManager> I() { return GetInstance(); }

    Handle<FrizoUITutorialMsg> UITutorialMsg;
    Handle<FrizoUITutorialMsg> UITutorialPopUp;
    Handle<FrizoUITutorialHighlight> UITutorialHighlight;

    eTutorialStep eStep = eTutorialStep_NONE;
    int nNowGroupIndex = -1;
    std::deque<FrizoNewTutorialInfo> qTutorialInfo;  // The steps that are still to come.
    Handle<FrizoCell> bTouchCell;                    // Where the result of the last tap lands.
    eGoodsType eItemType = eGoodsType_NONE;          // The item that the step asks for.
    std::vector<Handle<FrizoCell>> lHilightCell;     // The cells that may be tapped.

    void Init();
    void SetStep(eTutorialStep step) { eStep = step; }
    // Takes the present step off the screen, and leaves the overlay up.
    void InitStep();
    void EndTutorial();

    void LateUpdate() override;

  private:
    void Update_Tutorial();
    void SetTutorial(const FrizoNewTutorialInfo& step);
    void SetTutorialStateShowMSG(const FrizoNewTutorialInfo& step);
    void SetTutorialStateShowPopUP(const FrizoNewTutorialInfo& step);
    void SetHighlightItem(const FrizoNewTutorialInfo& step);
    void SetHighlightCell(const FrizoNewTutorialInfo& step);
    void InitHighlightCell();
};

}  // namespace frizo
