// Every game of the soak is a scenario in a process of its own, so a crash ends only that game, and what is printed
// for a fault can be saved to tests/scenarios as it stands.
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "drive/scenario.h"
#include "engine/storage/files.h"
#include "measure.h"

namespace frizo::measure {
namespace {

constexpr int kBossStages = 10;
constexpr int kRoamsForEachSeed = 5;
constexpr int kActionsInARoam = 250;
constexpr int kLongestGameSeconds = 300;
constexpr auto kItems = "give 2001 5\ngive 2002 5\ngive 2003 5\ngive 2004 5\n";
constexpr auto kBoosters = "give 1001 5\ngive 1002 5\ngive 1003 5\n";

void AddStageGames(std::vector<std::string>& scripts, int seed, int level, const std::string& stage) {
    const std::string opening =
        fmt::format("start --offline --seed {}\nlevel {}\n{}stage {}\n", seed, level, kItems, stage);
    scripts.push_back(opening + "auto\n");
    scripts.push_back(opening + fmt::format("monkey {}\n", seed * kStages + level));
}

// Two lives from the splash. A player's level, wealth and network all follow from the seed.
std::string Roaming(int seed) {
    constexpr int kLevelStride = 37;
    const bool isOffline = seed % 3 == 0;
    const std::string start = fmt::format("start --seed {}{}\n", seed, isOffline ? " --offline" : "");
    const std::string roam = fmt::format("monkey {} {}\n", seed, kActionsInARoam);
    const std::string outage = "network off\n" + roam + "network on\n";
    const std::string life = start + "boot\n" + roam + (isOffline ? roam : outage) + roam;
    if (seed % kRoamsForEachSeed == 0) {
        return life + life;
    }
    const int level = seed * kLevelStride % (kStages + 1) + 1;
    return fmt::format("{}level {}\n{}{}{}", start, level, seed % 2 == 0 ? kBoosters : "", life, life);
}

std::vector<std::string> AllGames(const Request& request) {
    std::vector<std::string> scripts;
    for (int seed = request.firstSeed; seed < request.firstSeed + request.seeds; ++seed) {
        for (int roam = 0; roam < kRoamsForEachSeed; ++roam) {
            scripts.push_back(Roaming(seed * kRoamsForEachSeed + roam));
        }
        for (int stage = 1; stage <= kStages; ++stage) {
            AddStageGames(scripts, seed, stage, std::to_string(stage));
        }
        for (int stage = 1; stage <= kBossStages; ++stage) {
            AddStageGames(scripts, seed, kStages, fmt::format("boss {}", stage));
        }
        AddStageGames(scripts, seed, kStages, "checkmate");
    }
    return scripts;
}

void Play(const std::string& script) {
    const engine::TemporaryFolder folder;
    const Options options{.scenario = folder.Path() / "soak.drive"};
    engine::WriteFileAtomically(options.scenario, script);
    // An endless loop within one frame is beyond the patience that counts game time.
    const rlimit limit{kLongestGameSeconds, kLongestGameSeconds};
    setrlimit(RLIMIT_CPU, &limit);
    if (!drive::RunScenario(options)) {
        throw std::runtime_error("The scenario of this fault:\n" + script);
    }
}

}  // namespace

bool Soak(const Request& request) {
    const std::vector<std::string> scripts = AllGames(request);
    size_t started = 0;
    int faults = 0;
    for (size_t ended = 0; ended < scripts.size(); ++ended) {
        for (; started < std::min(ended + request.jobs, scripts.size()); ++started) {
            StartApart([&] { Play(scripts[started]); });
        }
        int status = 0;
        wait(&status);
        faults += status != 0;
    }
    fmt::print("Soak: {} games on {} seeds, {} with a fault.\n", scripts.size(), request.seeds, faults);
    return faults == 0;
}

}  // namespace frizo::measure
