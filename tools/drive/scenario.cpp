#include "drive/scenario.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/storage/files.h"

namespace frizo::drive {
namespace {

namespace fs = std::filesystem;

// From one start of the app to its end.
struct Life {
    std::vector<std::string> options;
    std::vector<std::pair<int, std::string>> lines;
};

std::vector<Life> ReadLives(const fs::path& file) {
    std::vector<Life> lives(1);
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto words = engine::SplitWords(line);
        if (words.empty() || words[0].starts_with('#')) {
            continue;
        }
        if (words[0] == "start") {
            lives.push_back({.options = {words.begin() + 1, words.end()}});
        } else {
            lives.back().lines.emplace_back(number, line);
        }
    }
    std::erase_if(lives, [](const Life& life) { return life.lines.empty(); });
    return lives;
}

bool Live(const Life& life, const fs::path& script, const fs::path& dataDir) {
    Options options = ParseOptions(Program::Driver, life.options);
    options.dataDir = dataDir;
    Driver driver(options);
    for (const auto& [number, line] : life.lines) {
        if (line == "kill") {
            _exit(EXIT_SUCCESS);
        }
        const Json answer = driver.Execute(line);
        if (!answer["ok"] || engine::FailureCount() > 0) {
            fmt::print(stderr, "{}:{}: {}: {}\n", script.string(), number, line,
                       answer.value("error", "a failure was counted"));
            return false;
        }
    }
    return true;
}

// A process of its own, so that no static value survives into the next life.
bool LiveApart(const Life& life, const fs::path& script, const fs::path& dataDir) {
    const pid_t child = fork();
    if (child == 0) {
        std::exit(Live(life, script, dataDir) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

bool RunScenario(const Options& options) {
    const fs::path script = fs::absolute(options.scenario);
    const engine::TemporaryFolder data;
    fs::current_path(script.parent_path());
    return std::ranges::all_of(ReadLives(script),
                               [&](const Life& life) { return LiveApart(life, script, data.Path()); });
}

}  // namespace frizo::drive
