/*
 * Opens the star safe's popup over a lobby and checks what it shows while the safe fills, while
 * its offer runs and after that has ended. The tests write the player's safe record first and open
 * the popup afterwards, so the popup has to take its state from that record.
 */
#include "../lobby/outgame_test.h"
#include "engine/ui/progress_bar.h"
#include "game/lobby/events/star_safe/star_safe_popup.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kHourMs = 3600 * kSecondMs;

class StarSafeTest : public OutGameTest {
  protected:
    StarSafeTest() { OpenLobby(35); }

    // A full safe with that long left to buy it.
    static void FillSafe(int64_t leftMs) {
        FrizoStarSafeInfo& safe = Player().starsafeInfo;
        safe.coinAmount = FrizoStarSafeInfo::MAX_COIN;
        safe.state = StarSafeState::Full;
        // The offer lasts 24 hours from this time, so it is set back by a day less the time left.
        // With -1 hour left, the safe became full 25 hours ago.
        safe.starsafeFullChargedTime = ServerSyncTimeManager::NowMs() - 24 * kHourMs + leftMs;
    }

    Handle<FrizoOutGamePopUpUIBase> Open() {
        const auto popup = ui->OpenPopUpUI(eOutGamePopUpUIType_StarSafe);
        runtime.StepFor(0.5f);
        return popup;
    }

    // Needs an open popup that has this part, since neither lookup is checked.
    bool Shows(std::string_view part) const { return ui->CurPopUpUI->GetNode().Find(part)->IsActive(); }
};

TEST_F(StarSafeTest, ASafeThatIsFillingShowsItsCoinsAndCannotBeBought) {
    Player().starsafeInfo.coinAmount = 600;
    const auto popup = Open();
    EXPECT_TRUE(Shows("Normal"));
    EXPECT_FALSE(Shows("Buy"));
    EXPECT_EQ(TextOf(*popup, "Normal/Gauge/Value"), "600 / 1000");
    EXPECT_NEAR(popup->GetNode().Find("Normal/Gauge")->GetComponent<ProgressBar>()->Value(), 0.6, 0.001);
    const int64_t gold = Player().GoodsInfo.GetGold();
    popup.As<FrizoUIStarSafe>()->OnClickPurchase();
    runtime.StepFor(1);
    EXPECT_EQ(Player().GoodsInfo.GetGold(), gold);
    EXPECT_EQ(Player().starsafeInfo.state, StarSafeState::NotFull);
}

TEST_F(StarSafeTest, AFullSafeCountsDownItsOfferAndClosesWhenItEnds) {
    // The extra 500 ms leave room for the half second that Open steps through, so the seconds read
    // 09.
    FillSafe(23 * kHourMs + 5 * 60 * kSecondMs + 9 * kSecondMs + 500);
    const auto popup = Open();
    EXPECT_TRUE(Shows("Full"));
    EXPECT_TRUE(Shows("Buy"));
    EXPECT_EQ(TextOf(*popup, "Full/Time/Value"), "23 : 05 : 09");

    popup.As<FrizoUIStarSafe>()->OnClickClose();
    // The state is still Full although the offer is over, so the popup must go by the time and not
    // stay open.
    FillSafe(-kHourMs);
    EXPECT_FALSE(Player().starsafeInfo.IsAvailable());
    Open();
    EXPECT_FALSE(ui->CurPopUpUI);
}

}  // namespace
}  // namespace frizo
