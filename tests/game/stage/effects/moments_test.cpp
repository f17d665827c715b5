#include "effects_test.h"
#include "game/stage/ingame_ui/dialogs/continue_dialog.h"
#include "game/stage/ingame_ui/game_ui_manager.h"

namespace frizo {
namespace {

constexpr int kMostFrames = 600;
// A moment may fall in the frame after the one it is due in, and no later.
constexpr float kOneFrame = Time::kStep + 1e-4f;
// A move is played two frames after the release: the steps of its routine come one a frame.
constexpr float kMoveStart = 2 * Time::kStep;

// The moments that a player sees the board keep, each measured from what sets it off, in frames of the game.
class Moments : public EffectsTest {
  protected:
    // Steps until the condition holds, and answers the seconds that took.
    float SecondsUntil(const std::function<bool()>& condition) {
        for (int frame = 1; frame <= kMostFrames; ++frame) {
            runtime.Step();
            if (condition()) {
                return static_cast<float>(frame) * Time::kStep;
            }
        }
        ADD_FAILURE() << "it never came";
        return 0;
    }
};

TEST_F(Moments, ANewSpecialAndABigBombKeepTheirTimeAfterTheRelease) {
    struct Case {
        std::string_view name;
        std::function<void()> lay;
        Point tap;
        std::function<bool()> hasCome;
        float seconds;  // From the move's start.
        int slack;  // The frames by which the moment may be late: its rounding, and each step that looks once a frame.
    };
    const Case cases[] = {
        {"the rocket of a group of five, after its blocks have flown in",
         [this] {
             Lay({"RRRRRY", "YBYBYB"});
             Begin();
         },
         {1, 1},
         [] { return Block({1, 1}).special != eSpecial_NONE; },
         0.325f,
         1},
        {"the first strike of two bombs, after they have gathered and the fuse has burnt",
         [this] {
             LayFullBoard();
             Plan({5, 5}, '*');
             Plan({6, 5}, '*');
             Begin();
         },
         {5, 5},
         [this] { return IsGone({2, 2}); },
         2.825f,
         2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.lay();
        player.TapNow(each.tap);
        EXPECT_NEAR(SecondsUntil(each.hasCome), kMoveStart + each.seconds, each.slack * kOneFrame);
    }
}

// Ring after ring, the waits do not add up their frames' rounding.
TEST_F(Moments, TwoMirrorBallsStrikeRingAfterRingAtTheirSpacing) {
    LayFullBoard();
    Plan({5, 5}, '@');
    Plan({6, 5}, '@');
    Begin();
    player.TapNow({5, 5});
    SecondsUntil([this] { return IsGone({4, 5}); });
    const float ringFive = SecondsUntil([this] { return IsGone({9, 9}); });
    EXPECT_NEAR(ringFive, 4 * Game().fSuperCandyTime, kOneFrame);
}

TEST_F(Moments, TheContinueOfferOpensAndAHalfSecondsAfterTheLoss) {
    LayFullBoard();
    plan.stageInfo.turn = 1;
    Play();
    player.TapNow({1, 9});
    SecondsUntil([] { return Game().eGameState == eState_FAIL; });
    const float seconds =
        SecondsUntil([] { return FrizoGameUIManager::I()->gameContinue->GetNode().IsActiveInTree(); });
    EXPECT_NEAR(seconds, 1.5f, kOneFrame);
}

}  // namespace
}  // namespace frizo
