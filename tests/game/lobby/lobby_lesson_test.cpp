#include "engine/draw/panel.h"
#include "engine/draw/screen.h"
#include "engine/input/controls.h"
#include "engine/motion/animator.h"
#include "game/lobby/ready/stage_ready.h"
#include "game/lobby/tutorial/opening_popups.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/lobby/tutorial/tutorial_popups.h"
#include "game/player/shop/shop_bundle.h"
#include "game/player/shop/shop_tab.h"
#include "game/player/wallet/lobby_item_get.h"
#include "outgame_test.h"
#include "support/touch.h"

namespace frizo {
namespace {

class LobbyLessonTest : public OutGameTest {
  protected:
    FrizoOutGameTutorialManager& Tutorials() { return *FrizoOutGameTutorialManager::I(); }

    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const Control& control : ReachableControls()) {
            names.push_back(control.node->Name());
        }
        return names;
    }

    bool IsShowing(eOutGamePopUpUIType type) const { return ui->IsShowing(type); }

    // A lobby button of a feature that the lobby does not show yet.
    Node& AddButton(TutorialSlot slot) {
        Node& button = FrizoLobby::Instance()->GetNode().CreateChild(std::string(EnumName(slot)));
        Tutorials().Register(slot, &button.AddComponent<Panel>(), &button, nullptr);
        return button;
    }

    void Close() {
        ui->CurPopUpUI->OnClickClose();
        runtime.StepFor(0.1f);
    }

    // A lobby at the crown rush's level, its lesson past the first bubble and waiting at the crown.
    FrizoLobby& CrownRushLessonAtTheCrown() {
        FrizoLobby& lobby = OpenLobbyBeforeLessons(25);
        Tutorials().Init(eOutGameTutorialType_CROWNRUSH);
        runtime.StepFor(1.5f);
        touch::Tap({0, 0});
        runtime.Step();
        return lobby;
    }

    // What a back key changes: the popup on top, and whether the lobby asks to leave the game.
    bool BackKeyIsDead() {
        const Handle<FrizoOutGamePopUpUIBase> before = ui->CurPopUpUI;
        PressBack();
        const bool dead = ui->CurPopUpUI == before && !IsShowing(eOutGamePopUpUIType_EndWarning);
        if (IsShowing(eOutGamePopUpUIType_EndWarning)) {
            ui->ClosePopUpUI(nullptr, true);
        }
        return dead;
    }
};

TEST_F(LobbyLessonTest, ThePlayLessonLeavesOnlyThePlayButtonToTapAndTheBackKeyDeadUntilItIsPlayed) {
    FrizoLobby& lobby = OpenLobbyBeforeLessons(3);
    Tutorials().Init(eOutGameTutorialType_AUTOLEVEL);
    runtime.StepFor(0.5f);
    EXPECT_TRUE(Player().IsShowTutorial(eOutGameTutorialType_AUTOLEVEL));
    EXPECT_TRUE(IsShowing(eOutGamePopUpUIType_TutorialAutoStart));
    EXPECT_THAT(Reachable(), testing::UnorderedElementsAre("Play", "Ok"));
    EXPECT_TRUE(BackKeyIsDead());

    Close();
    EXPECT_THAT(Reachable(), testing::ElementsAre("Play"));
    EXPECT_TRUE(BackKeyIsDead());

    lobby.OnClickGameStart();
    runtime.StepFor(0.5f);
    EXPECT_FALSE(Tutorials().isPreventEscapeKey);
    EXPECT_TRUE(ui->CurSubUI);
    EXPECT_THAT(Reachable(), testing::Contains("Start"));
}

TEST_F(LobbyLessonTest, ALessonWhoseButtonIsHiddenStartsNothing) {
    FrizoLobby& lobby = OpenLobbyBeforeLessons(3);
    lobby.GetNode().Find("LevelStart")->SetActive(false);
    Tutorials().Init(eOutGameTutorialType_AUTOLEVEL);
    runtime.Step();
    EXPECT_FALSE(ui->CurPopUpUI);
    EXPECT_FALSE(Tutorials().isPreventEscapeKey);
    EXPECT_FALSE(Player().IsShowTutorial(eOutGameTutorialType_AUTOLEVEL));
    EXPECT_FALSE(BackKeyIsDead());
}

