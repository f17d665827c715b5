/*
 * Checks the claims of event rewards: rank rewards of the league, star race and team race, and the
 * chests of the team chest and treasure hunt. The fixture fetches a schedule in which the player
 * has results and moves the clock into the reward time. A test first sets the server's next answer
 * with Refuse or Answer, then presses a claim, lets it settle, and compares outcome, wallet and
 * requests sent. The rule behind most cases is that gold moves only once the server is known to
 * have taken the claim, and then exactly once, whether that is learnt from the answer, a repeat or
 * a later fetch.
 */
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
    // The records must be in the schedule before Fetch, which is what brings them to the manager.
    // The treasure hunt has none here: its record lives in the player, and the tests that need it
    // set it there.
    EventClaimsTest() {
        schedule.userChampsLeague = {.eventSeq = kLeague};
        schedule.userStarTournament = {{.eventSeq = kStarRace}};
        schedule.teamTournamentUserData = {.eventSeq = kTeamRace, .rewardCompleted = "N"};
        schedule.teamChestUserData = {.eventSeq = kChest, .rewardCompleted = "N"};
        Fetch();
        GoTo(2 * kHourMs);
    }

    // Calls the claim with the rank, if one is given, and a callback that keeps the outcome:
    // Press(ClaimStarRace, 1) becomes ClaimStarRace(1, callback). If the callback was never
    // called, value() throws, so a claim that ends in silence fails the test.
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
        // Emptied in each round, so that at(0) below is this claim's reward and not the one of the
        // round before.
        FrizoUILobbyItemGet::Clear();
        Refuse(api);
        // A refusal leaves the claim open, so the same press can succeed right after it.
        EXPECT_EQ(Press(claim, 1), Failed);
        Answer(api, EmptyRecord());
        EXPECT_EQ(Press(claim, 1), Claimed);
        EXPECT_EQ(Press(claim, 1), Refused);
        // Compared after all three presses: a gain of just 500 shows that neither the failed one
        // nor the repeat paid.
        EXPECT_EQ(wallet.GetGold(), gold + 500);
        // The queued reward carries the gold from before the payment, as the figure to count up
        // from.
        EXPECT_EQ(FrizoUILobbyItemGet::GetRewardQueue().at(0).Second.Now, gold);
    }
}

// The server marks a claim before the client pays: a claim whose answer is lost is paid once, by the repeat that the
// server refuses as made before, or by the first fetch that shows it made, as after a restart.
TEST_F(EventClaimsTest, AClaimWhoseAnswerIsLostIsPaidOnce) {
    const int64_t gold = wallet.GetGold();
    Refuse(EventStarTournamentReward, ErrorType::REACHABILITY);
    // When the answer is lost the client cannot know whether the claim was taken, so it reports a
    // failure and pays nothing yet.
    EXPECT_EQ(Press(ClaimStarRace, 1), Failed);
    EXPECT_EQ(wallet.GetGold(), gold);
    Refuse(EventStarTournamentReward, ErrorType::ALREADY_ACQUIRED_REWARD_ITEM);
    // The refusal as already acquired proves that the lost claim was taken, so here it counts as a
    // success and pays.
    EXPECT_EQ(Press(ClaimStarRace, 1), Claimed);
    EXPECT_EQ(wallet.GetGold(), gold + 500);

    Refuse(EventChampsLeagueReward, ErrorType::REACHABILITY);
    EXPECT_EQ(Press(ClaimChampionsLeague, 1), Failed);
    // The server's side of the lost claim: its record says claimed while the wallet has not been
    // paid.
    schedule.userChampsLeague->rewardCompleted = "Y";
    // The first fetch pays what is owed, and the second, showing the same record, must not pay
    // again.
    for (int fetch = 0; fetch < 2; ++fetch) {
        Answer(FrizoAPI::EventFetchAll, schedule);
        events->RefreshFetchAll();
        Settle();
    }
    // 500 from the star race above and 500 from the league.
    EXPECT_EQ(wallet.GetGold(), gold + 1000);
}

