/*
 * Drives the lobby's daily mission popup as a player would and checks what a claim pays, what it
 * sends and what the popup shows. A test writes the player's record with Progress, opens the real
 * popup with Open, calls its button handlers directly, then reads the gold, the record and the
 * requests that left. Record, wallet and mission table are shared state, so the gold is read
 * before the press and compared by difference. The last test leaves the popup and checks the count
 * icons of the board.
 */
#include "../lobby/outgame_test.h"
#include "engine/motion/animator.h"
#include "engine/ui/progress_bar.h"
#include "game/foundation/localization/localization.h"
#include "game/lobby/badges/badge_progress.h"
#include "game/lobby/events/daily_mission/daily_mission_popup.h"
#include "game/lobby/events/daily_mission/item_count.h"
#include "game/server/sync_time_manager.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

class DailyMissionTest : public WithOutGameScene<OnlineGameTest> {
  protected:
    DailyMissionTest() { OpenLobby(30); }

    // Today's mission with that much done.
    static FrizoDailyMissionInfo& Progress(int figure) {
        FrizoDailyMissionInfo& record = Player().dailyMissionInfo;
        // The record must be on the current day first, because the next line hands its eventDay
        // back as the day the figure belongs to.
        record.RefreshEventDay();
        record.ServerSync(record.eventDay, false, 0, figure);
        // A reference into the player, so a test that keeps it sees what the claim changes without
        // asking again.
        return record;
    }

    static int Target() { return Table<FrizoDailyMissionTable>().GetTodaysMission().missionTargetFigure; }
    static int RewardGold() { return Table<FrizoDailyMissionTable>().GetTodaysMission().rewardGold; }

    FrizoUIDailyMission& Open() {
        const auto popup = ui->OpenPopUpUI(eOutGamePopUpUIType_DailyMission).As<FrizoUIDailyMission>();
        runtime.StepFor(0.5f);
        return *popup;
    }

    static int64_t Gold() { return Player().GoodsInfo.GetGold(); }
};

TEST_F(DailyMissionTest, AClaimPaysOnceAndStaysPaidWhenItsSyncFails) {
    const FrizoDailyMissionInfo& record = Progress(Target());
    const int64_t gold = Gold();
    Refuse(FrizoAPI::DailyMissionSync);
    Open().OnClaim();
    // Checked before Settle: the gold is paid on the press and does not wait for the answer. After
    // the refusal only the dirty mark remains.
    EXPECT_EQ(Gold(), gold + RewardGold());
    EXPECT_TRUE(record.isRewarded);
    Settle();
    EXPECT_TRUE(record.IsDirty) << "the lobby sends it again";
    EXPECT_FALSE(ui->CurPopUpUI);

    FrizoUIDailyMission& again = Open();
    EXPECT_EQ(TextOf(again, "Claim/Label"), Localized(Contents, "TeamRace_Result_Continue"));
    again.OnClaim();
    // A second press in a row must pay nothing either, although the first one was already meant to
    // close the popup.
    again.OnClaim();
    EXPECT_EQ(Gold(), gold + RewardGold());
    EXPECT_FALSE(ui->CurPopUpUI);
}

TEST_F(DailyMissionTest, AnAnsweredClaimIsNoLongerDirty) {
    // Three past the target: the sync carries the figure as it stands, not cut to the target. With
    // a target of 10, 13 is sent.
    const FrizoDailyMissionInfo& record = Progress(Target() + 3);
    Open().OnClaim();
    const auto sent = Sent<DailyMissionSyncParam>(FrizoAPI::DailyMissionSync);
    ASSERT_THAT(sent, testing::SizeIs(1));
    EXPECT_EQ(sent[0].rewardCompleted, "Y");
    EXPECT_EQ(sent[0].progressValue, Target() + 3);
    EXPECT_TRUE(record.isRewarded);
    EXPECT_FALSE(record.IsDirty);
}

// The claim moves the lobby's gauge to the day's figure, also when it last showed less.
TEST_F(DailyMissionTest, AClaimMovesTheLobbysGauge) {
    Progress(Target() - 1);
    const Handle<BadgeProgress> gauge = FrizoLobby::Instance()->DailyMissionGauge();
    gauge->UpdateProgress();
    const Handle<ProgressBar> bar = gauge->GetNode().GetComponent<ProgressBar>();
    // Without this check a bar that was full from the start would let the last expectation pass
    // for nothing.
    ASSERT_LT(bar->Value(), 1);

    // No UpdateProgress follows this change, so the bar can reach 1 only through the popup and its
    // claim.
    Progress(Target());
    Open().OnClaim();
    EXPECT_EQ(bar->Value(), 1);
}