TEST_F(LobbyLessonTest, EachItemLessonGivesFourOfItsItemOnceAndFreesTheBackKey) {
    struct Case {
        eOutGameTutorialType lesson;
        eOutGamePopUpUIType popup;
        eGoodsType item;
    };
    OpenLobbyBeforeLessons(10);
    for (const Case& c :
         {Case{eOutGameTutorialType_ITEMHAMMER, eOutGamePopUpUIType_TutorialHammer, eGoodsType_GAME_HAMMER},
          Case{eOutGameTutorialType_ITEMPUNCH, eOutGamePopUpUIType_TutorialPunch, eGoodsType_GAME_PUNCH},
          Case{eOutGameTutorialType_ITEMIRON, eOutGamePopUpUIType_TutorialIron, eGoodsType_GAME_IRON},
          Case{eOutGameTutorialType_ITEMSHUFFLE, eOutGamePopUpUIType_TutorialShuffle, eGoodsType_GAME_SHUFFLE}}) {
        for (int time = 0; time < 2; ++time) {
            Tutorials().Init(c.lesson);
            runtime.StepFor(0.5f);
            ASSERT_TRUE(IsShowing(c.popup)) << EnumName(c.popup);
            EXPECT_TRUE(BackKeyIsDead());
            Close();
            EXPECT_FALSE(ui->CurPopUpUI);
            EXPECT_FALSE(BackKeyIsDead()) << EnumName(c.lesson);
        }
        EXPECT_EQ(Player().GoodsInfo.Count(c.item), FrizoOutGameTutotialItem::kGift) << EnumName(c.item);
        EXPECT_TRUE(FrizoUILobbyItemGet::ContainQueue(static_cast<FrizoUILobbyItemGet::eRewardType>(c.item)));
    }
}

TEST_F(LobbyLessonTest, TheTeamLessonEndsAtTheTeamButtonNotAtItsExplanation) {
    FrizoLobby& lobby = OpenLobbyBeforeLessons(22);
    Tutorials().Init(eOutGameTutorialType_TEAMOPEN);
    runtime.StepFor(0.5f);
    EXPECT_THAT(Reachable(), testing::UnorderedElementsAre("TeamTab", "Ok"));
    Close();
    EXPECT_FALSE(Player().IsShowTutorial(eOutGameTutorialType_TEAMOPEN));

    lobby.OnClickTeam();
    runtime.StepFor(0.5f);
    EXPECT_TRUE(IsShowing(eOutGamePopUpUIType_TutorialTeamOpen));
    EXPECT_FALSE(Tutorials().isPreventEscapeKey);
    Close();
    EXPECT_TRUE(Player().IsShowTutorial(eOutGameTutorialType_TEAMOPEN));
    EXPECT_THAT(Reachable(), testing::Contains("ShopTab"));

    // Tapped while Zubly still speaks of it, the button leaves nothing of the lesson to come back.
    Player().lUserOutTutorialInfo.clear();
    Tutorials().Init(eOutGameTutorialType_TEAMOPEN);
    lobby.OnClickTeam();
    Close();
    ui->ShowPrevUI();
    EXPECT_FALSE(ui->CurPopUpUI);
}

TEST_F(LobbyLessonTest, TheFreeHeartFliesToItsCounterAndThenGivesHalfAnHourAndTheReadyDialog) {
    OpenLobbyBeforeLessons(4);
    Tutorials().Init(eOutGameTutorialType_INFINITYHEART);
    runtime.StepFor(0.5f);
    ASSERT_TRUE(IsShowing(eOutGamePopUpUIType_EventFreeHeart));
    EXPECT_TRUE(BackKeyIsDead());
    ui->CurPopUpUI->OnClickClose();
    ui->CurPopUpUI->OnClickClose();  // A double tap sends one heart.
    runtime.StepFor(0.3f);
    EXPECT_FALSE(Player().userExpireInfo.isInfiniteHeart);

    runtime.StepFor(2);
    EXPECT_FALSE(ui->CurPopUpUI);
    EXPECT_TRUE(Player().IsShowTutorial(eOutGameTutorialType_INFINITYHEART));
    EXPECT_TRUE(Player().userExpireInfo.isInfiniteHeart);
    EXPECT_NEAR(TotalSeconds(Player().userExpireInfo.GetRemainInfiniteHeart()), 1800, 5);
    EXPECT_TRUE(ui->CurSubUI);
    EXPECT_EQ(FrizoLobby::Instance()->pTop->LayerName(), "UI");
    EXPECT_FALSE(Tutorials().isPreventEscapeKey);
}

