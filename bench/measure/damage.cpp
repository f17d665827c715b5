// Each file of the data folder of a player at level 11 is harmed in each way in turn, and the game started on it,
// online and offline, by the driver in a process of its own. What every start must do is drive::Judge's to say.
#include "drive/damage.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "measure.h"

namespace frizo::measure {
namespace {

namespace fs = std::filesystem;

// Root can read a file without permissions; the starts run as a user who cannot.
constexpr uid_t kNobody = 65534;
// Unless asked for more, a damage drawn at random is drawn once for each file.
constexpr int kSeedsByDefault = 1;

struct Case {
    fs::path file;
    drive::Damage damage;
    bool online;
    int seed;
    int draw;
};

// The seed of a damage drawn at random, and its draw of those of the seed, by which it is done again.
std::string SeedOf(const Case& one) {
    if (!drive::DrawsAtRandom(one.damage)) {
        return "";
    }
    return drive::DrawsOf(one.damage) > 1 ? fmt::format(" (seed {}, draw {})", one.seed, one.draw)
                                          : fmt::format(" (seed {})", one.seed);
}

// Every file that the player's folder holds, but the driver's logs of its making.
std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(fs::relative(entry.path(), folder));
        }
    }
    std::ranges::sort(files);
    return files;
}

class Sweep {
  public:
    Sweep()
        : starts(engine::Runtime::ContentBesideProgram().parent_path() / "frizo-drive",
                 getuid() == 0 ? std::optional(kNobody) : std::nullopt) {
        // The user of the starts must reach the folders in it.
        fs::permissions(scratch.Path(), fs::perms::others_exec, fs::perm_options::add);
        starts.MakePlayer(Master());
        for (const bool online : {true, false}) {
            whole[online] = Start(online, [](const fs::path&) { return true; }, [](const fs::path&) {});
        }
    }

    // A damage drawn at random as many times as it is drawn for each seed, the others once.
    std::vector<Case> Cases(const Request& request) const {
        std::vector<Case> cases;
        for (const fs::path& file : Files()) {
            for (const drive::Damage damage : drive::kDamages) {
                const int seeds = drive::DrawsAtRandom(damage) ? request.SeedsOr(kSeedsByDefault) : 1;
                for (int seed = request.firstSeed; seed < request.firstSeed + seeds; ++seed) {
                    for (int draw = 0; draw < drive::DrawsOf(damage); ++draw) {
                        cases.push_back({file, damage, true, seed, draw});
                        cases.push_back({file, damage, false, seed, draw});
                    }
                }
            }
        }
        return cases;
    }

    // A fault, empty when there is none; nothing when the damage means nothing for the file.
    std::optional<std::string> Run(const Case& one) {
        bool inflicted = false;
        bool writtenOver = false;
        const auto damage = [&](const fs::path& folder) {
            // The cipher's settings are read through a runtime, of which there is one at a time.
            const std::scoped_lock lock(inflicting);
            inflicted = starts.Inflict(folder, one.file, one.damage, one.seed, one.draw);
            return inflicted;
        };
        const auto inspect = [&](const fs::path& folder) {
            writtenOver = one.damage == drive::Damage::Unreadable && !drive::IsStillUnreadable(folder / one.file);
        };
        const drive::StartOutcome outcome = Start(one.online, damage, inspect);
        if (!inflicted) {
            return std::nullopt;
        }
        if (writtenOver) {
            return "writes over the file that it cannot read";
        }
        return drive::Judge(one.file, one.damage, one.online, outcome, whole[one.online]);
    }

    const drive::StartOutcome& Whole(bool online) const { return whole[online]; }

    std::vector<fs::path> Files() const { return FilesOf(Master()); }

  private:
    fs::path Master() const { return scratch.Path() / "player"; }

    using Step = std::function<bool(const fs::path&)>;

    drive::StartOutcome Start(bool online, const Step& damage, const std::function<void(const fs::path&)>& inspect) {
        const fs::path folder = scratch.Path() / fmt::format("start-{}", ++startCount);
        fs::copy(Master(), folder, fs::copy_options::recursive);
        drive::StartOutcome outcome;
        if (damage(folder)) {
            outcome = starts.Start(folder, online);
            inspect(folder);
        }
        fs::remove_all(folder);
        return outcome;
    }

    engine::TemporaryFolder scratch;
    drive::DamagedStarts starts;
    drive::StartOutcome whole[2];
    std::atomic<int> startCount = 0;
    std::mutex inflicting;
};

}  // namespace

bool DamagedFolder(const Request& request) {
    Sweep sweep;
    for (const bool online : {true, false}) {
        if (const std::string fault = drive::JudgeWhole(sweep.Whole(online)); !fault.empty()) {
            fmt::print("The undamaged folder, {}, {}\n", online ? "online" : "offline", fault);
            return false;
        }
    }
    const std::vector<Case> cases = sweep.Cases(request);
    std::atomic<size_t> next = 0;
    std::atomic<int> started = 0;
    std::atomic<int> faults = 0;
    std::mutex printing;
    const auto work = [&] {
        for (size_t index = next++; index < cases.size(); index = next++) {
            const Case& one = cases[index];
            const std::optional<std::string> fault = sweep.Run(one);
            if (!fault) {
                continue;
            }
            ++started;
            if (!fault->empty()) {
                ++faults;
                const std::scoped_lock lock(printing);
                fmt::print("{}, {}{}, {}: {}\n", one.file.string(), drive::NameOf(one.damage), SeedOf(one),
                           one.online ? "online" : "offline", *fault);
            }
        }
    };
    std::vector<std::jthread> workers;
    for (int job = 0; job < request.jobs; ++job) {
        workers.emplace_back(work);
    }
    workers.clear();
    fmt::print("Damaged folders: {} files, {} seeds, {} starts, {} faults\n", sweep.Files().size(),
               request.SeedsOr(kSeedsByDefault), started.load(), faults.load());
    return faults == 0;
}

}  // namespace frizo::measure
