/*
 * Tests reward chests from the draw of their goods to the popup that hands them over. The roll
 * tests feed scripted or random draws into the roll functions and compare the goods, which come as
 * gold, a booster and an item in that order. The lobby tests open the real popups, claim, and
 * follow the stars, the gauge, the queue of fly-ins and the stored levels. A roll can fail when
 * its table or rates are incomplete, and then nothing may be spent or shown.
 */
#include "../lobby/outgame_test.h"
#include "engine/motion/skeleton.h"
#include "engine/ui/progress_bar.h"
#include "game/events/contents/chest_reward.h"
#include "game/events/contents/contents_manager.h"
#include "game/events/event_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/tables/reward_table.h"
#include "game/lobby/badges/badge_progress.h"
#include "game/lobby/events/rewards/star_chest_popup.h"
#include "game/lobby/events/rewards/what_is_next_popup.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/server/records/event_records.h"

namespace frizo {
namespace {

using Reward = FrizoUILobbyItemGet::eRewardType;

// Draws that a test lays out in advance: each roll takes the next one.
struct ScriptedDraws {
    std::vector<int> integers;
    std::vector<float> percents;
    std::vector<std::pair<int, int>> asked;  // The bounds of each whole-number draw.

    // The returned functions hold a pointer to this object, so it must outlive them. Once the
    // lists run out, a whole-number draw gives its lower bound and a percent draw gives 100, which
    // passes only a rate of 100.
    ChestDraws Draws() {
        return {.Between =
                    [this](int min, int max) {
                        asked.emplace_back(min, max);
                        const int next = integers.empty() ? min : integers.front();
                        if (!integers.empty()) {
                            integers.erase(integers.begin());
                        }
                        return next;
                    },
                .Percent =
                    [this] {
                        const float next = percents.empty() ? 100 : percents.front();
                        if (!percents.empty()) {
                            percents.erase(percents.begin());
                        }
                        return next;
                    }};
    }
};

// A table of normal rows with these weights, and gold from 10 to 20.
std::unique_ptr<FrizoRewardTable> NormalTable(std::array<int, 3> boosters, std::array<int, 4> items) {
    auto made = std::make_unique<FrizoRewardTable>();
    FrizoRewardTable& table = *made;
    const auto add = [&](eGoodsType type, int weight, Range range = {1, 1}) {
        table.rewards.push_back({.goodsInfo = {type, 0}, .probability = {weight, 0}, .range = range});
    };
    add(eGoodsType_GOLD_FREE, 1, {10, 20});
    add(eGoodsType_BOOSTER_FIREWORK, boosters[0]);
    add(eGoodsType_BOOSTER_BOMB, boosters[1]);
    add(eGoodsType_BOOSTER_MIRRORBALL, boosters[2]);
    add(eGoodsType_GAME_HAMMER, items[0]);
    add(eGoodsType_GAME_PUNCH, items[1]);
    add(eGoodsType_GAME_IRON, items[2]);
    add(eGoodsType_GAME_SHUFFLE, items[3]);
    return made;
}

using ChestRollTest = EngineTest;

eGoodsType BoosterFor(const FrizoRewardTable& table, int draw) {
    // The roll draws the gold amount first, then the booster, then the item. Only the middle
    // number varies, and the booster stands at index 1 of the result.
    ScriptedDraws script{.integers = {10, draw, 1}};
    return RollNormalChest(table, script.Draws())->at(1).eType;
}

TEST_F(ChestRollTest, TheBoosterDrawIsComparedWithTheSumsOfTheWeightsForEquality) {
    const auto table = NormalTable({5, 3, 2}, {1, 1, 1, 1});
    for (int draw = 1; draw <= 10; ++draw) {
        // The weights 5, 3 and 2 have the sums 5, 8 and 10. Only a draw equal to a sum picks its
        // booster and all others fall back to the firework, so 6 gives the firework and not the
        // bomb.
        const eGoodsType expected = draw == 8    ? eGoodsType_BOOSTER_BOMB
                                    : draw == 10 ? eGoodsType_BOOSTER_MIRRORBALL
                                                 : eGoodsType_BOOSTER_FIREWORK;
        EXPECT_EQ(BoosterFor(*table, draw), expected) << draw;
    }
}

TEST_F(ChestRollTest, TheItemDrawNeverReachesTheTotalSoEqualWeightsNeverGiveTheShuffle) {
    const auto table = NormalTable({1, 1, 1}, {1, 1, 1, 1});
    // Gold 15, booster draw 1, item draw 3. The third sum of the item weights is 3, which picks
    // the iron. The shuffle would need a 4.
    ScriptedDraws script{.integers = {15, 1, 3}};
    const ChestGoods goods = *RollNormalChest(*table, script.Draws());
    EXPECT_EQ(goods[0], (FrizoGoodsInfo{eGoodsType_GOLD_FREE, 15}));
    EXPECT_EQ(goods[2], (FrizoGoodsInfo{eGoodsType_GAME_IRON, 1}));
    EXPECT_EQ(script.asked[0], std::pair(10, 20));
    // The booster draw runs up to its total of 3. The item draw also ends at 3 although its
    // weights add up to 4, so its last sum cannot come up.
    EXPECT_EQ(script.asked[1], std::pair(1, 3));
    EXPECT_EQ(script.asked[2], std::pair(1, 3));
}

// The shipped table's weights read as even odds through the roll's equality tests.
TEST_F(ChestRollTest, TheAuthoredTableGivesEachBoosterAndEachItemAsOften) {
    const FrizoRewardTable& table = Table<FrizoRewardTable>();
    std::map<eGoodsType, int> counts;
    constexpr int kRolls = 6000;
    for (int roll = 0; roll < kRolls; ++roll) {
        const ChestGoods goods = *RollNormalChest(table, RandomDraws());
        ++counts[goods[1].eType];
        ++counts[goods[2].eType];
    }
    for (const eGoodsType booster :
         {eGoodsType_BOOSTER_FIREWORK, eGoodsType_BOOSTER_BOMB, eGoodsType_BOOSTER_MIRRORBALL}) {
        // About 2000 of each booster and 1500 of each item are expected, with 300 allowed either
        // way. That is more than eight standard deviations, so random draws do not make the test
        // fail by chance.
        EXPECT_NEAR(counts[booster], kRolls / 3, kRolls / 20) << EnumName(booster);
    }
    for (const eGoodsType item :
         {eGoodsType_GAME_HAMMER, eGoodsType_GAME_PUNCH, eGoodsType_GAME_IRON, eGoodsType_GAME_SHUFFLE}) {
        EXPECT_NEAR(counts[item], kRolls / 4, kRolls / 20) << EnumName(item);
    }
}

TEST_F(ChestRollTest, ATableWithoutARowGivesNoChest) {
    const auto table = NormalTable({1, 1, 1}, {1, 1, 1, 2});
    // One missing row is enough to refuse the whole chest, even though the gold, the boosters and
    // the other items could still be drawn.
    std::erase_if(table->rewards, [](const RewardData& row) { return row.goodsInfo.eType == eGoodsType_GAME_IRON; });
    EXPECT_FALSE(RollNormalChest(*table, RandomDraws()));
    EXPECT_FALSE(RollBossMapChest(*table, RandomDraws()));
}

// All rows share the same two rates, so a case is steered by its percent draws alone. The bounds
// differ from row to row, which shows in the amount whose row was used. The last row has a minimum
// above its maximum, and its amount is expected to stay at the minimum of 2.
std::vector<ChestRewardInfo> EventRates(double rate, double rateQty) {
    return {
        {.rate = rate, .rateQty = rateQty, .items = {eGoodsType_GOLD_FREE}, .minQty = 50, .maxQty = 90},
        {.rate = rate, .rateQty = rateQty, .items = {eGoodsType_BOOSTER_BOMB}, .minQty = 1, .maxQty = 3},
        {.rate = rate,
         .rateQty = rateQty,
         .items = {eGoodsType_BOOSTER_FIREWORK, eGoodsType_HEART_NOW},
         .minQty = 4,
         .maxQty = 5},
        {.rate = rate, .rateQty = rateQty, .items = {eGoodsType_BOOSTER_MIRRORBALL}, .minQty = 7, .maxQty = 9},
        {.rate = rate,
         .rateQty = rateQty,
         .items = {eGoodsType_GAME_HAMMER, eGoodsType_GAME_IRON, eGoodsType_GAME_PUNCH, eGoodsType_GAME_SHUFFLE},
         .minQty = 2,
         .maxQty = 1},
    };
}

TEST_F(ChestRollTest, EventRatesChooseTheFirstGoodsThatPassesAndTheDefaultsBounds) {
    struct Case {
        const char* what;
        double rate, rateQty;
        std::vector<float> percents;
        ChestGoods expected;
    };
    // When no rate passes, the roll falls back to the bomb and the hammer at their lowest amounts.
    // In the last case 10 and 40 go to the gold, 70 and 80 fail the first two boosters at a rate
    // of 50, and 20 passes the third. Then 90 refuses an amount of 1, 30 accepts 2, and the last
    // 10 goes to the item.
    const Case cases[] = {
        {"no rate passes",
         0,
         100,
         {},
         {{eGoodsType_GOLD_FREE, 50}, {eGoodsType_BOOSTER_BOMB, 1}, {eGoodsType_GAME_HAMMER, 2}}},
        {"every amount step fails, and a draw of 100 passes",
         100,
         0,
         {},
         {{eGoodsType_GOLD_FREE, 50}, {eGoodsType_BOOSTER_BOMB, 1}, {eGoodsType_GAME_HAMMER, 2}}},
        // The mirror ball passes third; its amount keeps to the bomb's bounds, and the second step takes 2.
        {"the third booster",
         50,
         50,
         {10, 40, 70, 80, 20, 90, 30, 10},
         {{eGoodsType_GOLD_FREE, 50}, {eGoodsType_BOOSTER_MIRRORBALL, 2}, {eGoodsType_GAME_HAMMER, 2}}},
    };
    for (const Case& c : cases) {
        ScriptedDraws script{.percents = c.percents};
        EXPECT_EQ(RollServerRateChest(EventRates(c.rate, c.rateQty), script.Draws()), c.expected) << c.what;
    }
}

TEST_F(ChestRollTest, EventRatesWithoutARecordForAGoodsGiveNoChest) {
    // Every rate passes here, so only the missing record can be the reason for getting no chest.
    std::vector<ChestRewardInfo> rates = EventRates(100, 100);
    rates[2].items = {eGoodsType_BOOSTER_FIREWORK};  // The heart boxes are no longer covered.
    EXPECT_FALSE(RollServerRateChest(rates, RandomDraws()));
    EXPECT_FALSE(RollServerRateChest({}, RandomDraws()));
}

class ChestTest : public OutGameTest {
  protected:
    // Opens the lobby at level 30 before each test, so that the popups have their owner.
    ChestTest() { OpenLobby(30); }

