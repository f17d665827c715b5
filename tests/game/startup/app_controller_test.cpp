/*
 * Sends app events and a new screen size to the running game and checks what the app controller
 * saves and how often it restarts. The saved heart time is read from local storage, apart from the
 * player's record in memory, so the two can be compared before and after a restart.
 */
#include "game/startup/app_controller.h"

#include "engine/draw/screen.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info_manager.h"
#include "game/startup/scene_names.h"
#include "support/game_test.h"

namespace frizo {
namespace {

class AppControllerTest : public GameTest {
  protected:
    static int64_t SavedHeartDue() {
        return FrizoSaveLocalUtil::GetValue(FrizoSaveLocalUtil::strRemainTime, int64_t{0});
    }

    void Restart() {
        FrizoAppController::Instance()->AppRestart();
        runtime.StepFor(0.1f);
    }
};

TEST_F(AppControllerTest, FocusLossSavesTheHeartClockOnlyOnceTheRecordIsLoaded) {
    Player().GoodsInfo.ConsumeGoods(eGoodsType_HEART_NOW, 1);
    // Zero overwrites any earlier value, so the time found below must have been written by the
    // focus loss.
    FrizoSaveLocalUtil::SaveValue(FrizoSaveLocalUtil::strRemainTime, int64_t{0});
    runtime.Notify(AppEvent::FocusLost);
    const int64_t due = SavedHeartDue();
    EXPECT_EQ(due, Player().GoodsInfo.NextHeartDueMs());

    Restart();
    ASSERT_FALSE(Player().isInitialized);
    // The record is not loaded yet, so saving now would replace the good time with an empty one.
    runtime.Notify(AppEvent::FocusLost);
    runtime.Notify(AppEvent::Quitting);
    EXPECT_EQ(SavedHeartDue(), due);
}

TEST_F(AppControllerTest, AChangeOfScreenSizeRestartsOnce) {
    int restarts = 0;
    // Adds 1 only when the loaded scene is the restart scene.
    Scenes::Loaded().Add(nullptr, [&restarts](const std::string& scene) { restarts += scene == kRestartScene; });
    Install<Screen>(std::make_unique<Screen>(Vec2(960, 1280)));
    runtime.StepFor(1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Scenes::ActiveName(), kStartScene);
}

}  // namespace
}  // namespace frizo
