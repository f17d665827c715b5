/*
 * Opens the boss map from a saved record and checks which stages it shows as closed, open or
 * cleared. OpenMap writes the record before opening the screen, and the difference between the
 * last stage and the last started one decides whether a win is played out.
 */
#include "game/lobby/boss/boss_map_stage.h"
#include "game/lobby/boss/evil_spider.h"
#include "outgame_test.h"

namespace frizo {
namespace {

class BossMapTest : public OutGameTest {
  protected:
    FrizoOutGameEvilSpider& OpenMap(int lastStage, int lastStart) {
        FrizoUserBossStageInfo& record = Player().BossStageInfo;
        record.nLastStageID = lastStage;
        record.nLastStartStageID = lastStart;
        Player().ShowTutorial(eOutGameTutorialType_EVILSPIDER_MAP);
        ui->OpenMainUI(eOutGameMainUIType_EvilSpider);
        runtime.StepFor(1.5f);
        return *FrizoOutGameEvilSpider::Instance();
    }

    // In stage order, with 0 for a closed stage, 1 for the open one and 2 for a cleared one.
    static std::vector<int> StageTypes(const FrizoOutGameEvilSpider& map) {
        std::vector<int> types;
        for (int i = 1; i <= FrizoOutGameEvilSpider::kStages; ++i) {
            types.push_back(
                map.GetNode().Find(Format("Stage{0}", i))->GetComponent<FrizoOutGameBossMapStage>()->StageType());
        }
        return types;
    }
};

TEST_F(BossMapTest, AFirstVisitOpensStageOneOnly) {
    const FrizoOutGameEvilSpider& map = OpenMap(1, -1);
    EXPECT_EQ(StageTypes(map), (std::vector{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Player().BossStageInfo.nLastStartStageID, 1);
}

TEST_F(BossMapTest, ReturningFromANewWinClearsThatStageAndOpensTheNext) {
    FrizoOutGameEvilSpider& map = OpenMap(5, 4);
    // Stage 5 is open but 4 was started last, so the win is still playing after OpenMap's 1.5 s;
    // the stages are read once it ends.
    EXPECT_TRUE(map.bIsProcessing);
    runtime.StepUntil([&] { return !map.bIsProcessing; }, 5);
    EXPECT_EQ(StageTypes(map), (std::vector{2, 2, 2, 2, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Player().BossStageInfo.nLastStartStageID, 5);
}

TEST_F(BossMapTest, TheBossStaysBeatenWhenOnlyTheStagesWereSaved) {
    Player().BossStageInfo.bIsAllClear = false;  // As after a restart: the flag is never saved.
    // With ten stages, 11 means that all are cleared; equal numbers leave no win to play out.
    const FrizoOutGameEvilSpider& map = OpenMap(11, 11);
    EXPECT_TRUE(map.bIsAllClear);
    EXPECT_TRUE(map.GetNode().Find("BossSpot/Broken")->IsActiveInTree());
    EXPECT_FALSE(map.bIsProcessing);
}

}  // namespace
}  // namespace frizo