TEST_F(LobbyLessonTest, AnOpeningTakesNoTapUntilItHasComeInAndThenHandsOverToTheLobby) {
    OpenLobbyBeforeLessons(25);
    AddButton(TutorialSlot::Boss);
    Tutorials().Init(eOutGameTutorialType_EVILSPIDER_OPEN);
    runtime.Step();
    ASSERT_TRUE(IsShowing(eOutGamePopUpUIType_EvilSpider_Open));
    EXPECT_TRUE(Player().IsShowTutorial(eOutGameTutorialType_EVILSPIDER_OPEN));
    touch::Tap({0, 0});
    EXPECT_TRUE(IsShowing(eOutGamePopUpUIType_EvilSpider_Open));

    runtime.StepFor(1.5f);
    touch::Tap({0, 0});
    runtime.Step();
    EXPECT_TRUE(IsShowing(eOutGamePopUpUIType_Tutorial_EvilSpider_Lobby));
}

// Its lobby step leaves only the crown to tap: the crown must end it, or the lobby stays dark.
TEST_F(LobbyLessonTest, TheCrownRushLessonEndsAtTheCrownAndOnlyOnce) {
    FrizoLobby& lobby = CrownRushLessonAtTheCrown();
    ASSERT_TRUE(IsShowing(eOutGamePopUpUIType_TutorialCrownRush));
    ASSERT_TRUE(Tutorials().IsTutorialBackShown());

    lobby.OnClickCrownRush();
    runtime.Step();
    EXPECT_TRUE(IsShowing(eOutGamePopUpUIType_CrownRush));
    EXPECT_FALSE(Tutorials().IsTutorialBackShown());
    EXPECT_FALSE(Tutorials().isPreventEscapeKey);
    Close();
    lobby.OnClickCrownRush();
    runtime.Step();
    EXPECT_TRUE(IsShowing(eOutGamePopUpUIType_CrownRush));
    EXPECT_THAT(Reachable(), testing::Not(testing::Contains("Next"))) << "closed in its lesson, it shows it no more";
}

// The crown's tap opens the popup with the lesson's next step in it, and the lesson's end gives the popup back.
TEST_F(LobbyLessonTest, TheCrownRushPopupPlaysTheLessonOnToItsEnd) {
    FrizoLobby& lobby = CrownRushLessonAtTheCrown();
    lobby.OnClickCrownRush();
    runtime.StepFor(0.5f);
    EXPECT_FALSE(Tutorials().bisCrownRushLobbyTutoOn);
    EXPECT_THAT(Reachable(), testing::ElementsAre("Next"));

    touch::Tap({0, 0});
    runtime.StepFor(0.5f);
    EXPECT_THAT(Reachable(), testing::ElementsAre("EndLesson"));
    touch::Tap({0, 0});
    runtime.StepFor(0.5f);
    EXPECT_THAT(Reachable(), testing::IsSupersetOf({"Ok"}));
    EXPECT_THAT(Reachable(), testing::Not(testing::Contains("Next")));

    Close();
    lobby.OnClickCrownRush();
    runtime.StepFor(0.5f);
    EXPECT_THAT(Reachable(), testing::Contains("Ok")) << "the lesson plays once";
}

