/*
 * Runs the driver program on a fixed script and compares all that it wrote to standard output, so
 * that any dependence on more than seed and script shows up as a difference.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr auto kScript = R"(boot
monkey 1 60
state
level 64
stage 64
monkey 2 40
state
stage 88
auto
state
)";

// In a process of its own, where every address differs and the server's thread has another timing.
std::string Answers(int seed) {
    const TemporaryFolder folder;
    const fs::path driver = Runtime::ContentBesideProgram().parent_path() / "frizo-drive";
    WriteFileAtomically(folder.Path() / "script", kScript);
    // The cd puts data, answers and log in the temporary folder, so no run finds what an earlier
    // one saved.
    const std::string command = fmt::format("cd '{}' && '{}' --seed {} --data-dir data <script >answers 2>log",
                                            folder.Path().string(), driver.string(), seed);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFile(folder.Path() / "answers").value();
}

TEST(RepeatableRuns, OneSeedAndOneScriptGiveOneState) {
    const std::string first = Answers(7);
    // Two runs that failed alike would also be equal.
    EXPECT_THAT(first, testing::Not(testing::HasSubstr(R"("ok":false)")));
    EXPECT_EQ(Answers(7), first);
    // Guards against a seed that has no effect.
    EXPECT_NE(Answers(8), first);
}

}  // namespace
}  // namespace engine
