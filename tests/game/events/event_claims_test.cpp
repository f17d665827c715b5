#include "game/events/event_claims.h"

#include "game/events/event_test.h"
#include "game/events/reward_grant.h"

namespace frizo {
namespace {

using enum ClaimOutcome;
using enum FrizoAPI;

// The play time is over, and the player has a result in every event.
class EventClaimsTest : public EventTest {
  protected:
    EventClaimsTest() {
        schedule.userChampsLeague = {.eventSeq = kLeague};
        schedule.userStarTournament = {{.eventSeq = kStarRace}};
        schedule.teamTournamentUserData = {.rewardCompleted = "N"};
        schedule.teamChestUserData = {.rewardCompleted = "N"};
        Fetch();
        GoTo(2 * kHourMs);
    }

    template <class Claim, class... Rank>
    ClaimOutcome Press(Claim claim, Rank... rank) {
        std::optional<ClaimOutcome> outcome;
        claim(rank..., [&](ClaimOutcome result) { outcome = result; });
        Settle();
        return outcome.value();
    }

    FrizoGoods& wallet = Player().GoodsInfo;
};

TEST_F(EventClaimsTest, RankRewardIsGrantedOnceAndOnlyOnTheAnswer) {
    const std::pair<void (*)(int, OnClaim), FrizoAPI> claims[] = {{ClaimChampionsLeague, EventChampsLeagueReward},
                                                                  {ClaimStarRace, EventStarTournamentReward},
                                                                  {ClaimTeamRace, EventTeamTournamentReward}};
    wallet.AddUserGoods(eGoodsType_GOLD_PAID, 50);
    for (const auto& [claim, api] : claims) {
        const int64_t gold = wallet.GetGold();
        FrizoUILobbyItemGet::Clear();
        Refuse(api);
        EXPECT_EQ(Press(claim, 1), Failed);
        Answer(api, EmptyRecord());
        EXPECT_EQ(Press(claim, 1), Claimed);
        EXPECT_EQ(Press(claim, 1), Refused);
        EXPECT_EQ(wallet.GetGold(), gold + 500);
        EXPECT_EQ(FrizoUILobbyItemGet::GetRewardQueue().at(0).Second.Now, gold);
    }
}

// The server marks a claim before the client pays: a claim whose answer is lost is paid once, by the repeat that the
// server refuses as made before, or by the first fetch that shows it made, as after a restart.
TEST_F(EventClaimsTest, AClaimWhoseAnswerIsLostIsPaidOnce) {
    const int64_t gold = wallet.GetGold();
    Refuse(EventStarTournamentReward, ErrorType::REACHABILITY);
    EXPECT_EQ(Press(ClaimStarRace, 1), Failed);
    EXPECT_EQ(wallet.GetGold(), gold);
    Refuse(EventStarTournamentReward, ErrorType::ALREADY_ACQUIRED_REWARD_ITEM);
    EXPECT_EQ(Press(ClaimStarRace, 1), Claimed);
    EXPECT_EQ(wallet.GetGold(), gold + 500);

    Refuse(EventChampsLeagueReward, ErrorType::REACHABILITY);
    EXPECT_EQ(Press(ClaimChampionsLeague, 1), Failed);
    schedule.userChampsLeague->rewardCompleted = "Y";
    for (int fetch = 0; fetch < 2; ++fetch) {
        Answer(FrizoAPI::EventFetchAll, schedule);
        events->RefreshFetchAll();
        Settle();
    }
    EXPECT_EQ(wallet.GetGold(), gold + 1000);
}

TEST_F(EventClaimsTest, RankOutsideTheListHasNoReward) {
    const int64_t gold = wallet.GetGold();
    league.SetBefroePlay(true);
    Answer(EventChampsLeagueReward, EmptyRecord());
    EXPECT_EQ(Press(ClaimChampionsLeague, 0), Claimed);
    EXPECT_EQ(Press(ClaimStarRace, 0), Dismissed);
    EXPECT_EQ(Press(ClaimTeamRace, 3), Dismissed);
    EXPECT_EQ(wallet.GetGold(), gold);
    EXPECT_FALSE(league.bIsBeforePlay);
    EXPECT_FALSE(events->userStarTournament);
    EXPECT_TRUE(FrizoSaveLocalUtil::GetValue("TEAM_RACE_SCHEDULER_13", false));
}

TEST_F(EventClaimsTest, LateClaimsAreRefused) {
    Player().userTreasureHunt = {.eventSeq = kHunt, .progressValue = 20, .rewardCompleted = "N"};
    GoTo(3 * kHourMs + 1);
    for (const auto claim : {ClaimChampionsLeague, ClaimStarRace, ClaimTeamRace}) {
        EXPECT_EQ(Press(claim, 1), Refused);
    }
    EXPECT_EQ(Press(ClaimTeamChest), Refused);
    EXPECT_EQ(Press(ClaimTreasurehunt), Refused);
}

TEST_F(EventClaimsTest, ChestsAreClaimedOnce) {
    Answer(EventTeamChestReward, EmptyRecord());
    EXPECT_EQ(Press(ClaimTeamChest), Claimed);
    EXPECT_EQ(Press(ClaimTeamChest), Refused);

    Player().userTreasureHunt = {.eventSeq = kHunt, .progressValue = 19, .rewardCompleted = "N"};
    EXPECT_EQ(Press(ClaimTreasurehunt), Refused);
    Player().userTreasureHunt.progressValue = 20;
    Refuse(TreasurehuntSync);
    EXPECT_EQ(Press(ClaimTreasurehunt), Failed);
    EXPECT_EQ(Press(ClaimTreasurehunt), Claimed);
    EXPECT_EQ(Press(ClaimTreasurehunt), Refused);
}

TEST_F(EventClaimsTest, GrantsSkipWhatTheWalletMustNotTake) {
    wallet.GetUserGoodsInfo(eGoodsType_GAME_HAMMER)->nCount = wallet.GetMaxUserGoods(eGoodsType_GAME_HAMMER);
    const FrizoGoodsInfo chest[] = {{eGoodsType_GAME_HAMMER, 1}, {eGoodsType_HEART_KEEP, 2}};
    GrantEventChest(chest, ContentType::ZubkinsParty);
    FrizoEventManager::GetRewarded({eGoodsType_GOLD_PAID, 100}, ContentType::StarRace);
    EXPECT_EQ(wallet.heartBoxes.size(), 2u);
    EXPECT_EQ(wallet.Count(eGoodsType_GOLD_PAID), 0);
    EXPECT_EQ(FrizoUILobbyItemGet::GetRewardQueue().size(), 1u);
    EXPECT_EQ(Sent(UsergameSync).size(), 1u);
}

}  // namespace
}  // namespace frizo