TEST_F(LobbyLessonTest, TheDailyMissionOpeningShowsTodaysMissionBeforeItLetsGo) {
    OpenLobbyBeforeLessons(11);
    Node& button = AddButton(TutorialSlot::DailyMission);
    button.SetActive(false);
    Tutorials().Init(eOutGameTutorialType_DAILYMISSION);
    runtime.Step();
    EXPECT_FALSE(ui->CurPopUpUI);

    button.SetActive(true);
    Tutorials().Init(eOutGameTutorialType_DAILYMISSION);
    runtime.Step();
    const auto opening = ui->CurPopUpUI.As<FrizoOutGameTutorialDailyMission>();
    ASSERT_TRUE(opening);
    runtime.StepFor(1.5f);
    touch::Tap({0, 0});
    EXPECT_EQ(opening->State(), FrizoOutGameTutorialOpening::TutoState_DayOpen);
    EXPECT_THAT(opening->DayState(), testing::StartsWith("DailyMission_Opening_day"));
    touch::Tap({0, 0});
    EXPECT_TRUE(opening->IsLive());

    runtime.StepFor(1);
    touch::Tap({0, 0});
    EXPECT_FALSE(ui->CurPopUpUI);
    EXPECT_EQ(button.GetComponent<Panel>()->Order(), 200);

    Tutorials().Init(eOutGameTutorialType_DAILYMISSION);
    runtime.Step();
    EXPECT_FALSE(ui->CurPopUpUI);
}

// The pass's own step points at its cell in the shop, which is gone once the pass is owned. Its tip waits for a
// purchase that may never come, so it leaves the back key to the player.
TEST_F(LobbyLessonTest, ThePassLessonGoesOnToThePassCellOnlyWhileThePassIsOnSale) {
    for (const bool owned : {false, true}) {
        Player().lUserOutTutorialInfo.clear();
        Player().userExpireInfo.SetExtraCoin(owned, owned ? 3600 : 0);
        FrizoLobby& lobby = OpenLobbyBeforeLessons(22);
        Tutorials().Init(eOutGameTutorialType_CHALLENGEPASS);
        runtime.StepFor(0.5f);
        EXPECT_THAT(Reachable(), testing::UnorderedElementsAre("ShopTab", "Ok"));
        lobby.OnClickShop();
        runtime.Step();
        EXPECT_TRUE(Player().IsShowTutorial(eOutGameTutorialType_CHALLENGEPASS));
        EXPECT_EQ(Player().IsShowTutorial(eOutGameTutorialType_CHALLENGEPASS2), !owned);
        EXPECT_FALSE(Tutorials().isPreventEscapeKey) << owned;
    }
}