    // Valid only while the chest popup is the current one. The check reports a wrong popup before
    // the cast is used.
    FrizoUIChestReward& Chest() const {
        EXPECT_TRUE(ui->IsShowing(eOutGamePopUpUIType_ChestReward));
        return *ui->CurPopUpUI.As<FrizoUIChestReward>();
    }

    int Held(eGoodsType type) const { return Player().GoodsInfo.Count(type); }
    static bool Queued(Reward type) { return FrizoUILobbyItemGet::ContainQueue(type); }
};

TEST_F(ChestTest, TheStarChestPaysAtOnceAndQueuesTheFlyInsOfTheGoldAndTheItem) {
    // The queue is static and may hold entries from the opening of the lobby, which would upset
    // the count below.
    FrizoUILobbyItemGet::Clear();
    Player().GoodsInfo.AddUserGoods(eGoodsType_STAR, 22);
    const int64_t gold = Player().GoodsInfo.GetGold();
    const auto popup = ui->OpenPopUpUI(eOutGamePopUpUIType_StarCollect).As<FrizoStarChestPopUpDialog>();
    runtime.StepFor(0.5f);
    popup->OnClaim();
    // A chest costs 20 stars, so 22 leave 2. The stars are taken and the goods paid on the claim
    // in the popup, before the chest itself is opened.
    EXPECT_EQ(Held(eGoodsType_STAR), 2);
    EXPECT_GT(Player().GoodsInfo.GetGold(), gold);
    // Which booster comes is random, so the three counts are added up: exactly one must have
    // arrived.
    int boosters = 0;
    for (const eGoodsType booster :
         {eGoodsType_BOOSTER_FIREWORK, eGoodsType_BOOSTER_BOMB, eGoodsType_BOOSTER_MIRRORBALL}) {
        boosters += Held(booster);
    }
    EXPECT_EQ(boosters, 1);
    EXPECT_TRUE(Queued(Reward::Gold));
    EXPECT_EQ(std::ssize(FrizoUILobbyItemGet::GetRewardQueue()), 2) << "gold and the item, not the booster";
    EXPECT_GT(Player().starChestRewardDt, 0);

    // The back key leaves the chest where it is.
    runtime.StepFor(1.5f);
    PressBack();
    FrizoUIChestReward& chest = Chest();
    chest.OnNext();
    chest.OnNext();  // A second tap opens it at once.
    runtime.Step();
    EXPECT_EQ(chest.GetNode().GetComponentInChildren<Skeleton>()->Current()->name, "chest_open");
    chest.Claim();
    EXPECT_FALSE(ui->CurPopUpUI);
    // Collecting the chest only closes it. Had it charged again, the stars would no longer be 2.
    EXPECT_EQ(Held(eGoodsType_STAR), 2);
}

// The popup's chest does to the lobby's gauge what the button's own does: it empties it as the chest opens, and the
// gauge counts the stars that are left once the goods are collected.
TEST_F(ChestTest, TheStarCollectPopupsChestEmptiesTheLobbysGauge) {
    Player().GoodsInfo.AddUserGoods(eGoodsType_STAR, 22);
    FrizoLobby& lobby = *FrizoLobby::Instance();
    // The stars were added directly to the player, so the gauge has to be refreshed before it can
    // show that the chest is ready.
    lobby.StarGauge()->UpdateProgress();
    ASSERT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), Localized(OutGame, "Lobby_Contents_Open"));