TEST_F(DailyMissionTest, AMissionNotYetDonePaysNothing) {
    const FrizoDailyMissionInfo& record = Progress(Target() - 1);
    const int64_t gold = Gold();
    Open().OnClaim();
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(record.isRewarded);
    // The press still closes the popup, it just neither pays nor sends.
    EXPECT_FALSE(ui->CurPopUpUI);
    EXPECT_THAT(Sent(FrizoAPI::DailyMissionSync), testing::IsEmpty());
}

TEST_F(DailyMissionTest, AWeekdayWithoutAMissionHasNothingToClaim) {
    const int today = ServerSyncTimeManager::GetSyncTimeEST().DayOfWeek();
    // The row goes before the record is set, and the figure is a plain 0 because Target() would
    // have no row for today.
    std::erase_if(Table<FrizoDailyMissionTable>().dailyMissionData,
                  [today](const FrizoDailyMissionData& row) { return row.dayOfWeek == today; });
    const FrizoDailyMissionInfo& record = Progress(0);
    // A missing mission must not count as one with a target of 0, which a figure of 0 would
    // already reach.
    EXPECT_FALSE(record.IsFull());
    const int64_t gold = Gold();
    Open().OnClaim();
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(record.isRewarded);
}

TEST_F(DailyMissionTest, WithThePassTheBonusCardPlaysFirstAndThenTheClaimPaysMore) {
    Progress(Target());
    Player().userExpireInfo.SetExtraCoin(true, 86400);
    const int64_t gold = Gold();
    FrizoUIDailyMission& popup = Open();
    // With the pass, the first press starts the card and pays nothing yet, and closing is ignored
    // while it plays. Only the press after the wait collects the sum.
    popup.OnClaim();
    popup.OnClickClose();
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(ui->IsShowing(eOutGamePopUpUIType_DailyMission));
    runtime.StepFor(1.5f);
    EXPECT_EQ(TextOf(popup, "Claim/Coin/Gold"), Format("+{0}", RewardGold() + Player().nExtraCoinAdd));
    popup.OnClaim();
    EXPECT_EQ(Gold(), gold + RewardGold() + Player().nExtraCoinAdd);
}

TEST_F(DailyMissionTest, AtTheGamesMidnightTheOpenPopupShowsTheNextDaysMission) {
    const DateTime now = ServerSyncTimeManager::GetSyncTimeEST();
    // Puts the clock five seconds before the next midnight. At 23:00:00 midnight is 3,600,000 ms
    // away, so the shift is 3,595,000 ms and the clock reads 23:59:55. Progress comes after it, so
    // that the 4 belong to the day that is about to end.
    Time::ShiftWallClock(now.Date().AddDays(1).UnixMs() - now.UnixMs() - 5'000);
    Progress(4);
    const int tomorrow = (ServerSyncTimeManager::GetSyncTimeEST().DayOfWeek() + 1) % 7;
    const FrizoDailyMissionData next = Table<FrizoDailyMissionTable>().GetMission(tomorrow);
    FrizoUIDailyMission& popup = Open();
    // Opening used half a second, so about 4.5 seconds are left and six more carry the open popup
    // over midnight.
    runtime.StepFor(6);
    EXPECT_EQ(Player().dailyMissionInfo.missionCurrentFigure, 0);
    // The text keys count the days from 1 to 7, so day 0 is looked up as 7, while the table is
    // asked for day 0 itself.
    EXPECT_EQ(
        TextOf(popup, "Description"),
        Localized(Contents, Format("DailyMission_Desc{0}", tomorrow == 0 ? 7 : tomorrow), next.missionTargetFigure));
}

TEST_F(DailyMissionTest, TheBoardsCountIconsAreReused) {
    Node& board = Spawn(R"(<DailyMission_Item_Count effect="ingame/daily_mission_count"/>)");
    DailyMission_Item_Count& count = *board.GetComponent<DailyMission_Item_Count>();
    count.Play({0, 0}, 0, eDailyMissionType::CreateBomb);
    count.Play({1, 0}, 0.5f, eDailyMissionType::CreateRocket);
    EXPECT_EQ(board.ChildCount(), 2);
    // Both icons have finished by now, so the third play must take one of them back: the count
    // stays 2 instead of growing to 3.
    runtime.StepFor(2);
    count.Play({0, 1}, 0, eDailyMissionType::CreateMirrorBall);
    EXPECT_EQ(board.ChildCount(), 2);
}

}  // namespace
}  // namespace frizo
