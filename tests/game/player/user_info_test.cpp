#include "engine/storage/files.h"
#include "game/foundation/save/io_util.h"
#include "game/foundation/util.h"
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

// Garbage, a cut line and a record of the wrong shape are each dropped, said once, and not written back.
TEST_F(UserInfoTest, DamagedLinesOfAFileAreDroppedAndNamed) {
    const std::string wrongShape = Util::Encrypt(R"({"stage":"x"})", VALUE::SECRET_KEY);
    Player().ShowTutorial(eOutGameTutorialType_BOOST);
    Player().lUserStageClearInfo = {{4, 2}};
    Player().SaveLocalStageClearInfo();
    for (const char* name : {"coq915j.dat", "a8di3c.dat"}) {
        const std::filesystem::path file = FrizoIOUtil::pathForDocumentsFile(name);
        const std::string line = ReadFile(file).value();
        WriteFileAtomically(file, line + "\xff not a record\n" + line.substr(0, 12) + "\n" + wrongShape + "\n" + line);
    }

    testing::internal::CaptureStderr();
    Player().LoadLocalOutTutorialInfo();
    Player().LoadLocalStageClearInfo();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Player().lUserOutTutorialInfo.size(), 2);
    EXPECT_TRUE(Player().IsShowTutorial(eOutGameTutorialType_BOOST));
    ASSERT_EQ(Player().lUserStageClearInfo.size(), 2);
    EXPECT_EQ(Player().lUserStageClearInfo[1].nStageID, 4);
    EXPECT_NE(log.find("coq915j.dat was damaged: 3 of its lines are dropped"), std::string::npos) << log;
    EXPECT_NE(log.find("a8di3c.dat was damaged: 3 of its lines are dropped"), std::string::npos) << log;

    Player().SaveLocalStageClearInfo();
    testing::internal::CaptureStderr();
    Player().LoadLocalStageClearInfo();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos);
    EXPECT_EQ(Player().lUserStageClearInfo.size(), 2);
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