// Each claim with its answer lost, then the next start: within the event's time, whose fetch shows the claim made, or
// after its end, whose fetch no longer shows the run (the clock, which runs forward only, stays put for that). Either
// pays what was written down before the claim left, once, and a press after it pays nothing more.
TEST_F(EventClaimsTest, AClaimWhoseAnswerIsLostIsPaidOnceByTheNextStartWhateverItsTime) {
    // One kind of claim and how to age its event: markClaimed lets the next fetch show the claim
    // as made, end takes the run out of the fetch. The hunt leaves markClaimed empty, because its
    // record comes by a fetch of its own.
    struct Case {
        const char* name;
        FrizoAPI api;
        std::function<void()> claim;
        std::function<void(EventFetchAllResponse&)> markClaimed;
        std::function<void(EventFetchAllResponse&)> end;
        int gold;
    };
    // Both wrappers turn claims of different signatures into calls without arguments. They pass an
    // empty callback, since these cases are judged by wallet and requests alone.
    const auto rank = [](void (*claim)(int, OnClaim)) { return [claim] { claim(1, {}); }; };
    const auto chest = [](void (*claim)(OnChestClaim)) { return [claim] { claim({}); }; };
    const Case cases[] = {
        {"league", EventChampsLeagueReward, rank(ClaimChampionsLeague),
         [](auto& fetch) { fetch.userChampsLeague->rewardCompleted = "Y"; },
         [](auto& fetch) {
             fetch.mstChampsLeague.reset();
             fetch.userChampsLeague.reset();
         },
         500},
        {"star race", EventStarTournamentReward, rank(ClaimStarRace),
         [](auto& fetch) { fetch.userStarTournament[0].rewardCompleted = "Y"; },
         [](auto& fetch) {
             fetch.mstStarTournament.clear();
             fetch.userStarTournament.clear();
         },
         500},
        {"team race", EventTeamTournamentReward, rank(ClaimTeamRace),
         [](auto& fetch) { fetch.teamTournamentUserData->rewardCompleted = "Y"; },
         [](auto& fetch) {
             fetch.mstTeamTournament.reset();
             fetch.teamTournamentUserData.reset();
         },
         500},
        {"party chest", EventTeamChestReward, chest(ClaimTeamChest),
         [](auto& fetch) { fetch.teamChestUserData->rewardCompleted = "Y"; },
         [](auto& fetch) {
             fetch.mstTeamChest.reset();
             fetch.teamChestUserData.reset();
         },
         kChestGold},
        {"hunt's gift",
         TreasurehuntSync,
         chest(ClaimTreasurehunt),
         {},
         [](auto& fetch) { fetch.mstTreasureHunt.reset(); },
         kChestGold},
    };
    // Each case edits the schedule, so an untouched copy is kept to start the next one from.
    const EventFetchAllResponse running = schedule;
    for (const bool isLate : {false, true}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(testing::Message() << each.name << (isLate ? " after its end" : " within its time"));
            schedule = running;
            GoTo(2 * kHourMs);
            Fetch();
            // The hunt's record is not part of the schedule and has to be reset by hand for each
            // case.
            Player().userTreasureHunt = {.eventSeq = kHunt, .progressValue = 20, .rewardCompleted = "N"};
            // Every api comes up twice, once per outer round, so the requests are counted from
            // here and not from zero.
            const size_t sent = Sent(each.api).size();
            const int64_t gold = wallet.GetGold();
            Refuse(each.api, ErrorType::REACHABILITY);
            each.claim();
            Settle();
            EXPECT_EQ(wallet.GetGold(), gold);
            if (isLate) {
                // Ending the event only now means the claim left while the run was still there,
                // and the coming fetch has no trace of it.
                each.end(schedule);
            } else if (each.markClaimed) {
                each.markClaimed(schedule);
            }
            GoTo(2 * kHourMs + 1);
            // Two starts in a row: the first settles the debt, the second must find nothing left
            // to pay.
            for (int start = 0; start < 2; ++start) {
                Fetch();
                // The general fetch does not tell that the hunt was claimed, so its own fetch has
                // to bring the "Y".
                if (!isLate && each.api == TreasurehuntSync) {
                    Answer(TreasurehuntFetch, TreasurehuntFetchResponse{UserTreasurehunt{
                                                  .eventSeq = kHunt, .progressValue = 20, .rewardCompleted = "Y"}});
                    FrizoEventManager::FetchTreasurehunt(kHunt, {});
                    Settle();
                }
            }
            // Still a single request: the payment came from what was stored, not from claiming
            // again.
            EXPECT_EQ(Sent(each.api).size(), sent + 1);
            EXPECT_EQ(wallet.GetGold(), gold + each.gold);

            // Paid, the claim is no longer offered: another press neither leaves nor pays.
            each.claim();
            Settle();
            EXPECT_EQ(Sent(each.api).size(), sent + 1);
            EXPECT_EQ(wallet.GetGold(), gold + each.gold);
        }
    }
}

