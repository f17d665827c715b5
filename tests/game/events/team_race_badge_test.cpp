#include "../lobby/outgame_test.h"
#include "engine/motion/animator.h"
#include "game/events/event_test.h"
#include "game/events/rankings/ranking_lists.h"

namespace frizo {
namespace {

constexpr int kTeamRaceLayer = 6;

// The team race's play time is over and its result not yet claimed.
class TeamRaceBadgeTest : public WithOutGameScene<EventTest> {
  protected:
    TeamRaceBadgeTest() {
        schedule.teamTournamentUserData = {.rewardCompleted = "N"};
        schedule.teamTournamentRewardableState = "Y";
        Fetch();
        GoTo(2 * kHourMs);
    }

    FrizoUITeamRaceList& OpenList(int teamRank) {
        const auto option = std::make_shared<FrizoUITeamRaceListOption>();
        option->teamRank = teamRank;
        const auto list = ui->OpenPopUpUI(eOutGamePopUpUIType_TeamRace_Tab, option).As<FrizoUITeamRaceList>();
        runtime.StepFor(0.5f);
        return *list;
    }
};

// A rank that earned nothing is dismissed for good, and the button stops calling the player to claim.
TEST_F(TeamRaceBadgeTest, ARankWithoutARewardStopsTheButtonOfferingOne) {
    const FrizoLobby& lobby = OpenLobby(kLevel);
    const Handle<Node> button = lobby.objTeamRaceResultBtn;
    ASSERT_TRUE(button->IsActive());
    const Handle<Animator> animator = button->GetComponent<Animator>();
    ASSERT_TRUE(animator->IsInState("Lobby_Btn_TeamRace_reward", kTeamRaceLayer));

    OpenList(3).GetReward();
    Settle();
    EXPECT_FALSE(ui->CurPopUpUI);
    EXPECT_TRUE(animator->IsInState("Lobby_Btn_TeamRace_finish", kTeamRaceLayer));
}

}  // namespace
}  // namespace frizo
