/*
 * Makes each lobby claim while the server's answer is lost, starts the game again later, and
 * compares what the player holds with what the claim paid. OnDevice and OnServer reduce the two
 * sides to a Holding, so one comparison covers gold, items and heart boxes. The cases run one
 * after another on the same player, so each measures from its own starting Holding and relies on
 * both sides agreeing before it begins.
 */
#include "game/events/rewards/free_chests.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/lobby/boss/evil_spider_reward.h"
#include "game/lobby/events/daily_mission/daily_mission_popup.h"
#include "game/lobby/events/todays_magic_popup.h"
#include "game/server/sync_time_manager.h"
#include "outgame_test.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

using enum FrizoAPI;
using enum ServerFault::Kind;

constexpr int64_t kMinuteMs = 60'000;
constexpr int64_t kDayMs = 24 * 60 * kMinuteMs;

// What the lobby's own claims can pay, counted together, on the device or in the server's copy.
struct Holding {
    int64_t gold = 0;
    int64_t items = 0;
    int64_t heartBoxes = 0;
    // Compares every field, so a field added here must be filled by both OnDevice and OnServer.
    bool operator==(const Holding&) const = default;
};

// GoogleTest prints a failed comparison through this; it finds the operator by its argument's
// namespace, so it must stay beside Holding.
std::ostream& operator<<(std::ostream& out, const Holding& held) {
    return out << held.gold << " gold, " << held.items << " items, " << held.heartBoxes << " heart boxes";
}

// The lobby's claims, which the device pays at once and tells the server of with the player's record.
class LobbyClaimsTest : public WithOutGameScene<OnlineGameTest> {
  protected:
    // The sync gives the server the device's record to start from, which the first case's check of
    // equal holdings needs.
    LobbyClaimsTest() {
        OpenLobby(35);
        FrizoUserInfoManager::Instance()->SyncData();
        Settle();
    }

    static Holding OnDevice() {
        const FrizoGoods& wallet = Player().GoodsInfo;
        Holding held{.gold = wallet.GetGold(), .heartBoxes = std::ssize(wallet.heartBoxes)};
        for (const eGoodsType type : kItems) {
            held.items += wallet.Count(type);
        }
        return held;
    }

    // Fetches a fresh copy on each call, so it shows what the server holds and not what the device
    // believes. Free and charged coins are added up to compare with the wallet's single gold
    // figure.
    Holding OnServer() {
        std::optional<UserGameFetchResponse> copy;
        RunCall(runtime, Network().FetchUserGame([&](const auto& answer) { copy = answer; }));
        Holding held{.gold = copy->userGame->freeCoin + copy->userGame->chargeCoin};
        // A heart box lasts a day: the device drops it at the first start after that, and the copy still lists it.
        held.heartBoxes = std::ranges::count_if(copy->userHeartBoxes, [](const UserHeartBoxFetch& box) {
            // The life is in seconds and the clock in milliseconds, hence the factor. A box made a
            // minute ago counts, one made three days ago does not.
            return ServerSyncTimeManager::NowMs() - box.clientCreatedDt < FrizoGoods::kHeartBoxLifeSeconds * 1000;
        });
        for (const UserItemData& item : copy->userItems) {
            // Skips kinds outside kItems, such as stars, so that both sides add up the same kinds.
            if (std::ranges::find(kItems, static_cast<eGoodsType>(item.itemId)) != std::end(kItems)) {
                held.items += item.itemQty;
            }
        }
        return held;
    }

    // The next start, that long after the claim: the player's record is fetched again.
    void StartAgain(int64_t afterMs) {
        // The clock moves before the fetch, so the start already sees the later time.
        Time::ShiftWallClock(afterMs);
        // Two starts in a row, so that a prize paid again by the second would show as well.
        for (int start = 0; start < 2; ++start) {
            FrizoUserInfoManager::Instance()->FetchData();
            runtime.StepUntil([] { return Player().isInitialized; }, 5);
            Settle();
        }
    }

    template <class Popup>
    Popup& Open(eOutGamePopUpUIType type) {
        Popup& popup = *ui->OpenPopUpUI(type).As<Popup>();
        runtime.StepFor(0.5f);
        return popup;
    }

    // Shared by OnDevice and OnServer; a booster or game item that a claim pays must be listed
    // here to be counted.
    static constexpr eGoodsType kItems[] = {
        eGoodsType_BOOSTER_FIREWORK, eGoodsType_BOOSTER_BOMB, eGoodsType_BOOSTER_MIRRORBALL, eGoodsType_GAME_HAMMER,
        eGoodsType_GAME_IRON,        eGoodsType_GAME_PUNCH,   eGoodsType_GAME_SHUFFLE};
};

