/*
 * Checks the dialog shown before a stage: choosing boosters, starting, linking an account and the
 * lesson at level 7. Open sets the level and opens the dialog directly, without the lobby beneath
 * it, and passes a callback that counts accepted starts. The fixture does not mark lessons as
 * seen, so opening at level 7 begins the booster lesson unless a case has already gone through it.
 * The lesson cases step the runtime between taps, because the second tip takes time to appear.
 */
#include "game/lobby/ready/stage_ready.h"

#include "engine/motion/animator.h"
#include "game/lobby/ready/item_control.h"
#include "game/server/connection_state.h"
#include "game/startup/loading_manager.h"
#include "game/teams/friends_area.h"
#include "outgame_test.h"
#include "platform/identity/desktop_identity.h"

namespace frizo {
namespace {

// Position of the bomb among the dialog's ItemControls.
constexpr int kBomb = 1;
constexpr int kRecommendationLayer = 5;

class StageReadyTest : public OutGameTest {
  protected:
    FrizoStageReady& Open(int level) {
        Player().StageInfo.UpdateStageInfo(level);
        const auto option = std::make_shared<FrizoStageReadyControlOption>();
        // Counts in the fixture rather than in the dialog, so the number goes on over several
        // dialogs of one test.
        option->StartEndCallback = [this] { ++starts; };
        return *ui->OpenSubUI(eOutGameSubUIType_Ready, option).As<FrizoStageReady>();
    }

    // The lookup with at throws if the bomb has no entry, so a missing entry does not pass as not
    // chosen.
    static bool IsBombChosen() { return Player().StageInfo.dStageBoosterInfo.at(eGoodsType_BOOSTER_BOMB); }

