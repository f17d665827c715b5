// The bot plays every stage that ships. Whether it wins is a matter of tuning; a stall or a counted failure is a fault.
#include <gmock/gmock.h>

#include "drive/stage_player.h"
#include "game/player/quick_start.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/board_queries.h"

namespace frizo {
namespace {

constexpr int kEpisodes = 5;
constexpr int kStagesInEpisode = 20;
constexpr int kBossStages = 10;

void PlayOnce(const std::function<void(drive::StagePlayer&)>& open) {
    Runtime runtime;
    StartWithoutTitle();
    // An item's lesson is skipped for a player who has none.
    for (const eGoodsType item :
         {eGoodsType_GAME_HAMMER, eGoodsType_GAME_PUNCH, eGoodsType_GAME_IRON, eGoodsType_GAME_SHUFFLE}) {
        Player().GoodsInfo.AddUserGoods(item, 1);
    }
    drive::StagePlayer player(runtime);
    ASSERT_NO_THROW(open(player));
    EXPECT_FALSE(Stage().bIsFallBackStage);
    EXPECT_EQ(Game().bIsTutorial, Board().stageInfo.bIsTutorial);
    EXPECT_NO_THROW(player.PlayToEnd());
    EXPECT_FALSE(Game().bIsTutorial) << "The stage ended in the middle of its tutorial";
    EXPECT_EQ(TakeFailureCount(), 0);
}

using EveryEpisode = testing::TestWithParam<int>;

TEST_P(EveryEpisode, PlaysToTheEndOfEachStage) {
    const int last = GetParam() * kStagesInEpisode;
    for (int stage = last - kStagesInEpisode + 1; stage <= last; ++stage) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        PlayOnce([stage](drive::StagePlayer& player) { player.Open(stage); });
    }
}

INSTANTIATE_TEST_SUITE_P(AllStages, EveryEpisode, testing::Range(1, kEpisodes + 1), testing::PrintToStringParamName());

TEST(AllStages, TheBossMapAndTheCheckMateStagePlayToTheirEnd) {
    for (int stage = 1; stage <= kBossStages; ++stage) {
        SCOPED_TRACE(fmt::format("boss {}", stage));
        PlayOnce([stage](drive::StagePlayer& player) { player.OpenBoss(stage); });
    }
    PlayOnce([](drive::StagePlayer& player) { player.OpenCheckMate(); });
}

}  // namespace
}  // namespace frizo
