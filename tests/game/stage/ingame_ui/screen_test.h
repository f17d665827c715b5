#pragma once

#include "engine/input/controls.h"
#include "engine/input/input.h"
#include "game/stage/ingame_ui/game_ui_manager.h"
#include "support/stage_test.h"

namespace frizo {

// A stage whose HUD the test presses by name.
class ScreenTest : public StageTest {
  protected:
    static FrizoGameUIManager& Ui() { return *FrizoGameUIManager::I(); }
    static int Owned(eGoodsType type) { return Player().GoodsInfo.Count(type); }
    static void Own(eGoodsType type, int count) { Player().GoodsInfo.GetUserGoodsInfo(type)->nCount = count; }

    // False when no finger can reach it.
    bool Press(std::string_view name) {
        for (const Control& control : ReachableControls()) {
            if (control.node->Name() == name) {
                Touch(*control.point);
                return true;
            }
        }
        return false;
    }

    void Touch(Vec2 world) {
        Input::QueueTap(world);
        runtime.StepFor(0.5f);
    }
};

}  // namespace frizo