    int starts = 0;
};

TEST_F(StageReadyTest, BoostersAreLockedBeforeLevelSevenExceptAgainstTheBossAndNoChoiceCarriesOver) {
    Player().GoodsInfo.AddUserGoods(eGoodsType_BOOSTER_BOMB, 2);
    struct Case {
        int level;
        bool boss;
        bool chosen;
    };
    // The order matters: level 7 leaves the bomb chosen, and the next dialog must open without it.
    // The two rows at level 6 differ only in the boss.
    for (const Case& c : {Case{7, false, true}, Case{6, false, false}, Case{6, true, true}}) {
        Player().BossStageInfo.bIsBossOn = c.boss;
        FrizoStageReady& dialog = Open(c.level);
        EXPECT_FALSE(IsBombChosen());
        dialog.ItemControls[kBomb]->OnClickItem();
        EXPECT_EQ(IsBombChosen(), c.chosen) << c.level;
    }
    // Choosing a booster spends nothing; both bombs are still owned after the three dialogs.
    EXPECT_EQ(Player().GoodsInfo.Count(eGoodsType_BOOSTER_BOMB), 2);
}

TEST_F(StageReadyTest, TheRecommendedBoosterShinesWhileItIsChosen) {
    Player().GoodsInfo.AddUserGoods(eGoodsType_BOOSTER_BOMB, 1);
    FrizoStageReady& dialog = Open(20);
    // The state is read before each click: off at first, on after one click, off after two. No
    // step runs between, so the state must change at once.
    for (const char* state : {"BestItem_outgame02_off", "BestItem_outgame02_on", "BestItem_outgame02_off"}) {
        EXPECT_EQ(dialog.animator->CurrentState(kRecommendationLayer), state);
        dialog.ItemControls[kBomb]->OnClickItem();
    }
}

TEST_F(StageReadyTest, AnAcceptedStartIgnoresASecondOneAndTheBackKey) {
    FrizoStageReady& dialog = Open(3);
    dialog.OnClickStartBtn();
    dialog.OnClickStartBtn();
    // A start already accepted must also outlast the back key; otherwise the dialog would close
    // while the stage is starting.
    PressBack();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(dialog.IsLive());
}

TEST_F(StageReadyTest, WithoutAHeartOnlyInfiniteHeartsLetTheStageStart) {
    // Takes away the five hearts that the player has at the start.
    Player().GoodsInfo.ConsumeGoods(eGoodsType_HEART_NOW, 5);
    FrizoStageReady& dialog = Open(3);
    dialog.OnClickStartBtn();
    EXPECT_EQ(starts, 0);

    Player().userExpireInfo.SetInfiniteHeart(true, 600);
    // Uses the same dialog again, so the refused start must not have left it locked.
    dialog.OnClickStartBtn();
    EXPECT_EQ(starts, 1);
}

TEST_F(StageReadyTest, AFailedLinkIsExplained) {
    FrizoConnectionState::SetAirplaneMode(false);
    // Set before the click, so that the sign-in it begins ends as cancelled.
    Use<platform::DesktopIdentity>().outcomes[platform::IdentityProvider::Facebook] =
        platform::SignInOutcome::Cancelled;
    Open(3).GetNode().GetComponentInChildren<FriendsArea>()->OnClickConnectFacebook();
    runtime.StepFor(1);
    EXPECT_TRUE(ui->IsShowing(eOutGamePopUpUIType_AccountFailed));
    // A loading screen left up would cover the popup that explains the failure.
    EXPECT_FALSE(FrizoLoadingManager::Instance()->IsShowLoadingScreen());
}

TEST_F(StageReadyTest, ClosingInTheMiddleOfTheLessonLeavesNoShadeBehind) {
    // Goes past the first tip and presses back at once, before the second tip has had its time to
    // appear.
    Open(7).CloseTutorialPopup();
    PressBack();
    FrizoStageReady& again = Open(7);
    EXPECT_FALSE(again.GetNode().Find("BoosterLesson")->IsActive());
    // The reopened dialog needs this time to bring up the second tip, which is then closed. Only
    // the dialog's own backdrop may remain.
    runtime.StepFor(1.5f);
    again.CloseFreeBossterTutorialPopup();
    EXPECT_FALSE(again.GetNode().Find("FreeBoosterLesson")->IsActive());
    EXPECT_TRUE(again.GetNode().Find("Backdrop")->IsActive());
}

// The back key closes the dialog at either tip of its lesson, and the lesson comes again at that tip until it has
// been shown through; the first rocket comes once.
TEST_F(StageReadyTest, TheBoosterLessonComesAgainAtTheTipWhereTheBackKeyLeftIt) {
    struct Case {
        std::string_view name;
        int tapsOn;  // Tips gone through before the back key.
        std::string_view tipAgain;
    };
    const Case cases[] = {{"boosters", 0, "BoosterLesson"}, {"first rocket", 1, "FreeBoosterLesson"}};
    for (const Case& c : cases) {
        // The round before ends with the lesson recorded as seen, which would keep it from coming
        // at all in this one.
        Player().lUserOutTutorialInfo.clear();
        // Read anew in each round, because each round adds one rocket.
        const int64_t rockets = Player().GoodsInfo.Count(eGoodsType_BOOSTER_FIREWORK);
        FrizoStageReady& dialog = Open(7);
        runtime.StepFor(0.5f);
        // The second case moves on to the rocket tip before the back key; the first is left at the
        // booster tip.
        if (c.tapsOn > 0) {
            dialog.CloseTutorialPopup();
            runtime.StepFor(1.5f);
        }
        PressBack();
        EXPECT_FALSE(ui->CurSubUI) << c.name;
        FrizoStageReady& again = Open(7);
        runtime.StepFor(1.5f);
        EXPECT_TRUE(again.GetNode().Find(c.tipAgain)->IsActive()) << c.name;
        // A lesson that began again at the first tip still has the second ahead. The other case is
        // already there, so both reach the next line at the rocket tip.
        if (c.tapsOn == 0) {
            again.CloseTutorialPopup();
            runtime.StepFor(1.5f);
        }
        again.CloseFreeBossterTutorialPopup();
        EXPECT_TRUE(Player().IsShowTutorial(eOutGameTutorialType_FREEBOOST)) << c.name;
        EXPECT_EQ(Player().GoodsInfo.Count(eGoodsType_BOOSTER_FIREWORK), rockets + 1) << c.name;
        PressBack();
        // A third visit shows that a finished lesson stays away, and with it a second rocket.
        EXPECT_FALSE(Open(7).GetNode().Find("FreeBoosterLesson")->IsActive()) << c.name;
        PressBack();
    }
}

}  // namespace
}  // namespace frizo