    ui->OpenPopUpUI(eOutGamePopUpUIType_StarCollect).As<FrizoStarChestPopUpDialog>()->OnClaim();
    // Read straight after the claim, without a frame in between: the gauge must not wait for the
    // chest to be opened.
    EXPECT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), "2/20");
    runtime.StepFor(1.5f);
    FrizoUIChestReward& chest = Chest();
    chest.OnNext();
    chest.OnNext();
    runtime.Step();
    chest.Claim();
    runtime.StepFor(1);
    EXPECT_EQ(TextOf(lobby, "StarCollect/Gauge/Value"), "2/20");
    EXPECT_FLOAT_EQ(lobby.StarGauge()->GetNode().GetComponent<ProgressBar>()->Value(), 0.1f);
}

TEST_F(ChestTest, TooFewStarsOrAnIncompleteTableSpendNothing) {
    Player().GoodsInfo.AddUserGoods(eGoodsType_STAR, 19);
    const auto popup = ui->OpenPopUpUI(eOutGamePopUpUIType_StarCollect).As<FrizoStarChestPopUpDialog>();
    EXPECT_EQ(TextOf(*popup, "Claim/Label"), Localized(Contents, "StarCollect_Continue"));
    // With 19 stars the button only continues: the popup closes, no chest takes its place, and the
    // star chest tutorial is marked to be shown.
    popup->OnClaim();
    EXPECT_FALSE(ui->CurPopUpUI);
    EXPECT_TRUE(Player().IsShowTutorial(eOutGameTutorialType_STARCHEST));

    // One more star makes exactly 20, the price of a chest. From here on only the table, now
    // without its item rows, can stop the claim.
    Player().GoodsInfo.AddUserGoods(eGoodsType_STAR, 1);
    std::erase_if(Table<FrizoRewardTable>().rewards,
                  [](const RewardData& row) { return IsGameItem(row.goodsInfo.eType); });
    ui->OpenPopUpUI(eOutGamePopUpUIType_StarCollect).As<FrizoStarChestPopUpDialog>()->OnClaim();
    // The stars are untouched, so the goods have to be rolled successfully before anything is
    // taken. Charging first would cost the player 20 stars for no chest.
    EXPECT_EQ(Held(eGoodsType_STAR), 20);
    EXPECT_FALSE(ui->CurPopUpUI);
}

