// A player starts the app, buys a bundle and plays a stage, over and over, and is killed at a random moment.
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "engine/storage/files.h"
#include "measure.h"

namespace frizo::measure {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstLevel = 21;  // Beyond the lessons that hand out items and use them up.
constexpr int kKillsOfAnInstall = 25;
constexpr int kGoldOfABundle = 600;
constexpr const char* kGoodsOfABundle[] = {"BOOSTER_BOMB", "BOOSTER_FIREWORK", "BOOSTER_MIRRORBALL", "GAME_HAMMER"};

enum Errand { kStarting, kPaying, kPlaying, kErrandCount };

// What the player has seen happen. It lies in shared memory, and so outlives each process.
struct Ledger {
    std::atomic<int> level = kFirstLevel;
    // These differ while a payment may or may not have gone through.
    std::atomic<int> leastBundles = 0;
    std::atomic<int> mostBundles = 0;
    std::array<std::atomic<int>, std::size(kGoodsOfABundle)> goodsAtFirst{};
    std::array<std::atomic<Clock::duration>, kErrandCount> durations{};
};

// When a life ends: after this share of the time that the errand took the last time.
struct Doom {
    Errand errand;
    double share;
};

// One run of the app.
class Life {
  public:
    Life(const Options& options, Ledger& ledger, std::optional<Doom> doom)
        : driver(options), ledger(ledger), doom(doom) {}

    void Install() {
        Do(driver, "boot");
        Do(driver, "until ui controls has Ok");
        Do(driver, "wait 0.5");
        Do(driver, "press Ok");
        Do(driver, "until ui controls has Start");
        Do(driver, "press Start");
        Do(driver, "until state scene == FrizoGame");
        Do(driver, "settle");
        Do(driver, fmt::format("level {}", kFirstLevel));
        Do(driver, "lobby");
        Reach(driver, "AddGold");
        const drive::Json goods = Do(driver, "state")["goods"];
        for (size_t i = 0; i < std::size(kGoodsOfABundle); ++i) {
            ledger.goodsAtFirst[i] = goods[kGoodsOfABundle[i]].get<int>();
        }
    }

    // Without a doom it does each errand once.
    void Live() {
        Run(kStarting, [this] { Start(); });
        CheckAgainstLedger();
        do {
            OpenPaymentSheet();
            Run(kPaying, [this] { Pay(); });
            Run(kPlaying, [this] { PlayStage(); });
        } while (doom);
    }

  private:
    void Run(Errand errand, const std::function<void()>& work) {
        if (doom && doom->errand == errand) {
            std::thread([delay = ledger.durations[errand].load() * doom->share] {
                std::this_thread::sleep_for(delay);
                kill(getpid(), SIGKILL);
            }).detach();
        }
        const Clock::time_point start = Clock::now();
        work();
        ledger.durations[errand] = Clock::now() - start;
    }

    void Start() {
        Do(driver, "boot");
        Reach(driver, "AddGold");
    }

    void CheckAgainstLedger() {
        const drive::Json state = Do(driver, "state");
        const int gold = state["goods"]["GOLD_PAID"];
        const int bundles = gold / kGoldOfABundle;
        bool holds = state["level"] >= ledger.level.load() && state["pendingPurchases"] == 0 &&
                     gold % kGoldOfABundle == 0 && bundles >= ledger.leastBundles && bundles <= ledger.mostBundles;
        for (size_t i = 0; i < std::size(kGoodsOfABundle); ++i) {
            holds = holds && state["goods"][kGoodsOfABundle[i]] == ledger.goodsAtFirst[i] + bundles;
        }
        if (!holds) {
            throw std::runtime_error(fmt::format("Level {} and {} to {} bundles were due, but the start has {}",
                                                 ledger.level.load(), ledger.leastBundles.load(),
                                                 ledger.mostBundles.load(), state.dump()));
        }
        ledger.level = state["level"].get<int>();
        ledger.leastBundles = ledger.mostBundles = bundles;
    }

    void OpenPaymentSheet() {
        Reach(driver, "AddGold");
        Do(driver, "press AddGold");
        Do(driver, "wait 1");
        Do(driver, "press BuyBeginnerBundle");
        Do(driver, "until ui controls has StorePay");
    }

    void Pay() {
        ++ledger.mostBundles;
        Do(driver, "press StorePay");
        ++ledger.leastBundles;
        Do(driver, "until ui controls has Ok");
    }

    void PlayStage() {
        Do(driver, fmt::format("stage {}", ledger.level.load()));
        if (Do(driver, "auto")["won"]) {
            ++ledger.level;
        }
        Do(driver, "lobby");
    }

    drive::Driver driver;
    Ledger& ledger;
    std::optional<Doom> doom;
};

int StatusOf(const std::function<void()>& work) {
    int status = 0;
    waitpid(StartApart(work), &status, 0);
    return status;
}

// A life without a kill comes first, to time the errands, and last, to check what the last kill left.
bool KillAnInstall(int kills, Ledger& ledger, std::mt19937& chance) {
    const engine::TemporaryFolder data;
    const auto live = [&](std::optional<Doom> doom) {
        const Options options{.dataDir = data.Path(), .seed = chance()};
        return StatusOf([&] { Life(options, ledger, doom).Live(); });
    };
    if (StatusOf([&] { Life({.dataDir = data.Path()}, ledger, {}).Install(); }) != 0 || live({}) != 0) {
        return false;
    }
    for (int kill = 0; kill < kills; ++kill) {
        const int status =
            live(Doom{static_cast<Errand>(chance() % kErrandCount), std::uniform_real_distribution<double>()(chance)});
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            return false;
        }
    }
    return live({}) == 0;
}

}  // namespace

bool Kills(const Request& request) {
    void* const shared = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::mt19937 chance(request.firstSeed);
    int bundles = 0;
    int wins = 0;
    for (int done = 0; done < request.kills; done += kKillsOfAnInstall) {
        Ledger& ledger = *std::construct_at(static_cast<Ledger*>(shared));
        if (!KillAnInstall(std::min(kKillsOfAnInstall, request.kills - done), ledger, chance)) {
            fmt::print("Kills: a fault, after {} or more sound ones.\n", done);
            return false;
        }
        bundles += ledger.leastBundles;
        wins += ledger.level - kFirstLevel;
    }
    fmt::print("Kills: {}, amid {} purchases and {} wins; nothing lost or doubled.\n", request.kills, bundles, wins);
    return true;
}

}  // namespace frizo::measure
