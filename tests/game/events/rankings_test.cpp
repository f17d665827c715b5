/*
 * Opens the ranking and gift popups over a fetched schedule and checks their rows, rewards and
 * closing. The fixture loads the outgame scene first, since the popups are opened through its
 * manager. The star race tests pass a rank and a list as popup options, while the claim tests
 * refuse the server request and check that the popup's processing state ends with it. Two tests
 * need no popup: they call the reward lookup and the slots' own calculations directly.
 */
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "game/events/event_test.h"
#include "game/events/rankings/event_rank_slot.h"
#include "game/events/rankings/ranking_lists.h"
#include "game/lobby/events/popups/zubkins_party_list.h"
#include "game/lobby/events/popups/zublina_gift_popup.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

class RankingsTest : public EventTest {
  protected:
    RankingsTest() {
        Scenes::Load("FrizoOutgameUI");
        runtime.Step();
        ui = FrizoOutGameUIManager::Instance();
    }

    // Builds rows already in ranking order, with stars falling by one: Rows(3) gives 90, 89 and 88
    // stars to users 100, 101 and 102.
    static std::vector<StarRaceRankList> Rows(int count) {
        std::vector<StarRaceRankList> rows;
        for (int i = 0; i < count; ++i) {
            rows.push_back({.userSeq = 100 + i, .nickname = Format("Racer{0}", i), .userStar = 90 - i});
        }
        return rows;
    }

    // The rank is independent of the number of rows, so a test can also open the list for a player
    // who is not in it.
    FrizoUIStarRaceList& OpenStarRace(int rank, int rows) {
        const auto option = std::make_shared<FrizoUIStarRaceListOption>();
        option->userRank = rank;
        option->rankList = Rows(rows);
        return *ui->OpenPopUpUI(eOutGamePopUpUIType_StarRace_List, option).As<FrizoUIStarRaceList>();
    }

    // Counts only slots two levels below a node named "Rows", so a slot elsewhere in the popup
    // does not add to the ranking's length. The loop tests no active flag itself.
    static int ShownRows(const Component& list) {
        int shown = 0;
        for (const Handle<StarRaceRankSlot>& slot : list.GetNode().GetComponentsInChildren<StarRaceRankSlot>()) {
            shown += slot->GetNode().Parent()->Parent()->Name() == "Rows" ? 1 : 0;
        }
        return shown;
    }

    Handle<FrizoOutGameUIManager> ui;
};

// A reward needs a rank from 1 to the number of reward rows; rank 0 is no one's.
TEST_F(RankingsTest, OnlyRanksWithinTheRewardRowsHaveAReward) {
    const std::vector<EventRewardWithRankInfo> rewards = {{{3001, 500}, 1}, {{2001, 1}, 2}};
    struct Case {
        int rank;
        bool has;
    };
    // Each edge is tried from both sides, 0 against 1 and 3 against 2. The -1 makes sure that a
    // negative rank is not used as an index.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}, Case{-1, false}}) {
        EXPECT_EQ(RewardOfRank(rewards, c.rank).has_value(), c.has) << c.rank;
    }
}

// A list that grows between two openings shows every row; one that shrinks hides the rest.
TEST_F(RankingsTest, TheListClonesRowsWheneverARankingIsLonger) {
    Fetch();
    FrizoUIStarRaceList& list = OpenStarRace(2, 3);
    runtime.Step();
    EXPECT_EQ(ShownRows(list), 3);
    list.OnClickClose();
    // The result is not taken, because the checks go on using the first reference. This relies on
    // the popup outliving its close and being the same object at each opening.
    OpenStarRace(12, 30);
    runtime.Step();
    EXPECT_EQ(ShownRows(list), 30);
    list.OnClickClose();
    OpenStarRace(0, 5);
    runtime.Step();
    EXPECT_EQ(ShownRows(list), 5) << "A player outside the ranking marks no row and breaks nothing.";
}

// The back key closes a ranking while the race runs, as its close button does.
TEST_F(RankingsTest, TheBackKeyClosesARunningList) {
    Fetch();
    OpenStarRace(2, 3);
    runtime.Step();
    Input::QueueBack();
    runtime.StepFor(1);
    EXPECT_FALSE(ui->CurPopUpUI);
}

// A claim that is refused or never answered lets the gift popup close again.
TEST_F(RankingsTest, AFailedGiftClaimLeavesThePopupClosable) {
    Fetch();
    // Twenty wins complete the hunt and "N" leaves its reward unclaimed, so the popup has
    // something to claim.
    Player().userTreasureHunt = {.eventSeq = kHunt, .progressValue = 20, .rewardCompleted = "N"};
    auto& gift = *ui->OpenPopUpUI(eOutGamePopUpUIType_ZublinaGift).As<FrizoUIZublinaGiftPopup>();
    // Both codes are tried on one open popup, so the second claim also shows that the first
    // failure left it able to claim again.
    for (const ErrorType code : {ErrorType::INTERNAL_SERVER_ERROR, ErrorType::REWARD_ACQUISITION_IS_IMPOSSIBLE}) {
        Refuse(FrizoAPI::TreasurehuntSync, code);
        gift.Claim();
        // Without this check, the one after Settle would also pass if Claim had never started.
        EXPECT_TRUE(gift.IsProcessing());
        Settle();
        EXPECT_FALSE(gift.IsProcessing()) << EnumName(code);
    }
    gift.OnClickClose();
    EXPECT_FALSE(ui->CurPopUpUI);
}

TEST_F(RankingsTest, AFailedPartyClaimLeavesThePopupClosable) {
    // These fields travel in the schedule's answer, so they must be set before Fetch. They
    // describe a chest whose reward is ready but not yet taken.
    schedule.teamChestUserData = {.rewardCompleted = "N", .rewardableState = "Y", .userState = "N"};
    schedule.teamChestUserDataRewardableState = "Y";
    Fetch();
    Player().ShowTutorial(eOutGameTutorialType_TEAMCHEST_AFTER_TEAM);
    const auto option = std::make_shared<FrizoUIZubkinsPartyListOption>();
    option->teamStar = 260;
    option->targetStar = 250;
    option->completed = "Y";
    auto& party = *ui->OpenPopUpUI(eOutGamePopUpUIType_ZubkinsParty_List, option).As<FrizoUIZubkinsPartyList>();
    Refuse(FrizoAPI::EventTeamChestReward);
    party.GetReward();
    EXPECT_TRUE(party.IsProcessing());
    Settle();
    EXPECT_FALSE(party.IsProcessing());
    party.OnClickClose();
    EXPECT_FALSE(ui->CurPopUpUI);
}

// The whole team's prize is fifty times a member's, with a richer pile of gold.
TEST_F(RankingsTest, TeamRowsShowTheWholeTeamsReward) {
    const TeamRaceRankSlot slot;
    const EventRewardInfo perMember{3001, 600};
    EXPECT_EQ(slot.GetQty(perMember), 30000);
    // The sprite is asked for with the multiplied amount, 50 * 600 = 30000, and not with the 600
    // of one member.
    EXPECT_EQ(slot.GetGoldSprite(30000), "ui_reward_gold02");
    const StarRaceRankSlot member;
    EXPECT_EQ(member.GetGoldSprite(600), "ui_reward_gold04");
}

}  // namespace
}  // namespace frizo