// What a lesson lifts lies under whatever opens over the lesson's screen until that closes: the pass's cell over the
// shop, and the top bar over the free heart's popup, which the heart flies to. A frame under another popup ends a
// lesson that lives on its popup, so the screens over that one open and close within a frame; no player can open one
// there, since the lesson holds the back key and its popup takes every tap.
TEST_F(LobbyLessonTest, WhatALessonLiftsLiesUnderEachScreenOpenedOverItsOwnUntilItCloses) {
    struct Screen {
        std::string_view name;
        std::function<void()> open;
        std::function<void()> close;
    };
    struct Lesson {
        std::string_view name;
        std::function<const Panel&()> start;
        bool livesOnItsPopup;
        std::vector<Screen> screens;
        std::function<void()> end;
    };
    FrizoLobby& lobby = OpenLobbyBeforeLessons(22);
    Handle<FrizoUIShopBundle> pass;
    const auto startPass = [&]() -> const Panel& {
        Tutorials().Init(eOutGameTutorialType_CHALLENGEPASS);
        runtime.StepFor(0.5f);
        lobby.OnClickShop();
        runtime.Step();
        pass = lobby.GetNode().GetComponentInChildren<FrizoUIShop>(Inactive::Include)->challangeBundle;
        return *pass->panel;
    };
    const auto startFreeHeart = [&]() -> const Panel& {
        Tutorials().Init(eOutGameTutorialType_INFINITYHEART);
        runtime.StepFor(0.5f);
        return *lobby.pTop;
    };
    const auto backToThePopupUnder = [this] { ui->ClosePopUpUI(nullptr, false); };
    const Lesson lessons[] = {
        {"the pass's cell",
         startPass,
         false,
         {
             {"exit question", [this] { ui->OpenPopUpUI(eOutGamePopUpUIType_EndWarning); },
              [this] { ui->ClosePopUpUI(nullptr, true); }},
             // The lobby asks it late in the frame of the press, which is then drawn.
             {"exit question asked with the back key", [] { Input::QueueBack(); },
              [this] { ui->ClosePopUpUI(nullptr, true); }},
             {"settings", [this] { ui->OpenSubUI(eOutGameSubUIType_Option); }, [this] { ui->CloseSubUI(true); }},
             {"offline notice over the settings",
              [this] {
                  ui->OpenSubUI(eOutGameSubUIType_Option);
                  ui->OpenPopUpUI(eOutGamePopUpUIType_AccountNoConnection);
              },
              [this] {
                  ui->ClosePopUpUI(nullptr, true);
                  ui->CloseSubUI(true);
              }},
         },
         [&pass] { pass->EndTuto(); }},  // As the pass's tap does.
        {"the top bar",
         startFreeHeart,
         true,
         {
             {"exit question", [this] { ui->OpenPopUpUI(eOutGamePopUpUIType_EndWarning); }, backToThePopupUnder},
             {"offline notice", [this] { ui->OpenPopUpUI(eOutGamePopUpUIType_AccountNoConnection); },
              backToThePopupUnder},
         },
         [this] {
             ui->CurPopUpUI->OnClickClose();  // The heart flies to its counter.
             runtime.StepFor(2.5f);
         }},
    };
    for (const Lesson& lesson : lessons) {
        const Panel& part = lesson.start();
        ASSERT_EQ(part.LayerName(), "Tutorial") << lesson.name;
        for (const Screen& screen : lesson.screens) {
            screen.open();
            if (!lesson.livesOnItsPopup) {
                runtime.Step();
            }
            ASSERT_TRUE(ui->CurPopUpUI || ui->CurSubUI) << screen.name;
            EXPECT_EQ(part.LayerName(), "UI") << lesson.name << " under the " << screen.name;
            screen.close();
            runtime.Step();
            EXPECT_EQ(part.LayerName(), "Tutorial") << lesson.name << " after the " << screen.name;
        }
        lesson.end();
        ui->OpenPopUpUI(eOutGamePopUpUIType_EndWarning);
        runtime.Step();
        ui->ClosePopUpUI(nullptr, true);
        runtime.Step();
        EXPECT_EQ(part.LayerName(), "UI") << lesson.name << " once the lesson is over";
    }
}

// A lesson never holds the player while the button it waits for is out of sight: when something turns the lobby's page
// away from it the lobby turns back, and a button that no page brings into sight lets the lesson go.
TEST_F(LobbyLessonTest, ALessonKeepsTheButtonItWaitsForInSightOrLetsGo) {
    FrizoLobby& lobby = OpenLobbyBeforeLessons(3);
    Tutorials().Init(eOutGameTutorialType_STARCHEST);
    runtime.StepFor(0.5f);
    Close();
    lobby.MoveTap(FrizoLobby::kLivesTab);
    runtime.StepFor(1);
    EXPECT_EQ(lobby.currTapIndex, FrizoLobby::kHomeTab);
    EXPECT_THAT(Reachable(), testing::ElementsAre("StarChest"));
    Tutorials().OnFinishTutorial(eOutGameTutorialType_STARCHEST);

    Node& farAway = AddButton(TutorialSlot::WhatIsNext);
    farAway.position = {10 * Screen::LayoutSize().x, 0};
    Tutorials().Init(eOutGameTutorialType_WHATISNEXT);
    runtime.StepFor(0.5f);
    EXPECT_FALSE(Tutorials().IsTutorialBackShown());
    EXPECT_FALSE(ui->CurPopUpUI);
    EXPECT_THAT(Reachable(), testing::IsSupersetOf({"Play", "Settings"}));
    EXPECT_FALSE(BackKeyIsDead());
}

