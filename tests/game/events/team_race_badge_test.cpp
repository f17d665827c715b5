#include "../lobby/outgame_test.h"
#include "engine/motion/animator.h"
#include "game/events/event_test.h"
#include "game/events/rankings/ranking_lists.h"
#include "game/foundation/localization/localization.h"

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

// A rank reward whose answer was lost is paid at the next start, within its reward time or after it, while the run is
// still shown: the popup opened from the lobby then offers no Claim, and pressing its button pays nothing more.
TEST_F(TeamRaceBadgeTest, APopupAfterALostAnswerWasPaidShowsTheRewardTaken) {
    OpenLobby(kLevel);
    schedule.teamTournamentUserData->eventSeq = kTeamRace;
    const EventFetchAllResponse running = schedule;
    for (const int64_t nextStartMs : {2 * kHourMs + 1, 3 * kHourMs + 1}) {
        SCOPED_TRACE(testing::Message() << "next start at " << nextStartMs << " ms");
        schedule = running;
        GoTo(2 * kHourMs);
        Fetch();
        const FrizoGoods& wallet = Player().GoodsInfo;
        const int64_t gold = wallet.GetGold();
        const size_t sent = Sent(FrizoAPI::EventTeamTournamentReward).size();
        Fail(ServerFault::Kind::LoseAnswer, FrizoAPI::EventTeamTournamentReward);
        OpenList(1).GetReward();
        Settle();
        ui->ClosePopUpUI(nullptr, true);
        runtime.StepFor(1);
        schedule.teamTournamentUserData->rewardCompleted = "Y";
        GoTo(nextStartMs);
        Fetch();
        ASSERT_EQ(wallet.GetGold(), gold + 500);

        FrizoUITeamRaceList& list = OpenList(1);
        EXPECT_EQ(TextOf(list, "Finished/Claim/Label"), Localized(Contents, "TeamRace_Result_Continue"));
        list.GetReward();
        Settle();
        EXPECT_EQ(Sent(FrizoAPI::EventTeamTournamentReward).size(), sent + 1);
        EXPECT_EQ(wallet.GetGold(), gold + 500);
        ui->ClosePopUpUI(nullptr, true);
        runtime.StepFor(1);
    }
}

}  // namespace
}  // namespace frizo