TEST_F(ChestTest, TheWhatIsNextChestMovesTheNextLevelOnAndIsDueAgainForAPlayerFarAhead) {
    Player().StageInfo.UpdateStageInfo(35);
    const auto open = [this] { return ui->OpenPopUpUI(eOutGamePopUpUIType_WhatIsNext).As<FrizoUIWhatIsNext>(); };
    // Each claim moves the next level on by 10 and remembers the one just paid. At level 35 the
    // chests for 10, 20 and 30 are all due, one after another.
    open()->GetReward();
    EXPECT_EQ(Player().whatIsNextInfo.nextOpenLevel, 20);
    EXPECT_EQ(Player().whatIsNextInfo.recentlyRewardedLevel, 10);
    Chest().OnNext();
    runtime.StepFor(3);
    Chest().Claim();

    open()->GetReward();
    EXPECT_EQ(Player().whatIsNextInfo.nextOpenLevel, 30);
    // The chest can be claimed without tapping it open first, as this claim and the next one do.
    Chest().Claim();
    open()->GetReward();
    Chest().Claim();
    const auto info = open();
    EXPECT_FALSE(info->GetNode().Find("Reward")->IsActive());
    // The next chest is due at 40, above the player's level of 35. Asking for it anyway must
    // change nothing and leave the popup open.
    info->GetReward();
    EXPECT_EQ(Player().whatIsNextInfo.nextOpenLevel, 40);
    EXPECT_TRUE(ui->IsShowing(eOutGamePopUpUIType_WhatIsNext));
}

