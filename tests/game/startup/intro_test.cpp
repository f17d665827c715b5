/*
 * Plays the intro film and checks the skip button, the logged events and the change to the first
 * stage. The fixture switches the intro on, and the tests then step time until the film is skipped
 * or ends. Both ways lead to the same finished state, but only a skip is logged as one.
 */
#include "game/startup/intro/intro.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "game/startup/scene_names.h"
#include "platform/analytics/desktop_analytics.h"
#include "support/game_test.h"

namespace frizo {
namespace {

using platform::DesktopAnalytics;

class IntroTest : public GameTest {
  protected:
    // The intro starts inactive, which is why the lookup below includes inactive nodes. That
    // lookup runs before this body, as a member initializer.
    IntroTest() { intro->GetNode().SetActive(true); }

    static int Logged(std::string_view parameter) {
        return static_cast<int>(std::ranges::count_if(DesktopAnalytics::ReadEvents(), [&](const auto& line) {
            return line.event == "Intro" && line.parameters.contains(std::string(parameter));
        }));
    }
    bool SkipShows() const { return intro->GetNode().Find("SkipSpot")->IsActive(); }

    Handle<FrizoUIIntro> intro = Scenes::WorldRoot().GetComponentInChildren<FrizoUIIntro>(Inactive::Include);
};

TEST_F(IntroTest, TheSkipButtonComesAfterARealSecondAndTheSkipOpensTheStage) {
    // At a quarter of the speed, 1.1 real seconds are only 0.275 of game time, so a button timed
    // by the scaled clock would not show yet.
    Time::SetScale(0.25f);
    runtime.StepFor(0.9f);
    EXPECT_FALSE(SkipShows());
    runtime.StepFor(0.2f);
    EXPECT_TRUE(SkipShows());
    EXPECT_TRUE(Player().IsIntroShown()) << "It must not play again, even when the game is closed now";
    EXPECT_EQ(Logged("Enter"), 1);

    intro->SkipIntro();
    // A repeated skip must change nothing: the event is logged once.
    intro->SkipIntro();
    EXPECT_TRUE(intro->isIntroFinish);
    EXPECT_FALSE(SkipShows());
    EXPECT_EQ(Logged("Skip"), 1);
    runtime.StepUntil([] { return Scenes::ActiveName() == kGameScene; }, 10);
    EXPECT_EQ(Scenes::ActiveName(), kGameScene);
}

// The stage is loaded while the film plays, and joins the world in the frame after the film ends.
TEST_F(IntroTest, TheFirstStageLoadsBehindTheFilmAndAppearsWhenItEnds) {
    runtime.StepFor(1);
    EXPECT_TRUE(Scenes::IsLoading(kGameScene));
    EXPECT_NE(Scenes::ActiveName(), kGameScene);
    runtime.StepUntil([this] { return intro->isIntroFinish; }, 20);
    runtime.Step();
    EXPECT_EQ(Scenes::ActiveName(), kGameScene);
    EXPECT_FALSE(intro->GetNode().IsActive());
}

TEST_F(IntroTest, TheEndOfTheFilmFinishesItLikeASkip) {
    runtime.StepUntil([this] { return intro->isIntroFinish; }, 20);
    // StepUntil may also stop at its limit of 20 seconds, so the finish is checked by itself.
    EXPECT_TRUE(intro->isIntroFinish);
    EXPECT_FALSE(SkipShows());
    EXPECT_EQ(Logged("Skip"), 0);
}

}  // namespace
}  // namespace frizo