TEST_F(EventClaimsTest, RankOutsideTheListHasNoReward) {
    const int64_t gold = wallet.GetGold();
    // Set to true so that the claim below can be seen to clear it.
    league.SetBefroePlay(true);
    Answer(EventChampsLeagueReward, EmptyRecord());
    // Outside the list the league's claim still ends as Claimed, only without gold, while the two
    // races are dismissed. That holds below the list, rank 0, as well as past it, rank 3.
    EXPECT_EQ(Press(ClaimChampionsLeague, 0), Claimed);
    EXPECT_EQ(Press(ClaimStarRace, 0), Dismissed);
    EXPECT_EQ(Press(ClaimTeamRace, 3), Dismissed);
    EXPECT_EQ(wallet.GetGold(), gold);
    EXPECT_FALSE(league.bIsBeforePlay);
    EXPECT_FALSE(events->userStarTournament);
    // A dismissed team race is remembered in the local save. The fallback is false, so only a
    // stored true passes.
    EXPECT_TRUE(FrizoSaveLocalUtil::GetValue("TEAM_RACE_SCHEDULER_13", false));
}

TEST_F(EventClaimsTest, LateClaimsAreRefused) {
    // The hunt is complete at 20, so its refusal below can only be due to the time.
    Player().userTreasureHunt = {.eventSeq = kHunt, .progressValue = 20, .rewardCompleted = "N"};
    // One millisecond past the third hour, when the time for claiming is over.
    GoTo(3 * kHourMs + 1);
    for (const auto claim : {ClaimChampionsLeague, ClaimStarRace, ClaimTeamRace}) {
        EXPECT_EQ(Press(claim, 1), Refused);
    }
    for (const auto claim : {ClaimTeamChest, ClaimTreasurehunt}) {
        std::optional<ClaimOutcome> outcome;
        claim([&](ClaimOutcome result, const ChestGoods&) { outcome = result; });
        Settle();
        // An outcome that was never set differs from Refused too, so this also demands that the
        // callback is called.
        EXPECT_EQ(outcome, Refused);
    }
}

TEST_F(EventClaimsTest, ChestsAreClaimedOnceAndPaidOnTheAnswer) {
    std::optional<ChestGoods> shown;
    // Keeps the goods along with the outcome, so that the chest shown to the player can be
    // compared with the one paid.
    const auto press = [&](void (*claim)(OnChestClaim)) {
        std::optional<ClaimOutcome> outcome;
        claim([&](ClaimOutcome result, const ChestGoods& goods) {
            outcome = result;
            shown = goods;
        });
        Settle();
        return outcome.value();
    };
    const ChestGoods chest = {
        {eGoodsType_GOLD_FREE, kChestGold}, {eGoodsType_BOOSTER_BOMB, 1}, {eGoodsType_GAME_HAMMER, 1}};
    const int64_t gold = wallet.GetGold();
    Answer(EventTeamChestReward, EmptyRecord());
    EXPECT_EQ(press(ClaimTeamChest), Claimed);
    EXPECT_EQ(shown, chest);
    EXPECT_EQ(wallet.GetGold(), gold + kChestGold);
    EXPECT_EQ(press(ClaimTeamChest), Refused);

    // One short of the 20 the hunt asks for, which must be refused before anything is claimed.
    Player().userTreasureHunt = {.eventSeq = kHunt, .progressValue = 19, .rewardCompleted = "N"};
    EXPECT_EQ(press(ClaimTreasurehunt), Refused);
    Player().userTreasureHunt.progressValue = 20;
    Refuse(TreasurehuntSync);
    EXPECT_EQ(press(ClaimTreasurehunt), Failed);
    // The refusal set above served one request only, so this repeat goes through.
    EXPECT_EQ(press(ClaimTreasurehunt), Claimed);
    EXPECT_EQ(shown, chest);
    EXPECT_EQ(press(ClaimTreasurehunt), Refused);
    EXPECT_EQ(wallet.GetGold(), gold + 2 * kChestGold);
    // One bomb from each of the two chests. The failed and refused presses added none.
    EXPECT_EQ(wallet.Count(eGoodsType_BOOSTER_BOMB), 2);
}

