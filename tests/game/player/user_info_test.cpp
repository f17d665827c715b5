/*
 * Checks how the player's lessons and stage results survive damaged files, how stages are grouped
 * into episodes, and what a reset forgets. The file tests write good and bad encrypted lines, load
 * them through Player() and read both the resulting lists and the messages on stderr. In these
 * files a bad line costs only itself, and the next save writes the list without it.
 */
#include "engine/storage/files.h"
#include "game/foundation/save/io_util.h"
#include "game/foundation/util.h"
#include "support/game_test.h"

namespace frizo {
namespace {

using UserInfoTest = GameTest;

// The pairs sit on the edges where the length changes. They fit 20 stages an episode up to 200, 40
// up to 320, a single one of 30 up to 350, and 50 from there: (2200 - 350) / 50 = 37 episodes,
// numbered 15 to 51. Stage 2201 begins again at 1.
TEST(StageProgressTest, EpisodesChangeLengthAndBeginAgain) {
    const std::pair<int, int> cases[] = {{1, 1},    {20, 1},   {21, 2},   {200, 10},  {201, 11}, {240, 11}, {320, 13},
                                         {321, 14}, {350, 14}, {351, 15}, {2200, 51}, {2201, 1}, {2251, 2}};
    for (const auto& [stage, episode] : cases) {
        EXPECT_EQ(FrizoUserStageInfo::GetEpisodeIndex(stage), episode) << stage;
    }
}

// Garbage, a cut line and a record of the wrong shape are each dropped, said once, and not written back.
TEST_F(UserInfoTest, DamagedLinesOfAFileAreDroppedAndNamed) {
    // Encrypted with the right key and valid as JSON, so it gets past those steps and can only be
    // refused for the type of its value.
    const std::string wrongShape = Util::Encrypt(R"({"stage":"x"})", VALUE::SECRET_KEY);
    Player().ShowTutorial(eOutGameTutorialType_BOOST);
    Player().lUserStageClearInfo = {{4, 2}};
    Player().SaveLocalStageClearInfo();
    for (const char* name : {"coq915j.dat", "a8di3c.dat"}) {
        const std::filesystem::path file = FrizoIOUtil::pathForDocumentsFile(name);
        const std::string line = ReadFile(file).value();
        // The good line brings its own newline, so each file now has five lines: good, garbage,
        // cut, wrong shape, good. The good one at the end shows that loading goes on after the
        // damage.
        WriteFileAtomically(file, line + "\xff not a record\n" + line.substr(0, 12) + "\n" + wrongShape + "\n" + line);
    }

    testing::internal::CaptureStderr();
    Player().LoadLocalOutTutorialInfo();
    Player().LoadLocalStageClearInfo();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Player().lUserOutTutorialInfo.size(), 1) << "the lesson's two lines count once";
    EXPECT_TRUE(Player().IsShowTutorial(eOutGameTutorialType_BOOST));
    // Unlike lessons, equal stage results are not merged, so the repeated line counts twice.
    ASSERT_EQ(Player().lUserStageClearInfo.size(), 2);
    EXPECT_EQ(Player().lUserStageClearInfo[1].nStageID, 4);
    EXPECT_NE(log.find("coq915j.dat was damaged: 3 of its lines are dropped"), std::string::npos) << log;
    EXPECT_NE(log.find("a8di3c.dat was damaged: 3 of its lines are dropped"), std::string::npos) << log;

    // Saving writes only what was loaded, so the following load finds nothing to complain about.
    Player().SaveLocalStageClearInfo();
    testing::internal::CaptureStderr();
    Player().LoadLocalStageClearInfo();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos);
    EXPECT_EQ(Player().lUserStageClearInfo.size(), 2);
}

