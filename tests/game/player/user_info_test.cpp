#include "engine/storage/files.h"
#include "game/foundation/save/io_util.h"
#include "support/game_test.h"

namespace frizo {
namespace {

using UserInfoTest = GameTest;

TEST(StageProgressTest, EpisodesChangeLengthAndBeginAgain) {
    const std::pair<int, int> cases[] = {{1, 1},    {20, 1},   {21, 2},   {200, 10},  {201, 11}, {240, 11}, {320, 13},
                                         {321, 14}, {350, 14}, {351, 15}, {2200, 51}, {2201, 1}, {2251, 2}};
    for (const auto& [stage, episode] : cases) {
        EXPECT_EQ(FrizoUserStageInfo::GetEpisodeIndex(stage), episode) << stage;
    }
}

TEST_F(UserInfoTest, ABadLineOfAFileIsSkipped) {
    Player().ShowTutorial(eOutGameTutorialType_BOOST);
    const std::filesystem::path file = FrizoIOUtil::pathForDocumentsFile("coq915j.dat");
    const std::string line = ReadFile(file).value();
    WriteFileAtomically(file, line + "\xff not a record\n" + line.substr(0, 12) + "\n" + line);

    Player().LoadLocalOutTutorialInfo();
    EXPECT_EQ(Player().lUserOutTutorialInfo.size(), 2);
    EXPECT_TRUE(Player().IsShowTutorial(eOutGameTutorialType_BOOST));
}

TEST_F(UserInfoTest, AResetForgetsTheAccount) {
    FrizoUserInfoManager& manager = *FrizoUserInfoManager::Instance();
    Player().StageInfo.UpdateStageInfo(30);
    Player().userCheckMates.emplace_back();
    Player().lUserStageClearInfo.push_back({29, 3});
    Player().ShowTutorial(eOutGameTutorialType_BOOST);
    manager.SyncLevel(29, 1000, 3);

    manager.ResetUserData();
    EXPECT_EQ(Player().StageInfo.nLastStageID, 1);
    EXPECT_EQ(Player().GoodsInfo.GetGold(), 0);
    EXPECT_FALSE(Player().IsIntroShown());
    EXPECT_TRUE(Player().lUserOutTutorialInfo.empty());
    EXPECT_TRUE(Player().StageInfo.userlevels.empty());
    EXPECT_TRUE(Player().userCheckMates.empty());
    EXPECT_EQ(Player().lUserStageClearInfo.size(), 1);
}

}  // namespace
}  // namespace frizo
