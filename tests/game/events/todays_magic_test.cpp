/*
 * Drives the magic show popup and its countdown note through the lobby interface, as a player
 * would. Taps, closing and the back key are spread over stepped time, because the popup reacts
 * differently while its curtain rises, during the show and while it closes. Results are read from
 * the player's wallet and daily bonus record, and from whether input is unblocked again.
 */
#include "../lobby/outgame_test.h"
#include "game/events/todays_magic/todays_magic_info.h"
#include "game/foundation/localization/localization.h"
#include "game/lobby/events/todays_magic_popup.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

class TodaysMagicTest : public OutGameTest {
  protected:
    TodaysMagicTest() {
        OpenLobby(25);
        FrizoUILobbyItemGet::Clear();
    }

    FrizoUITodayMagic& Open() { return *ui->OpenPopUpUI(eOutGamePopUpUIType_TodaysMagic).As<FrizoUITodayMagic>(); }

    // Everything the hat can give, counted together.
    static int64_t Prizes() {
        const FrizoGoods& wallet = Player().GoodsInfo;
        // One sum over coins, boxes and boosters lets a test measure the gain without knowing
        // which prize was drawn.
        int64_t held = wallet.GetGold() + std::ssize(wallet.heartBoxes);
        for (const eGoodsType type : {eGoodsType_BOOSTER_FIREWORK, eGoodsType_BOOSTER_BOMB,
                                      eGoodsType_BOOSTER_MIRRORBALL, eGoodsType_GAME_HAMMER, eGoodsType_GAME_PUNCH}) {
            held += wallet.Count(type);
        }
        return held;
    }
};

TEST_F(TodaysMagicTest, TapsCountOnlyAfterTheTrickAndTheNinthPaysOnePrize) {
    FrizoUITodayMagic& show = Open();
    const int64_t before = Prizes();
    runtime.StepFor(1);
    // Were this early tap counted, the loop below would already reach the paying tap and its check
    // for an unchanged wallet would fail.
    show.CheckTouch();  // The curtain is still rising.
    runtime.StepFor(3);
    for (int tap = 1; tap < FrizoUITodayMagic::kTapsForAPrize; ++tap) {
        show.CheckTouch();
        runtime.Step();
    }
    EXPECT_EQ(Prizes(), before);
    EXPECT_FALSE(Player().dailyBonusInfo.isRewarded);
    show.CheckTouch();
    // One tap too many, which must not pay again. Two payouts would add up to 2, 6, 10, 31, 35 or
    // 60, none of which the check accepts.
    show.CheckTouch();
    const int64_t gained = Prizes() - before;
    EXPECT_TRUE(gained == 1 || gained == 5 || gained == 30) << gained;
    EXPECT_TRUE(Player().dailyBonusInfo.isRewarded);
    EXPECT_GT(Player().dailyBonusInfo.dailyBonusRewardDt, 0);

    show.OnClickClose();
    // The second click falls into the closing that the first one began. Input stays blocked until
    // that has finished, and the wallet must not change meanwhile.
    show.OnClickClose();
    EXPECT_TRUE(ui->IsInputBlocked());
    runtime.StepFor(3.2f);
    EXPECT_FALSE(ui->CurPopUpUI);
    EXPECT_FALSE(ui->IsInputBlocked());
    EXPECT_EQ(Prizes() - before, gained);
}

TEST_F(TodaysMagicTest, TheBackKeyEndsTheShowWithoutAPrizeAndWithoutADeadEnd) {
    Open();
    runtime.StepFor(3);
    PressBack();
    PressBack();
    runtime.StepFor(3.2f);
    EXPECT_FALSE(ui->CurPopUpUI);
    EXPECT_FALSE(ui->IsInputBlocked());
    EXPECT_FALSE(Player().dailyBonusInfo.isRewarded);
}

TEST_F(TodaysMagicTest, TheNoteCountsDownToMidnightAndThenSaysTheShowIsOpen) {
    const DateTime now = ServerSyncTimeManager::GetSyncTimeEST();
    // Moves the clock to 22:00 EST whatever the real time is. At 15:00 midnight is 9 hours off, so
    // the shift is +7 hours; at 23:00 it is -1 hour.
    Time::ShiftWallClock(now.Date().AddDays(1).UnixMs() - now.UnixMs() - 2 * 3'600'000);
    Player().dailyBonusInfo.isRewarded = true;
    const auto note = ui->OpenPopUpUI(eOutGamePopUpUIType_TodaysMagic_info);
    runtime.Step();
    EXPECT_EQ(TextOf(*note, "Time/Value"), "02:00:00");
    // Leaves five seconds of the day, so the six seconds stepped next cross midnight with the note
    // still open.
    Time::ShiftWallClock(2 * 3'600'000 - 5'000);
    runtime.StepFor(6);
    EXPECT_EQ(TextOf(*note, "Time/Value"), Localized(OutGame, "Lobby_Contents_Open"));
}

}  // namespace
}  // namespace frizo