// The server marks a chest's claim before the client pays: the chest is rolled and kept before the claim leaves, and
// that chest is paid once, by the next claim or by the first fetch that shows the claim made, as after a restart.
TEST_F(EventClaimsTest, AChestWhoseAnswerIsLostIsPaidOnceAndIsTheChestFirstRolled) {
    const int64_t gold = wallet.GetGold();
    const auto press = [this](void (*claim)(OnChestClaim)) {
        claim({});
        Settle();
    };
    Refuse(EventTeamChestReward, ErrorType::REACHABILITY);
    press(ClaimTeamChest);
    EXPECT_EQ(wallet.GetGold(), gold);
    // The rates change after the first roll. A chest rolled anew would now hold twice the gold, so
    // the single amount below proves that the stored chest was paid.
    events->cachedData->mstTeamChest->rewardInfo = ChestRates(2 * kChestGold);
    Refuse(EventTeamChestReward, ErrorType::ALREADY_ACQUIRED_REWARD_ITEM);
    press(ClaimTeamChest);
    EXPECT_EQ(wallet.GetGold(), gold + kChestGold) << "the chest rolled before the lost answer";

    Player().userTreasureHunt = {.eventSeq = kHunt, .progressValue = 20, .rewardCompleted = "N"};
    Refuse(TreasurehuntSync, ErrorType::REACHABILITY);
    press(ClaimTreasurehunt);
    EXPECT_EQ(wallet.GetGold(), gold + kChestGold);
    // Again two fetches with the same claimed record, of which only the first may pay.
    for (int fetch = 0; fetch < 2; ++fetch) {
        Answer(TreasurehuntFetch, TreasurehuntFetchResponse{UserTreasurehunt{
                                      .eventSeq = kHunt, .progressValue = 20, .rewardCompleted = "Y"}});
        Pending<> fetched;
        FrizoEventManager::FetchTreasurehunt(kHunt, fetched.Setter());
        Settle();
    }
    EXPECT_EQ(Player().userTreasureHunt.rewardCompleted, "Y");
    EXPECT_EQ(wallet.GetGold(), gold + 2 * kChestGold);
}

TEST_F(EventClaimsTest, APartyChestFoundClaimedByAFetchIsPaidOnce) {
    const int64_t gold = wallet.GetGold();
    Refuse(EventTeamChestReward, ErrorType::REACHABILITY);
    ClaimTeamChest({});
    Settle();
    // Changed only after the claim was lost, so the fetches report a claim that the client has
    // written down but not paid.
    schedule.teamChestUserData->rewardCompleted = "Y";
    for (int fetch = 0; fetch < 2; ++fetch) {
        Answer(FrizoAPI::EventFetchAll, schedule);
        events->RefreshFetchAll();
        Settle();
    }
    EXPECT_EQ(wallet.GetGold(), gold + kChestGold);
}

// A chest that the master's rates cannot fill is not claimed, so the claim is not spent on nothing.
TEST_F(EventClaimsTest, AChestThatCannotBeFilledIsNotClaimed) {
    // Two ways of being unfillable: the party chest lacks only its last rate, the hunt has no
    // rates at all.
    events->cachedData->mstTeamChest->rewardInfo.pop_back();
    events->cachedData->mstTreasureHunt->rewardInfo.clear();
    Player().userTreasureHunt = {.eventSeq = kHunt, .progressValue = 20, .rewardCompleted = "N"};
    std::vector<ClaimOutcome> outcomes;
    for (const auto claim : {ClaimTeamChest, ClaimTreasurehunt}) {
        claim([&](ClaimOutcome outcome, const ChestGoods&) { outcomes.push_back(outcome); });
    }
    // Nothing was settled in between, so both refusals must come during the call itself, before
    // any request could leave.
    EXPECT_EQ(outcomes, (std::vector{Refused, Refused}));
    EXPECT_TRUE(Sent(EventTeamChestReward).empty());
    EXPECT_TRUE(Sent(TreasurehuntSync).empty());
}

TEST_F(EventClaimsTest, GrantsSkipWhatTheWalletMustNotTake) {
    // The hammers are filled to their limit, so the one in the chest has no room.
    wallet.GetUserGoodsInfo(eGoodsType_GAME_HAMMER)->nCount = wallet.GetMaxUserGoods(eGoodsType_GAME_HAMMER);
    const FrizoGoodsInfo chest[] = {{eGoodsType_GAME_HAMMER, 1}, {eGoodsType_HEART_KEEP, 2}};
    GrantEventChest(chest, ContentType::ZubkinsParty);
    FrizoEventManager::GetRewarded({eGoodsType_GOLD_PAID, 100}, ContentType::StarRace);
    // Each of the two hearts arrives as a box of its own, yet the queue below gets one entry for
    // them.
    EXPECT_EQ(wallet.heartBoxes.size(), 2u);
    // Paid gold is not accepted as an event reward: 100 were granted and the count stays 0.
    EXPECT_EQ(wallet.Count(eGoodsType_GOLD_PAID), 0);
    EXPECT_EQ(FrizoUILobbyItemGet::GetRewardQueue().size(), 1u);
    // Two grants were made, but only one sync leaves.
    EXPECT_EQ(Sent(UsergameSync).size(), 1u);
}

}  // namespace
}  // namespace frizo