// A line that holds a value out of range or names a key twice is damage as well; a key the game does not know is
// passed over, and two lines of one lesson are one lesson.
TEST_F(UserInfoTest, ValuesOutOfRangeAndKeysNamedTwiceAreDamageAndALessonCountsOnce) {
    // Encrypts each record properly, so a line can be dropped only for what it says and not for
    // how it is stored.
    const auto write = [](const char* name, std::initializer_list<const char*> records) {
        std::string text;
        for (const char* record : records) {
            text += Util::Encrypt(record, VALUE::SECRET_KEY) + "\n";
        }
        WriteFileAtomically(FrizoIOUtil::pathForDocumentsFile(name), text);
    };
    // Types -7, 0 and 33 are out of range and one line names its key twice, which makes four
    // dropped. Left are 4, 4 again with an unknown key, and 8, and these make two lessons in the
    // order of their lines.
    write("coq915j.dat", {R"({"eType":4})", R"({"eType":-7})", R"({"eType":0})", R"({"eType":33})",
                          R"({"eType":8,"eType":9})", R"({"eType":4,"seenAt":12})", R"({"eType":8,"note":"x"})"});
    // Stage numbers -1 and 0 are refused, as are 4 and -1 stars, and so is the line that names its
    // stage twice: five in all. Zero stars is a valid result, so stages 6 and 9 remain.
    write("a8di3c.dat",
          {R"({"nStageID":-1,"nClearStar":99})", R"({"nStageID":0,"nClearStar":1})", R"({"nStageID":5,"nClearStar":4})",
           R"({"nStageID":5,"nClearStar":-1})", R"({"nStageID":6,"nClearStar":2,"nStageID":7})",
           R"({"nStageID":6,"nClearStar":0,"x":[]})", R"({"nStageID":9,"nClearStar":3})"});

    testing::internal::CaptureStderr();
    Player().LoadLocalOutTutorialInfo();
    Player().LoadLocalStageClearInfo();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(
        Player().lUserOutTutorialInfo,
        testing::ElementsAre(testing::Field(&FrizoUserOutTutorialInfo::eType, eOutGameTutorialType_BOOST),
                             testing::Field(&FrizoUserOutTutorialInfo::eType, eOutGameTutorialType_WHATISNEXT)));
    ASSERT_EQ(Player().lUserStageClearInfo.size(), 2);
    EXPECT_EQ(Player().lUserStageClearInfo[0].nStageID, 6);
    EXPECT_EQ(Player().lUserStageClearInfo[1].nClearStar, 3);
    EXPECT_NE(log.find("coq915j.dat was damaged: 4 of its lines are dropped"), std::string::npos) << log;
    EXPECT_NE(log.find("a8di3c.dat was damaged: 5 of its lines are dropped"), std::string::npos) << log;

    // Showing a lesson that is already known must not add a second entry, neither in the list nor
    // in the file.
    Player().ShowTutorial(eOutGameTutorialType_BOOST);
    Player().SaveLocalOutTutorialInfo();
    Player().LoadLocalOutTutorialInfo();
    EXPECT_EQ(Player().lUserOutTutorialInfo.size(), 2);
}

// A folder in a save file's place is moved out of the way at the first start, said once, and the file begun anew.
TEST_F(UserInfoTest, AFolderWhereASaveFileBelongsIsMovedAsideOnce) {
    const std::filesystem::path file = FrizoIOUtil::pathForDocumentsFile("a8di3c.dat");
    // The inner folder proves later that the contents were moved along and not deleted.
    std::filesystem::create_directories(file / "inside");
    testing::internal::CaptureStderr();
    Player().LoadLocalStageClearInfo();
    Player().lUserStageClearInfo = {{3, 2}};
    Player().SaveLocalStageClearInfo();
    Player().LoadLocalStageClearInfo();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(Player().lUserStageClearInfo.size(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_TRUE(std::filesystem::is_directory(file.string() + ".damaged-1/inside"));
    const std::string said = "a8di3c.dat was a folder. It is kept as " + file.string() + ".damaged-1";
    EXPECT_NE(log.find(said), std::string::npos) << log;
    // The search begins behind the whole message, because the message itself ends with a path that
    // contains the file's name. The second load finds a regular file and must stay silent.
    EXPECT_EQ(log.find("a8di3c.dat", log.find(said) + said.size()), std::string::npos) << log;
}

// Fills several parts of the player first, so that an empty list afterwards is the work of the
// reset. The stage returns to 1 and not to 0, and the gold to 0.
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
    // The stage results are the exception: a reset leaves them in place, so code that needs them
    // gone has to clear them itself.
    EXPECT_EQ(Player().lUserStageClearInfo.size(), 1);
}

}  // namespace
}  // namespace frizo