// However a lesson's screen goes before the lesson ends, the lesson gives back the back key and the lobby, its top bar
// included: the ready dialog left by the back key in either step of its lesson, a lesson popup that another popup takes
// away for good, and a lobby step whose lifted button the lobby stops showing, as it does with the event buttons when
// the network goes; Zubly's word about that button goes with it.
TEST_F(LobbyLessonTest, ALessonWhoseScreenGoesGivesBackTheBackKeyAndTheLobby) {
    struct Case {
        std::string_view name;
        int level;
        std::vector<eOutGameTutorialType> unseen;
        std::function<void()> start;
        std::function<void()> leave;
    };
    const auto readyDialog = [this] { ui->OpenSubUI(eOutGameSubUIType_Ready); };
    const auto popupOverIt = [this] {
        ui->OpenPopUpUI(eOutGamePopUpUIType_LevelComingSoon);
        ui->ClosePopUpUI(nullptr, true);
        ui->ClearPrevUIList();
    };
    Node* bossButton = nullptr;
    const auto bossLobbyStepSpoken = [this, &bossButton] {
        bossButton = &AddButton(TutorialSlot::Boss);
        Tutorials().Init(eOutGameTutorialType_EVILSPIDER_OPEN);
        runtime.StepFor(1.5f);
        touch::Tap({0, 0});
        runtime.Step();
    };
    const auto bossLobbyStep = [this, bossLobbyStepSpoken] {
        bossLobbyStepSpoken();
        Close();
    };
    const std::vector<Case> cases = {
        {"booster", 7, {eOutGameTutorialType_BOOST}, readyDialog, [this] { PressBack(); }},
        {"free booster",
         7,
         {eOutGameTutorialType_BOOST, eOutGameTutorialType_FREEBOOST},
         [this, readyDialog] {
             readyDialog();
             ui->CurSubUI.As<FrizoStageReady>()->CloseTutorialPopup();
         },
         [this] { PressBack(); }},
        {"free hearts",
         4,
         {eOutGameTutorialType_INFINITYHEART},
         [this] { Tutorials().Init(eOutGameTutorialType_INFINITYHEART); },
         popupOverIt},
        {"hammer",
         10,
         {eOutGameTutorialType_ITEMHAMMER},
         [this] { Tutorials().Init(eOutGameTutorialType_ITEMHAMMER); },
         popupOverIt},
        {"crown rush opening",
         25,
         {eOutGameTutorialType_CROWNRUSH},
         [this] { Tutorials().Init(eOutGameTutorialType_CROWNRUSH); },
         popupOverIt},
        {"boss lobby step",
         25,
         {eOutGameTutorialType_EVILSPIDER_OPEN},
         bossLobbyStep,
         [&bossButton] { bossButton->SetActive(false); }},
        {"boss lobby step, Zubly still speaking of the button",
         25,
         {eOutGameTutorialType_EVILSPIDER_OPEN},
         bossLobbyStepSpoken,
         [&bossButton] { bossButton->SetActive(false); }},
    };
    int level = 0;
    for (const Case& c : cases) {
        // A lobby opened anew at level 7 offers its pack again, at the end of its opening.
        if (std::exchange(level, c.level) != c.level) {
            FrizoLobby& lobby = OpenLobby(c.level);
            runtime.StepUntil([&lobby] { return lobby.isDirectingEnded; }, 10);
            ui->ClosePopUpUI(nullptr, true);
            ui->ClearPrevUIList();
        }
        for (const eOutGameTutorialType lesson : c.unseen) {
            std::erase_if(Player().lUserOutTutorialInfo, [lesson](const auto& seen) { return seen.eType == lesson; });
        }
        c.start();
        runtime.StepFor(0.5f);
        ASSERT_TRUE(Tutorials().isPreventEscapeKey) << c.name;
        c.leave();
        runtime.Step();
        EXPECT_FALSE(Tutorials().isPreventEscapeKey) << c.name;
        EXPECT_FALSE(Tutorials().IsTutorialBackShown()) << c.name;
        EXPECT_FALSE(ui->CurSubUI) << c.name;
        EXPECT_FALSE(ui->CurPopUpUI) << c.name;
        EXPECT_THAT(Reachable(), testing::IsSupersetOf({"Play", "Settings"})) << c.name;
        EXPECT_EQ(FrizoLobby::Instance()->pTop->LayerName(), "UI") << c.name;
        EXPECT_FALSE(BackKeyIsDead()) << c.name;
    }
}

}  // namespace
}  // namespace frizo