TEST_F(ChestTest, EventChestsNeedTheirMasterAndOtherFeaturesHaveNone) {
    const Handle<FrizoContentsManager> contents = FrizoContentsManager::Instance();
    int granted = 0;
    const auto count = [&](const ChestGoods&) { ++granted; };
    // No event data is loaded yet, so neither callback may run and no chest may appear, whichever
    // type is asked for.
    for (const ContentType type : {ContentType::ZubkinsParty, ContentType::ZublinaGift, ContentType::DailyMission}) {
        contents->GetReward(type, count, count);
    }
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(ui->CurPopUpUI);

    FrizoEventManager::Instance()->cachedData.emplace().mstTreasureHunt.emplace().rewardInfo = EventRates(100, 100);
    // The first callback may be left empty. The second is held back until the player claims the
    // chest, so the count is still 0 here and becomes 1 after Claim.
    contents->GetReward(ContentType::ZublinaGift, {}, count);
    EXPECT_EQ(granted, 0) << "the gift pays when it is claimed";
    Chest().OnNext();
    EXPECT_EQ(Chest().GetNode().GetComponentInChildren<Skeleton>()->Skin(), "gift1");
    Chest().Claim();
    EXPECT_EQ(granted, 1);
}

}  // namespace
}  // namespace frizo
