#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "game/lobby/badges/badge_progress.h"
#include "game/lobby/outgame_test.h"
#include "game/player/user_info.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/server/sync_time_manager.h"
#include "game/startup/app_controller.h"
#include "game/teams/team_chat.h"
#include "game/teams/team_tab.h"

namespace frizo {
namespace {

using eRewardType = FrizoUILobbyItemGet::eRewardType;

class LobbyFlyInTest : public OutGameTest {
  protected:
    static constexpr int kMissionLevel = 15;

    // A lobby whose own opening is over, so that only what the test queues plays.
    FrizoLobby& QuietLobby(int level = 3) {
        FrizoLobby& lobby = OpenLobby(level);
        runtime.StepFor(3);
        return lobby;
    }

    FrizoUILobbyItemGet& Presenter(const FrizoLobby& lobby) const {
        return *lobby.GetNode().Find("FlyIns")->GetComponent<FrizoUILobbyItemGet>();
    }
};

TEST_F(LobbyFlyInTest, GoldFliesOnceForTwoGrantsAndCountsTheFirstOnesRise) {
    FrizoLobby& lobby = QuietLobby();
    FrizoUILobbyItemGet::EnqueueReward(eGoodsType_GOLD_FREE, 200, 50);
    FrizoUILobbyItemGet::EnqueueReward(eGoodsType_GOLD_FREE, 250, 30);
    EXPECT_EQ(FrizoUILobbyItemGet::GetRewardQueue().size(), 1);

    lobby.LobbyRewardGetProcessing();
    EXPECT_TRUE(ui->IsInputBlocked());
    const Handle<Node> coins = lobby.GetNode().Find("GoldFly");
    runtime.Step();
    runtime.Step();
    EXPECT_TRUE(coins->IsActive());
    runtime.StepFor(4);
    EXPECT_FALSE(coins->IsActive());
    EXPECT_EQ(TextOf(lobby, "Header/Gold/Value"), "250");
    EXPECT_FALSE(ui->IsInputBlocked());
}

// Each flying piece ends on its counter, wherever the layout has put that.
TEST_F(LobbyFlyInTest, ThePiecesLandOnTheirTarget) {
    FrizoLobby& lobby = QuietLobby();
    FrizoUILobbyItemGet::EnqueueReward(eGoodsType_GAME_HAMMER, 0, 4);
    lobby.LobbyRewardGetProcessing();
    const Handle<Node> hammer = lobby.GetNode().Find("ItemFly_GAME_HAMMER/Item");
    const Vec2 target = lobby.GetNode().Find("LevelStart")->WorldPosition();
    runtime.StepUntil([&hammer] { return hammer->IsActiveInTree(); }, 1);
    runtime.StepUntil([&hammer] { return !hammer->IsActiveInTree(); }, 2);
    EXPECT_NEAR(hammer->WorldPosition().x, target.x, 0.01);
    EXPECT_NEAR(hammer->WorldPosition().y, target.y, 0.01);
}

// The play button breathes all the while, and the item's bounce on it must not add up with that.
TEST_F(LobbyFlyInTest, AnItemsBounceLeavesThePlayButtonItsSize) {
    FrizoLobby& lobby = QuietLobby();
    FrizoUILobbyItemGet::EnqueueReward(eGoodsType_GAME_IRON, 0, 1);
    lobby.LobbyRewardGetProcessing();
    runtime.StepFor(3);
    const Vec2 size =
        lobby.GetNode().Find("LevelStart/Pivot")->scale * lobby.GetNode().Find("LevelStart/Bounce")->scale;
    EXPECT_NEAR(size.x, 1, 0.06);
    EXPECT_NEAR(size.y, 1, 0.06);
}

TEST_F(LobbyFlyInTest, WhatThisLobbyCannotShowIsDroppedWithoutHoldingTheInput) {
    FrizoLobby& lobby = QuietLobby();
    FrizoUILobbyItemGet::EnqueueReward(eRewardType::None, 0, 0, 0);
    FrizoUILobbyItemGet::EnqueueReward(eRewardType::Star, 7, 0, 0);
    lobby.LobbyRewardGetProcessing();
    Presenter(lobby).ShowPriority();
    runtime.StepFor(0.1f);
    EXPECT_TRUE(FrizoUILobbyItemGet::GetRewardQueue().empty());
    EXPECT_TRUE(FrizoUILobbyItemGet::GetRewardPriorityQueue().empty());
    EXPECT_FALSE(ui->IsInputBlocked());
}

TEST_F(LobbyFlyInTest, StarsTickOnTheirButtonOneAfterTheOther) {
    FrizoLobby& lobby = QuietLobby();
    Player().ShowTutorial(eOutGameTutorialType_STARCHEST);
    Player().GoodsInfo.AddUserGoods(eGoodsType_STAR, 3);
    FrizoUILobbyItemGet::EnqueueReward(eRewardType::Star, 3, 0, 0);
    Presenter(lobby).ShowPriority();
    runtime.StepFor(3);
    EXPECT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), "3/20");
    EXPECT_FALSE(ui->IsInputBlocked());
}

