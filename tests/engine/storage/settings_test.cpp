/*
 * Plays settings into a real temporary folder through one Runtime, ends that run in different
 * ways, then starts another Runtime on the same folder to see what was kept. Settings is reached
 * through static calls, so each test keeps a Runtime alive around them, and one run is over before
 * the next opens the file. Abrupt ends need a separate process, which Fork supplies. Other tests
 * write bad bytes or an impossible path before the start.
 */
#include "engine/storage/settings.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

class SettingsTest : public testing::Test {
  protected:
    Runtime::Options OnDisk() const { return {.dataDir = folder.Path()}; }
    // With no suffix this is the settings file itself; with ".damaged-1" it is the first copy set
    // aside next to it.
    std::filesystem::path File(std::string_view suffix = {}) const {
        return folder.Path() / std::string(Settings::kFileName).append(suffix);
    }

    // Runs that in a process of its own, which never gets to clean up.
    pid_t Fork(const std::function<void(Runtime&)>& play) const {
        // The child inherits the folder's path, so both processes work on the same file. Leaving
        // by _exit skips the destructors of the child's Runtime and of its copy of the folder, so
        // nothing is committed on the way out and the directory stays for the parent.
        const pid_t child = fork();
        if (child == 0) {
            Runtime runtime(OnDisk());
            play(runtime);
            _exit(0);
        }
        return child;
    }

    TemporaryFolder folder;
};

TEST_F(SettingsTest, ChangesAndDeletionsOutliveTheRun) {
    {
        Runtime runtime(OnDisk());
        Settings::SetString("wiped", "x");
        // Saves "wiped" first, so that DeleteAll has a stored value to remove and not just a
        // pending one.
        runtime.Step();
        Settings::DeleteAll();
        // The length 3 keeps the zero byte; without it the string would end after "a". The quotes
        // in key and value must come through unchanged as well.
        Settings::SetString("it's", std::string("a\0'", 3));
        Settings::SetString("empty", "");
        Settings::SetInt("deleted", 1);
        runtime.Step();
        // No Step follows, so it falls to the end of the Runtime to commit this deletion.
        Settings::Delete("deleted");
    }
    Runtime runtime(OnDisk());
    EXPECT_EQ(Settings::GetString("it's"), std::string("a\0'", 3));
    // A stored empty string counts as a value, so the fallback is not used.
    EXPECT_EQ(Settings::GetString("empty", "fallback"), "");
    EXPECT_EQ(Settings::GetInt("deleted", -1), -1);
    EXPECT_FALSE(Settings::Has("wiped"));
}

TEST_F(SettingsTest, APauseCommitsButHalfAFrameDoesNot) {
    const pid_t child = Fork([](Runtime& runtime) {
        Settings::SetInt("paused", 1);
        runtime.Notify(AppEvent::Paused);
        Settings::SetInt("unfinished", 1);
    });
    // The child must be gone before this process opens the same file.
    waitpid(child, nullptr, 0);

    Runtime runtime(OnDisk());
    EXPECT_TRUE(Settings::Has("paused"));
    EXPECT_FALSE(Settings::Has("unfinished"));
}

TEST_F(SettingsTest, AKilledProcessLeavesAWholeFrame) {
    constexpr int kValues = 30;
    constexpr int kKills = 20;
    int lastFrame = 0;
    for (int round = 0; round < kKills; ++round) {
        int firstFrameDone[2];
        ASSERT_EQ(pipe(firstFrameDone), 0);
        const pid_t child = Fork([&](Runtime& runtime) {
            // The write end is closed once, after the first Step, and told keeps later rounds from
            // closing it again.
            for (bool told = false;; told = told || close(firstFrameDone[1]) == 0) {
                const int frame = Settings::GetInt("0") + 1;
                // All thirty keys get the same number in a frame, so a commit that was only partly
                // kept would show as unequal values.
                for (int i = 0; i < kValues; ++i) {
                    Settings::SetInt(std::to_string(i), frame);
                }
                runtime.Step();
            }
        });
        // The read below returns 0 only when no write end is left open, so the parent has to give
        // up its own copy first.
        close(firstFrameDone[1]);
        char unused = 0;
        EXPECT_EQ(read(firstFrameDone[0], &unused, 1), 0);
        close(firstFrameDone[0]);
        // Waits from 0 to 7030 microseconds, so that the kills land at different moments of a
        // frame.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Runtime runtime(OnDisk());
        // The child finished at least one frame before it was killed, and it counts on from the
        // stored number, so the number must have grown.
        ASSERT_GT(Settings::GetInt("0"), lastFrame);
        lastFrame = Settings::GetInt("0");
        for (int i = 0; i < kValues; ++i) {
            ASSERT_EQ(Settings::GetInt(std::to_string(i)), lastFrame);
        }
    }
}

TEST_F(SettingsTest, DamagedFilesAreSetAsideAndANewOneWorks) {
    const std::string garbage(5000, 'x');
    WriteFileAtomically(File(), garbage);
    {
        Runtime runtime(OnDisk());
        Settings::SetInt("gold", 5);
    }
    const std::string whole = ReadFile(File()).value();
    // The first half stays as it was written, so the file begins well and the damage lies further
    // in.
    const std::string broken = whole.substr(0, whole.size() / 2) + std::string(whole.size() / 2, 'x');
    WriteFileAtomically(File(), broken);

    Runtime runtime(OnDisk());
    EXPECT_FALSE(Settings::Has("gold"));
    EXPECT_EQ(ReadFile(File(".damaged-1")), garbage);
    // The second damaged file gets the next number and leaves the first copy as it was.
    EXPECT_EQ(ReadFile(File(".damaged-2")), broken);
}

TEST_F(SettingsTest, AnUnwritableFolderIsNamedInTheError) {
    WriteFileAtomically(folder.Path() / "file", "");
    // The parent of "data" is a plain file, so the folder cannot be created, whatever the user's
    // rights.
    Runtime runtime({.dataDir = folder.Path() / "file" / "data"});
    EXPECT_THAT([] { Use<Settings>(); }, testing::ThrowsMessage<StorageError>(testing::HasSubstr("file/data")));
}

}  // namespace
}  // namespace engine
