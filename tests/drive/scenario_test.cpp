#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the script as a scenario, within that many seconds of processor time for each of its lives, and gives what the
// driver said of it.
std::string FaultOf(const std::string& script, int seconds) {
    const TemporaryFolder folder;
    const fs::path driver = Runtime::ContentBesideProgram().parent_path() / "frizo-drive";
    WriteFileAtomically(folder.Path() / "some.drive", script);
    const std::string command = fmt::format("cd '{}' && ulimit -S -t {} && '{}' --scenario some.drive 2>log",
                                            folder.Path().string(), seconds, driver.string());
    EXPECT_NE(std::system(command.c_str()), 0);
    return ReadFile(folder.Path() / "log").value();
}

// A fault names its line and command and says what it was: the answer there, or the signal that ended the app while
// that line ran.
TEST(Scenario, SaysWhereAndWhatItsFaultWas) {
    EXPECT_THAT(FaultOf("boot\n# the app anew\nstart\nboot\nexpect state scene == Nowhere\n", 60),
                HasSubstr("some.drive:5: expect state scene == Nowhere: /scene is \"FrizoSplash\""));
    EXPECT_THAT(FaultOf("boot\nmonkey 1 1000000\n", 2),
                HasSubstr("some.drive:2: monkey 1 1000000: the app died of signal 24 (CPU time limit exceeded)"));
}

}  // namespace
}  // namespace engine