// The page that flies is the day's, and the gauge it lands on fills and offers the reward.
TEST_F(LobbyFlyInTest, TheDaysMissionPageFliesIntoAFullGauge) {
    FrizoDailyMissionInfo& mission = Player().dailyMissionInfo;
    mission.RefreshEventDay();
    FrizoLobby& lobby = QuietLobby(kMissionLevel);
    mission.missionCurrentFigure = mission.missionMaxFigure;
    FrizoUILobbyItemGet::EnqueueReward(eRewardType::DailyMission, 0, 0, 0);
    Presenter(lobby).ShowPriority();
    runtime.StepFor(3);
    const std::string weekday = std::array{"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"}
        [ServerSyncTimeManager::GetSyncTimeEST().DayOfWeek()];
    EXPECT_EQ(lobby.GetNode().Find("MissionFly/Page")->GetComponent<Sprite>()->SpriteName(),
              "DailyMission_gauge_" + weekday);
    EXPECT_EQ(TextOf(lobby, "DailyMission/Gauge/Value"), "Open");
    EXPECT_FALSE(ui->IsInputBlocked());
}

// Gold given for a life in the team chat rises from that message's coin.
TEST_F(LobbyFlyInTest, TheTeamChatsGoldRisesFromTheMessagesCoin) {
    FrizoLobby& lobby = QuietLobby();
    Node& message = *Instantiate(Templates::Get("teams/chat_cell"));
    message.position = {120, -300};
    const Handle<Node> coin = message.Find("LifeRequest/Help");
    FrizoUITeam::Instance()->saveHelpHeart = message.GetComponent<FrizoUITeamChatMsg>();
    FrizoUILobbyItemGet::EnqueueReward(eRewardType::HelpGold, 0, 200, 1);
    lobby.LobbyRewardGetProcessing();
    const Handle<Node> first = lobby.GetNode().Find("GoldFly/Coin1");
    runtime.StepUntil([&first] { return first->IsActiveInTree(); }, 1);
    const Vec2 start = first->Parent()->ToLocal(coin->WorldPosition());
    // The first piece's first point is drawn 70 to the left of and 120 below where it starts.
    EXPECT_NEAR(first->position.x, start.x - 70, 1);
    EXPECT_NEAR(first->position.y, start.y - 120, 1);
}

