/*
 * Sets up a stage, then steps it frame by frame and compares the HUD's widgets with the state of
 * the game. The board and the goals must be planned before the stage is played, as the HUD takes
 * its goal icons from them. From then on the tests write to Game() and Player() directly, or queue
 * input, and read the result through Ui(). Some checks come before any frame has run, so they also
 * pin down what must happen at once.
 */
#include "engine/draw/label.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "game/stage/ingame_ui/dialogs/clear_dialogs.h"
#include "game/stage/ingame_ui/hud/gauge_controller.h"
#include "game/stage/ingame_ui/hud/mission_icon.h"
#include "game/stage/ingame_ui/hud/star_info.h"
#include "game/stage/ingame_ui/items/item_button.h"
#include "game/stage/ingame_ui/screen_test.h"

namespace frizo {
namespace {

using HudTest = ScreenTest;

TEST_F(HudTest, EveryStarThatTheGaugePassesInOneFrameLights) {
    LayFullBoard();
    plan.stageInfo.nStarGetScore = {5000, 5001, 10000};
    Play();
    // 5001 reaches the marks at 5000 and 5001 together, so the grade goes straight to 2, and does
    // so before a frame runs.
    Game().AddScore(5001);
    EXPECT_EQ(Game().nStarGrade, 2);
    // The total of 9001 stays below 10000, so the third star must stay dark.
    Game().AddScore(4000);
    runtime.StepFor(1.1f);
    EXPECT_THAT(Ui().starInfo->StarGauge->bIsStartOn, testing::ElementsAre(true, true, false));
}

TEST_F(HudTest, AGoalCountsDownOneAFrameToItsCheckMarkAndCanGrowAgain) {
    LayFullBoard();
    PlanGoal(eBlockType_RED, 12);
    PlanGoal(eBlockType_LAYERBOX, 5);
    Play();
    ASSERT_EQ(Ui().lMissionIcon.size(), 2);
    EXPECT_EQ(Ui().lMissionIcon[1]->uiIcon->SpriteName(), "eBlockType_LAYERBOX");

    FrizoMissionIcon& icon = *Ui().lMissionIcon[0];
    int& left = Game().bMissionBoard->lMissionBoardInfo[0].snRemainCount;
    // Writes through the reference into the board's own record. A remainder below zero still ends
    // the countdown at 0, with the check mark.
    left = -2;
    runtime.Step();
    // One frame takes the shown 12 to 11, however far the real count has jumped.
    EXPECT_EQ(icon.textCount->Text(), "11");
    runtime.StepFor(0.5f);
    EXPECT_EQ(icon.nCount, 0);
    EXPECT_TRUE(icon.objCheck->IsActive());

    left = 3;
    icon.ReSetCountToxic(left);
    EXPECT_FALSE(icon.objCheck->IsActive());
    EXPECT_TRUE(icon.textCount->GetNode().IsActive());
}

TEST_F(HudTest, TheTopStaysBelowANotch) {
    const Vec2 pixels = Screen::PixelSize();  // Another size would restart the app.
    // The safe area keeps the full width and loses 150 pixels at the top.
    engine::Install<Screen>(std::make_unique<Screen>(pixels, Rect{{}, {pixels.x, pixels.y - 150}}));
    LayFullBoard();
    Play();
    const Node& top = *Ui().pState->GetNode().Parent();
    EXPECT_NEAR(top.WorldPosition().y, Screen::SafeView().max.y, 0.002f);
}

TEST_F(HudTest, ItemsOpenByThePlayersOwnLevel) {
    LayFullBoard();
    Play(5);
    const auto openItems = [](int level) {
        Player().StageInfo.nLastStageID = level;
        return std::ranges::count_if(Ui().btnItem, [](const auto& button) { return button->IsOpenItem(); });
    };
    // The pairs sit on both sides of each step: one more item opens at 10, 13, 17 and 20. The
    // stage being played stays 5 throughout, so it cannot be what decides.
    for (const auto [level, open] : {std::pair{9, 0}, {10, 1}, {12, 1}, {13, 2}, {16, 2}, {17, 3}, {19, 3}, {20, 4}}) {
        EXPECT_EQ(openItems(level), open) << "level " << level;
    }
    Game().bIsCheckMate = true;
    EXPECT_EQ(openItems(99), 0);
    // The checkmate flag is still set here, so a boss game overrides both it and the level.
    Game().bIsBossGame = true;
    EXPECT_EQ(openItems(1), 4);
}

TEST_F(HudTest, AFingerHeldDownHalvesTheIntro) {
    LayFullBoard();
    Install();
    const auto introFrames = [this] {
        const int64_t start = Time::Frame();
        player.Open(1);
        return Time::Frame() - start;
    };
    const int64_t plain = introFrames();
    // No release is queued, so the finger stays down for the whole second opening.
    Input::QueuePress({});
    EXPECT_LT(introFrames(), plain * 0.65);
}

TEST_F(HudTest, TapsDuringTheEndAnimationOpenTheClearDialogOnce) {
    for (const int taps : {0, 1, 2}) {
        SCOPED_TRACE(taps);
        Lay({"RRBB"});
        PlanGoal(eBlockType_RED, 2);
        Play(7);
        Move({1, 1});
        ASSERT_TRUE(runtime.StepUntil([] { return static_cast<bool>(Ui().gameEndMSg); }, 30));
        for (int tap = 0; tap < taps; ++tap) {
            Input::QueueTap({0, 0.9f});
        }
        Node& dialog = Ui().StageClearDialog->GetNode();
        // The number of taps picks the time limit: 5 seconds for none, 1 for one tap, 0.1 for two.
        ASSERT_TRUE(runtime.StepUntil([&] { return dialog.IsActive(); }, std::array{5.0f, 1.0f, 0.1f}[taps]));
        dialog.SetActive(false);
        // Six seconds outlast the longest limit, so a second opening by the untapped animation
        // would show here.
        runtime.StepFor(6);
        EXPECT_FALSE(dialog.IsActive());
    }
}

}  // namespace
}  // namespace frizo
