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

constexpr int kSeedsByDefault = 20;
constexpr int kBossStages = 10;
constexpr int kLeagueStages = 10;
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

// The player joins the first team that the local server offers, whose scripted members then chat, ask for hearts and
// score in the team's events while the monkey roams.
constexpr auto kThroughTheTitle =
    "boot\nuntil ui controls has Ok\nwait 0.5\npress Ok\nuntil ui controls has Start\npress Start\n"
    "until state scene == FrizoGame\nsettle\n";
constexpr auto kJoiningATeam =
    "nickname Roamer\nlobby\npress TeamTab\nuntil ui texts has Bubble Busters\nwait 1\npress Team_1/Join\n"
    "until ui texts has Weekly helps\npress Frame/Join\nuntil team tab == Chat\n";

// Two lives from the splash. A player's level, wealth, team and network all follow from the seed. The clock moves
// by up to three days between roams, so that the live events pass from play to their rewards and on to the next run.
std::string Roaming(int seed) {
    constexpr int kLevelStride = 37;
    constexpr int kTeamLevel = 41;
    constexpr int kHoursStride = 29;
    constexpr int kMostHoursAway = 72;
    const bool isOffline = seed % 3 == 0;
    const std::string start = fmt::format("start --seed {}{}\n", seed, isOffline ? " --offline" : "");
    const std::string roam =
        fmt::format("monkey {} {}\nclock {}\n", seed, kActionsInARoam, seed * kHoursStride % kMostHoursAway * 3600);
    const std::string outage = "network off\n" + roam + "network on\n";
    const std::string life = start + "boot\n" + roam + (isOffline ? roam : outage) + roam;
    if (seed % kRoamsForEachSeed == 0) {
        return life + life;
    }
    const int level = seed * kLevelStride % (kStages + 1) + 1;
    // The lobby opens with a popup over the team tab at the levels of the milestone packs (the pack's offer), at the
    // first level of an episode (its greeting) and past the last stage (the league's).
    constexpr int kPackLevels = 10;
    constexpr int kPackLevel = 7;
    constexpr int kEpisodeLength = 20;
    const bool opensBare = level % kPackLevels != kPackLevel && level % kEpisodeLength != 1 && level <= kStages;
    const bool joins = !isOffline && level > kTeamLevel && opensBare && seed % 2 == 1;
    return fmt::format("{}{}level {}\n{}{}{}{}", start, joins ? kThroughTheTitle : "", level,
                       seed % 2 == 0 ? kBoosters : "", joins ? kJoiningATeam : "", life, life);
}

std::vector<std::string> Roams(const Request& request) {
    std::vector<std::string> scripts;
    for (int seed = request.firstSeed; seed < request.firstSeed + request.SeedsOr(kSeedsByDefault); ++seed) {
        for (int roam = 0; roam < kRoamsForEachSeed; ++roam) {
            scripts.push_back(Roaming(seed * kRoamsForEachSeed + roam));
        }
    }
    return scripts;
}

std::vector<std::string> AllGames(const Request& request) {
    constexpr int kLeagueStride = kStages / kLeagueStages;
    std::vector<std::string> scripts = Roams(request);
    for (int seed = request.firstSeed; seed < request.firstSeed + request.SeedsOr(kSeedsByDefault); ++seed) {
        for (int stage = 1; stage <= kStages; ++stage) {
            AddStageGames(scripts, seed, stage, std::to_string(stage));
        }
        for (int stage = 1; stage <= kBossStages; ++stage) {
            AddStageGames(scripts, seed, kStages, fmt::format("boss {}", stage));
        }
        for (int stage = kLeagueStride; stage <= kStages; stage += kLeagueStride) {
            AddStageGames(scripts, seed, kStages, fmt::format("league {}", stage));
        }
        AddStageGames(scripts, seed, kStages, "checkmate");
    }
    return scripts;
}

// How a game that crashed ends its process, apart from one with any other fault.
constexpr int kCrashed = 2;

// Prints a fault with the line at which it came, what the game answered there or how it died, and the scenario.
void Play(const std::string& script) {
    const engine::TemporaryFolder folder;
    const Options options{.scenario = folder.Path() / "soak.drive"};
    engine::WriteFileAtomically(options.scenario, script);
    // An endless loop within one frame is beyond the patience that counts game time.
    const rlimit limit{kLongestGameSeconds, kLongestGameSeconds};
    setrlimit(RLIMIT_CPU, &limit);
    const std::optional<drive::ScenarioFault> fault = drive::RunScenario(options);
    if (!fault) {
        return;
    }
    fmt::print(stderr, "At line {}, {}: {}\nThe scenario of this fault:\n{}\n", fault->line, fault->command,
               fault->what, script);
    std::exit(fault->crashed ? kCrashed : EXIT_FAILURE);
}

bool PlayAll(const std::vector<std::string>& scripts, const Request& request, std::string_view what) {
    int faults = 0;
    int crashes = 0;
    RunApart(
        scripts.size(), request.jobs, [&](size_t game) { Play(scripts[game]); },
        [&](size_t game, int status) {
            // Only the lives of a game run the app, so this is the soak's own fault.
            if (WIFSIGNALED(status)) {
                fmt::print(stderr, "A game died of signal {}. The scenario of this fault:\n{}\n", WTERMSIG(status),
                           scripts[game]);
            }
            faults += status != 0;
            crashes += WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == kCrashed);
        });
    fmt::print("{}: {} games on {} seeds, {} with a fault, {} of them crashed.\n", what, scripts.size(),
               request.SeedsOr(kSeedsByDefault), faults, crashes);
    return faults == 0;
}

}  // namespace

bool Soak(const Request& request) {
    return PlayAll(AllGames(request), request, "Soak");
}

bool Roam(const Request& request) {
    return PlayAll(Roams(request), request, "Roams");
}

}  // namespace frizo::measure