// The lives tab's count of gift hearts waits for the box that flies to it, also when a second box queued no fly-in.
TEST_F(LobbyFlyInTest, TheGiftHeartCountWaitsForTheBoxThatFliesToIt) {
    FrizoLobby& lobby = QuietLobby();
    const Handle<Node> badge = lobby.GetNode().Find("LivesTab/Badge");
    FrizoGoods& wallet = Player().GoodsInfo;
    for (int box = 0; box < 2; ++box) {
        const int64_t before = std::ssize(wallet.heartBoxes);
        ASSERT_TRUE(wallet.AddHeartKeep(ContentType::TodayMagic, 1));
        FrizoUILobbyItemGet::EnqueueReward(eGoodsType_HEART_KEEP, before, 1);
    }
    EXPECT_EQ(FrizoUILobbyItemGet::GetRewardQueue().size(), 1);
    runtime.StepFor(0.5f);
    EXPECT_FALSE(badge->IsActive());
    lobby.LobbyRewardGetProcessing();
    runtime.StepFor(3);
    EXPECT_TRUE(badge->IsActive());
    EXPECT_EQ(TextOf(lobby, "LivesTab/Badge/Count"), "2");
    EXPECT_FALSE(ui->IsInputBlocked());
}

// The queues are filled in a stage and played in the lobby, so they outlast every scene and the app's own restart.
TEST_F(LobbyFlyInTest, TheQueuesOutlastARestartOfTheApp) {
    FrizoUILobbyItemGet::EnqueueReward(eGoodsType_HEART_NOW, 4, 1);
    FrizoUILobbyItemGet::EnqueueReward(eRewardType::DailyMission, 0, 0, 0);
    FrizoAppController::Instance()->AppRestart();
    runtime.StepFor(0.1f);
    EXPECT_EQ(FrizoUILobbyItemGet::GetRewardQueue().size(), 1);
    EXPECT_EQ(FrizoUILobbyItemGet::GetRewardPriorityQueue().size(), 1);
}

// A fly-in that waits for a button's animation must not wait for one that is hidden.
TEST_F(LobbyFlyInTest, AHiddenButtonsAnimationIsNotWaitedFor) {
    Node& presenter = Spawn(R"(
        <node>
          <Animator><clip name="Fly" length="0.5"/></Animator>
          <FrizoUILobbyItemGet animations=".">
            <rewardResources type="TeamRace" obj="Fly" target="Button" targetAnimator="Button" animationName="Fly"/>
          </FrizoUILobbyItemGet>
          <node name="Fly" active="false"/>
          <node name="Button" active="false"><Animator><clip name="Lobby_Btn_TeamRace_get" length="1"/></Animator></node>
        </node>)");
    FrizoUILobbyItemGet::EnqueueReward(eRewardType::TeamRace, 0, 0, 0);
    presenter.GetComponent<FrizoUILobbyItemGet>()->Show();
    runtime.StepFor(2);
    EXPECT_TRUE(FrizoUILobbyItemGet::GetRewardQueue().empty());
    EXPECT_FALSE(ui->IsInputBlocked());
}

// Its points are taken as they were drawn, the last one included.
TEST_F(LobbyFlyInTest, AFlyInWithoutATargetFliesAsDrawn) {
    Node& presenter = Spawn(R"(
        <node>
          <Animator><clip name="Fly" length="0.5"/></Animator>
          <FrizoUILobbyItemGet animations=".">
            <rewardResources type="Item_2001" obj="Fly" animationName="Fly">
              <lobbyGetKeyFrames path="Fly/Coin" length="2" times="0 0.5" localPositions="0 0; 30 -40"/>
            </rewardResources>
          </FrizoUILobbyItemGet>
          <node name="Fly" active="false"><node name="Coin"/></node>
        </node>)");
    FrizoUILobbyItemGet::EnqueueReward(eGoodsType_GAME_HAMMER, 0, 1);
    presenter.GetComponent<FrizoUILobbyItemGet>()->Show();
    const Handle<Node> coin = presenter.Find("Fly/Coin");
    runtime.StepUntil([&coin] { return coin->IsActiveInTree(); }, 1);
    runtime.StepUntil([&coin] { return !coin->IsActiveInTree(); }, 2);
    EXPECT_NEAR(coin->position.x, 30, 0.01);
    EXPECT_NEAR(coin->position.y, -40, 0.01);
    EXPECT_FALSE(ui->IsInputBlocked());
}

}  // namespace
}  // namespace frizo