// Each claim with the answer to its record lost, then the next start soon after and one a few days later: what the
// claim paid stays paid, once, on the device and in the server's copy.
TEST_F(LobbyClaimsTest, AClaimWhoseAnswerIsLostIsPaidOnceWheneverTheNextStartComes) {
    struct Case {
        const char* name;
        std::function<void()> claim;
    };
    const Case cases[] = {
        {"star chest",
         [] {
             // Stars are not in kItems, so this gift leaves the Holding alone and any change comes
             // from the chest.
             Player().GoodsInfo.AddUserGoods(eGoodsType_STAR, kStarsForAChest);
             OpenStarChest("Star Chest", {});
         }},
        {"daily mission",
         [this] {
             FrizoDailyMissionInfo& record = Player().dailyMissionInfo;
             // Comes first because the next call passes on the event day it brings up to date.
             record.RefreshEventDay();
             record.ServerSync(record.eventDay, false, 0,
                               Table<FrizoDailyMissionTable>().GetTodaysMission().missionTargetFigure);
             // This claim has a call of its own, whose answer is lost along with that of the
             // player's record.
             Fail(LoseAnswer, DailyMissionSync);
             Open<FrizoUIDailyMission>(eOutGamePopUpUIType_DailyMission).OnClaim();
         }},
        {"today's magic",
         [this] {
             FrizoUITodayMagic& show = Open<FrizoUITodayMagic>(eOutGamePopUpUIType_TodaysMagic);
             runtime.StepFor(4);
             // One frame per tap keeps the taps apart.
             for (int tap = 0; tap < FrizoUITodayMagic::kTapsForAPrize; ++tap) {
                 show.CheckTouch();
                 runtime.Step();
             }
         }},
        {"boss's booster",
         [this] {
             auto& prize = Open<FrizoOutGameEvilSpiderReward>(eOutGamePopUpUIType_RewardBooster);
             prize.OnClick_Tuto();
             prize.OnClickClose();
         }},
        {"boss's bomb",
         [this] {
             auto& prize = Open<FrizoOutGameEvilSpiderReward>(eOutGamePopUpUIType_RewardBomb);
             prize.OnClick_Tuto();
             prize.OnClickClose();
         }},
        {"link gift",
         [this] {
             CrypPlayerPrefs::SetBool("LinkWithPlatform", true);
             ui->ShowSyncAccountGiftPopup(eLoginPlatform::google);
         }},
        {"team-mate's lives",
         [this] {
             // The gift waits on the server, so a start with no time passed is itself the claim
             // here.
             InProcessServer::Find()->SendGiftHeart(Network().userSeq, "Ann");
             Fail(LoseAnswer, UsergameCheckOutHeart);
             StartAgain(0);
         }},
    };
    // One delay falls within a heart box's life and the other beyond it: three days are
    // 259,200,000 ms, traced as 4320 min.
    for (const int64_t afterMs : {kMinuteMs, 3 * kDayMs}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(testing::Message() << each.name << ", next start after " << afterMs / kMinuteMs << " min");
            ui->ClosePopUpUI(nullptr, true);
            runtime.StepFor(1);
            // The player is shared by both rounds, so the mission and the magic taken in the first
            // must be open again for the second.
            Player().dailyMissionInfo.RefreshEventDay();
            Player().dailyBonusInfo.isRewarded = false;
            const Holding before = OnDevice();
            ASSERT_EQ(OnServer(), before);
            // Set after the fetch above and just before the claim, so that the fault meets the
            // claim's own sync.
            Fail(LoseAnswer, UsergameSync);
            each.claim();
            runtime.StepFor(1);
            const Holding paid = OnDevice();
            // Without this a claim that did nothing would pass, since nothing would have to be
            // kept.
            ASSERT_NE(paid, before) << "the claim paid nothing";

            StartAgain(afterMs);
            Holding kept = paid;
            // Three days outlast every box, those of earlier cases too, so none may remain; gold
            // and items must stay. After one minute all three figures are expected unchanged.
            if (afterMs >= FrizoGoods::kHeartBoxLifeSeconds * 1000) {
                kept.heartBoxes = 0;
            }
            EXPECT_EQ(OnDevice(), kept);
            EXPECT_EQ(OnServer(), kept);
        }
    }
}

}  // namespace
}  // namespace frizo
