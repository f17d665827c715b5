#pragma once

#include <string_view>

#include "game/foundation/prelude.h"
#include "game/stage/board/records/stage_info.h"

namespace engine {
class Label;
}

namespace frizo {

// The text of a tutorial step, in a box at the top, the middle or the bottom of the screen.
class FrizoUITutorialMsg : public Component {
  public:
    static void Describe(Schema<FrizoUITutorialMsg>& schema);

    bool bIsTutoPop = false;  // Whether it is showing a text.

    void Init(eTutorialTextBoxPos boxPos, std::string_view strMSG);
    void BtnContinue();
    void EndTutorial();

  private:
    void Release();

    Handle<Label> MsgLabel;
    Handle<Node> objMsg;
    Handle<Node> objPivotTop;
    Handle<Node> objPivotMid;
    Handle<Node> objPivotBottom;
};

}  // namespace frizo
