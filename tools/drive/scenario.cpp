#include "drive/scenario.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"

namespace frizo::drive {
namespace {

namespace fs = std::filesystem;

// From one start of the app to its end.
struct Life {
    int startLine = 0;
    std::vector<std::string> options;
    std::vector<std::pair<int, std::string>> lines;
};

// What a life tells the process that started it: the line it is on and, once one has failed, its answer. A life that
// dies of a signal can tell nothing more, so the line it was on is written down before each command runs.
struct Report {
    static constexpr size_t kLongestAnswer = 16 * 1024;

    int line = 0;
    bool answered = false;
    std::array<char, kLongestAnswer> answer{};

    void Answer(std::string_view text) {
        const size_t length = std::min(text.size(), answer.size() - 1);
        std::memcpy(answer.data(), text.data(), length);
        answer[length] = '\0';
        answered = true;
    }
};

// A report in memory that the life and the process that started it share across the fork.
class SharedReport {
  public:
    SharedReport() : memory(mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (memory == MAP_FAILED) {
            throw std::runtime_error("no memory can be shared with a life of the scenario");
        }
        report = new (memory) Report();
    }
    ~SharedReport() { munmap(memory, sizeof(Report)); }
    SharedReport(const SharedReport&) = delete;
    SharedReport& operator=(const SharedReport&) = delete;

    Report& operator*() const { return *report; }
    Report* operator->() const { return report; }

  private:
    void* memory;
    Report* report;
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
            lives.push_back({.startLine = number, .options = {words.begin() + 1, words.end()}});
        } else {
            lives.back().lines.emplace_back(number, line);
        }
    }
    std::erase_if(lives, [](const Life& life) { return life.lines.empty(); });
    return lives;
}

// The command's error, or the failure that was counted while it ran.
std::string WhatWentWrong(const Json& answer) {
    std::string what = answer["ok"] ? "" : answer.value("error", "it failed");
    if (engine::FailureCount() > 0) {
        what += fmt::format("{}a failure was counted: {}", what.empty() ? "" : "; ", engine::LastFailure());
    }
    return what;
}

void Live(const Life& life, const fs::path& dataDir, Report& report) {
    Options options = ParseOptions(Program::Driver, life.options);
    options.dataDir = dataDir;
    Driver driver(options);
    for (const auto& [number, line] : life.lines) {
        report.line = number;
        if (line == "kill") {
            _exit(EXIT_SUCCESS);
        }
        const Json answer = driver.Execute(line);
        if (!answer["ok"] || engine::FailureCount() > 0) {
            report.Answer(WhatWentWrong(answer));
            return;
        }
    }
}

std::string CommandAt(const Life& life, int number) {
    const auto line = std::ranges::find(life.lines, number, &std::pair<int, std::string>::first);
    if (line == life.lines.end()) {
        return "start " + engine::Join(life.options, " ");
    }
    return line->second;
}

ScenarioFault FaultOf(const Life& life, const Report& report, int status) {
    ScenarioFault fault{.line = report.line > 0 ? report.line : life.startLine};
    fault.command = CommandAt(life, fault.line);
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        fault.what = fmt::format("the app died of signal {} ({})", signal, strsignal(signal));
        fault.crashed = true;
    } else if (report.answered) {
        fault.what = report.answer.data();
    } else {
        // A sanitizer ends the app this way, after its own report.
        fault.what = fmt::format("the app ended with code {} before the line was done", WEXITSTATUS(status));
        fault.crashed = true;
    }
    return fault;
}

// A process of its own, so that no static value survives into the next life.
std::optional<ScenarioFault> LiveApart(const Life& life, const fs::path& dataDir) {
    const SharedReport report;
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("no process can be started for a life of the scenario");
    }
    if (child == 0) {
        try {
            Live(life, dataDir, *report);
        } catch (const std::exception& error) {
            report->Answer(error.what());
        }
        std::exit(report->answered ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        throw std::runtime_error("a life of the scenario was lost");
    }
    if (status == 0) {
        return std::nullopt;
    }
    return FaultOf(life, *report, status);
}

}  // namespace

std::optional<ScenarioFault> RunScenario(const Options& options) {
    const fs::path script = fs::absolute(options.scenario);
    const engine::TemporaryFolder data;
    fs::current_path(script.parent_path());
    for (const Life& life : ReadLives(script)) {
        if (std::optional<ScenarioFault> fault = LiveApart(life, data.Path())) {
            return fault;
        }
    }
    return std::nullopt;
}

std::string Describe(const ScenarioFault& fault, const std::string& file) {
    return fmt::format("{}:{}: {}: {}", file, fault.line, fault.command, fault.what);
}

}  // namespace frizo::drive
