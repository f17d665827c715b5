/*
 * Starts the game as a separate process with arguments or files that it must refuse or recover
 * from, and checks what it prints. Each test prepares the temporary folder, then calls Run,
 * directly or through ExpectOneLine. Run also requires the failure exit code, so even the test of
 * a recovery has to end in an error.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the real game, without a display so that it cannot get as far as its main loop.
class StartFailures : public testing::Test {
  protected:
    // What it wrote before it gave up.
    std::string Run(const std::string& arguments) const {
        const fs::path output = folder.Path() / "output";
        // XDG_DATA_HOME points into the temporary folder, which keeps the tests away from the
        // user's own saved game. Standard error joins the same file, so a message counts whichever
        // stream it takes.
        const std::string command = fmt::format("SDL_VIDEODRIVER=absent XDG_DATA_HOME='{}' '{}' {} >'{}' 2>&1",
                                                folder.Path().string(), program.string(), arguments, output.string());
        const int status = std::system(command.c_str());
        // A crash does not pass for an orderly refusal: it shows as a signal or as a shell exit
        // code above 128, not as EXIT_FAILURE.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
        return ReadFile(output).value();
    }

    void ExpectOneLine(const std::string& arguments, const std::string& message) const {
        const std::string output = Run(arguments);
        EXPECT_THAT(output, testing::StartsWith("frizo: " + message));
        // Counting line ends catches a second message, which the check of the beginning would let
        // through.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    TemporaryFolder folder;
    // Initialized from folder, so it has to be declared after it.
    fs::path dataDir = folder.Path() / "frizo";
    fs::path program = Runtime::ContentBesideProgram().parent_path() / "frizo";
};

TEST_F(StartFailures, ABadOptionGivesOneMessageAndTouchesNothing) {
    ExpectOneLine("--fast", "Unknown option --fast");
    ExpectOneLine("--seed 3", "Unknown option --seed");
    ExpectOneLine("--lang", "--lang needs a CODE");
    ExpectOneLine("--lang 12345", "\"12345\" is not a language");
    ExpectOneLine("--lang pt-", "\"pt-\" is not a language");
    ExpectOneLine("--size 720", "\"720\" is not a size");
    ExpectOneLine("--gateway http://localhost", "The gateway's address must start with https://");
    // Holds only if the options are checked before the data folder is made.
    EXPECT_FALSE(fs::exists(dataDir));
}

// A file stands in the folder's place, because permissions would not stop root.
TEST_F(StartFailures, AnUnwritableDataFolderGivesOneMessage) {
    WriteFileAtomically(dataDir, "");
    ExpectOneLine("", "Cannot write to the data folder " + dataDir.string());
}

TEST_F(StartFailures, MissingContentGivesOneMessage) {
    // The game looks for its content beside the program, so a copy alone in the temporary folder
    // finds none.
    const fs::path copy = folder.Path() / "game-without-content";
    fs::copy_file(program, copy);
    program = copy;
    ExpectOneLine("", "The game's content is missing from " + (folder.Path() / "content").string());
}

TEST_F(StartFailures, DamagedSettingsAreSetAsideAndTheStartGoesOn) {
    const fs::path file = dataDir / Settings::kFileName;
    const std::string rubbish(4096, 'x');
    WriteFileAtomically(file, rubbish);
    // The unknown scene supplies the failure that Run expects, and its message shows that the
    // start got past the damaged settings.
    const std::string output = Run("--offline --scene Nowhere");
    EXPECT_THAT(output, HasSubstr("The settings file was damaged. It is kept as " + file.string() + ".damaged-1"));
    EXPECT_THAT(output, HasSubstr("frizo: There is no scene called Nowhere"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), rubbish);
}

}  // namespace
}  // namespace engine
