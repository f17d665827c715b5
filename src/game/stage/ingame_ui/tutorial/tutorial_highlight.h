#pragma once

#include "game/foundation/goods.h"
#include "game/foundation/prelude.h"

namespace engine {
class Panel;
}

namespace frizo {

// The dark overlay of the tutorial, the intro and the end sequence. It lifts parts of the HUD above itself, and takes
// the buttons below it out of reach.
class FrizoUITutorialHighlight : public Component {
  public:
    static void Describe(Schema<FrizoUITutorialHighlight>& schema);

    // The overlay comes up, with all of the HUD below it.
    void Init();
    // For an intro that no lesson follows: the overlay has faded by the time that it ends.
    void FadeWithIntro();
    // `show` is about the shade: false lifts that part out of it.
    void SetItem(bool show);
    void SetChar(bool show);
    void SetMission(bool show);
    void LiftItemButton(eGoodsType item);
    // The overlay goes down.
    void EndTutorial();

  private:
    void SetOverlay(bool up);

    Handle<Node> objAll;
    Handle<Panel> uiItem;
    Handle<Panel> uiChar;
    Handle<Panel> uiMission;
    Handle<Panel> uiPause;
    Handle<Panel> uiItemHammer;
    Handle<Panel> uiItemPunch;
    Handle<Panel> uiItemIron;
    Handle<Panel> uiItemShuffle;
};

}  // namespace frizo
