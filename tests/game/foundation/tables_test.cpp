/*
 * Checks the game's data tables, reached through the fixture's Table<T>(), against the rules their
 * lookups and rows must keep: stage arithmetic, references between tables, fallbacks and unique
 * rows. The checks on episodes, league, products and chests only read, while the filter and
 * recommendation tests take a mutable reference and put in their own words or rows before calling
 * the lookup. Loops stream the stage, name or id, so a failure tells which row broke the rule.
 */
#include "engine/draw/atlas.h"
#include "game/foundation/tables/atlas_table.h"
#include "game/foundation/tables/champions_league_table.h"
#include "game/foundation/tables/episode_table.h"
#include "game/foundation/tables/filter_table.h"
#include "game/foundation/tables/item_recommend_table.h"
#include "game/foundation/tables/purchase_table.h"
#include "game/foundation/tables/reward_table.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

using Tables = EngineTest;

TEST_F(Tables, EveryStageFindsAnEpisode) {
    const FrizoEpisodeTable& table = Table<FrizoEpisodeTable>();
    const int last = table.GetLastStage();
    for (int stage = 1; stage <= last; ++stage) {
        // Twenty stages make an episode, rounded up: stage 20 gives 39 / 20 = 1 and stage 21 gives
        // 40 / 20 = 2.
        EXPECT_EQ(table.GetEpisodeWithStage(stage)->num, (stage + 19) / 20) << stage;
    }
    // Stages outside the table clamp to its ends instead of yielding null: 0 finds episode 1, and
    // one past the last finds the very row of the last.
    EXPECT_EQ(table.GetEpisodeWithStage(0)->num, 1);
    EXPECT_EQ(table.GetEpisodeWithStage(last + 1), table.GetEpisodeWithStage(last));
    // Episode 2 begins at stage 21 and is open there; episode 3 begins at 41 and stays locked.
    EXPECT_FALSE(table.GetEpisode(2)->IsLockedAt(21));
    EXPECT_TRUE(table.GetEpisode(3)->IsLockedAt(21));
}

TEST_F(Tables, EpisodesNamePicturesThatExist) {
    for (const Episode& episode : Table<FrizoEpisodeTable>().episodeData.listEpisode) {
        EXPECT_TRUE(Table<FrizoAtlasTable>().GetAtlas(episode.bgAtlasName));
        EXPECT_TRUE(Table<FrizoAtlasTable>().GetAtlas(episode.stageBgAtlasName));
        EXPECT_TRUE(SpriteFrame::Find(episode.bgSpriteName)) << episode.bgSpriteName;
        EXPECT_TRUE(SpriteFrame::Find(episode.stageBgSpriteName)) << episode.stageBgSpriteName;
    }
}

TEST_F(Tables, TheLeagueFollowsTheLastEpisodeAndDrawsFromItsStages) {
    const ChampionsLeagueTableData& league = Table<ChampionsLeagueTable>().championsLeagueTableData;
    EXPECT_EQ(league.lastStageID, Table<FrizoEpisodeTable>().GetLastStage());
    // Each() passes on an empty pool, so emptiness has to be ruled out separately.
    EXPECT_THAT(league.pool, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(league.pool, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(league.lastStageID))));
}

TEST_F(Tables, TheWordFilterIgnoresCaseInAnyScript) {
    FrizoFilterTable& table = Table<FrizoFilterTable>();
    for (const std::string& word : table.filters) {
        EXPECT_EQ(word, ToLower(word));
    }
    // Added in lower case, as the loop demands of every word, and then matched in capitals inside
    // a longer text.
    table.filters.emplace_back("жаба");
    EXPECT_FALSE(table.IsSafeString("xxЖАБАxx"));
    EXPECT_TRUE(table.IsSafeString("Classy Zubkins"));
}

TEST_F(Tables, RecommendationsFallBackToNone) {
    FrizoOutGameItemRecommendTable& table = Table<FrizoOutGameItemRecommendTable>();
    // Level 2 has two rows and the first one decides: its "0" gives -1 although the second row
    // names 1001. Level 3 has no row and gets -1 and false.
    table.lOutGameItemRecommand = {{1, "1002", "0"}, {2, "0", "1"}, {2, "1001", "0"}};
    EXPECT_EQ(table.GetRecomandItem(1), 1002);
    EXPECT_EQ(table.GetRecomandItem(2), -1);
    EXPECT_EQ(table.GetRecomandItem(3), -1);
    EXPECT_FALSE(table.GetHardLevelOn(1));
    EXPECT_TRUE(table.GetHardLevelOn(2));
    EXPECT_FALSE(table.GetHardLevelOn(3));
}

TEST_F(Tables, ThePassIsTheLastProductAndTheOnlyOneNamedSo) {
    const FrizoPurchaseTable& table = Table<FrizoPurchaseTable>();
    ASSERT_FALSE(table.products.empty());
    for (const IAPProduct& product : table.products) {
        // Compares two truths, so it fails both for a pass that isn't last and for a last product
        // that isn't a pass.
        EXPECT_EQ(Contains(product.globalID, "Pass"), &product == &table.products.back()) << product.globalID;
        // Compares addresses: a repeated id would find one row for both and fail at the other.
        EXPECT_EQ(table.GetProductById(product.globalID), &product);
        EXPECT_GT(product.price, 0);
    }
}

TEST_F(Tables, BothKindsOfChestHaveARowForAllThatTheirRollsRead) {
    for (const RewardType kind : {RewardType::Normal, RewardType::Advanced}) {
        for (const eGoodsType goods : EnumValues<eGoodsType>()) {
            const bool isRead = IsBooster(goods) || IsGameItem(goods) || goods == eGoodsType_GOLD_FREE ||
                                (goods == eGoodsType_HEART_KEEP && kind == RewardType::Advanced);
            const auto count = std::ranges::count_if(Table<FrizoRewardTable>().rewards, [&](const RewardData& row) {
                return row.rewardType == kind && row.goodsInfo.eType == goods && row.range.First > 0;
            });
            // Exactly one row for goods that are read, and none for the rest; HEART_KEEP therefore
            // has a row among the advanced chests only.
            EXPECT_EQ(count, isRead ? 1 : 0) << EnumName(goods);
        }
    }
}

}  // namespace
}  // namespace frizo
