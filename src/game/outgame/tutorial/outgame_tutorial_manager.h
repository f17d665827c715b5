#pragma once

#include "game/foundation/prelude.h"
#include "game/outgame/ui_types.h"

namespace frizo {

// Leads the player through a feature of the lobby when it is first reached.
class FrizoOutGameTutorialManager : public Component {
  public:
    // Empty outside the out-game scene.
    static Handle<FrizoOutGameTutorialManager> I();

    eOutGameTutorialType eTutorialType = eOutGameTutorialType_NONE;  // The one started last.
    bool isPreventEscapeKey = false;

    void Init(eOutGameTutorialType type);
    void OnFinishTutorial(eOutGameTutorialType type);
    void ShowTutorialFinger(bool show);
};

}  // namespace frizo
