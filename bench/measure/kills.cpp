// A player starts the app, buys a bundle, plays a stage and claims a reward of the lobby, over and over, and is killed
// at a random moment.
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <random>
#include <thread>

#include "claims.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "measure.h"

namespace frizo::measure {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstLevel = 42;  // Beyond the lessons that hand out items and use them up, and past the team level.
constexpr int kKillsOfAnInstall = 25;
constexpr int kGoldOfABundle = 600;
constexpr const char* kGoodsOfABundle[] = {"BOOSTER_BOMB", "BOOSTER_FIREWORK", "BOOSTER_MIRRORBALL", "GAME_HAMMER"};

enum Errand { kStarting, kPaying, kPlaying, kClaiming, kErrandCount };
constexpr const char* kErrandNames[] = {"starting", "paying", "playing"};
constexpr int kMostClaims = 10;
constexpr size_t kGoodsRoom = 4096;
// Until a claim has been timed once, its kill falls within this time.
constexpr auto kUntimedClaim = std::chrono::seconds(4);
// The share of a claim's time at which it is killed is a random share to this power.
constexpr double kEarlyKills = 3;
// The bit of a doom's choice that says whether a claim's answer is lost, apart from the bits that choose the claim.
constexpr unsigned kLostAnswerBit = 16;
// And the bit that says whether the next start comes after the end of the events' runs under way.
constexpr unsigned kLateStartBit = 17;
// A start comes this long after the last moment that the life before it noted: more than a kill can cut from the
// end of an errand, so that the device's clock never runs back, and enough for the team-mates to act in between.
constexpr int64_t kStartAfterMs = 5 * 60 * 1000;

// What the player has seen happen. It lies in shared memory, and so outlives each process.
struct Ledger {
    std::atomic<int> level = kFirstLevel;
    // These differ while a payment may or may not have gone through.
    std::atomic<int> leastBundles = 0;
    std::atomic<int> mostBundles = 0;
    std::array<std::atomic<int>, std::size(kGoodsOfABundle)> goodsAtFirst{};
    std::array<std::atomic<Clock::duration>, kErrandCount> durations{};
    std::array<std::atomic<Clock::duration>, kMostClaims> claimDurations{};
    // The claim that a life began and may not have finished, how often it had been paid and the goods before it, and
    // the run of the party and the hunt that it was made in.
    std::atomic<int> claimUnderWay = -1;
    std::atomic<int> paidBefore = 0;
    std::array<char, kGoodsRoom> goodsBefore{};
    std::atomic<int> claimChestRun = 0;
    // A claim that a kill cut short before it was paid, to be claimed again in the next round.
    std::atomic<int> claimCutShort = -1;
    // The latest wall clock that a life has seen.
    std::atomic<int64_t> clockMs = engine::Runtime::kDefaultStartTimeMs;
    // Where the next start finds the star race.
    std::atomic<int> raceRun = 0;
    std::atomic<bool> isRaceRewardTime = false;
    // Where the next start finds the party and the hunt, and whether it comes after the end of the runs under way.
    std::atomic<int> chestRun = 0;
    std::atomic<bool> isNextStartLate = false;
    // Figures.
    std::array<std::atomic<int>, kErrandCount> kills{};
    std::array<std::atomic<int>, kMostClaims> claimKills{};
    std::array<std::atomic<int>, kMostClaims> claimsPaid{};
    std::array<std::atomic<int>, kMostClaims> answersLost{};
    std::array<std::atomic<int>, kMostClaims> lateStarts{};
    std::array<std::atomic<int>, kMostClaims> paidFromRecord{};
};

// When a life ends: after this share of the time that the errand took the last time.
struct Doom {
    Errand errand;
    double share;
    unsigned choice;  // Of the claims that are due when the life comes to claim.
};

// One run of the app.
class Life {
  public:
    Life(const Options& options, Ledger& ledger, std::optional<Doom> doom)
        : driver(options), ledger(ledger), doom(doom) {}

    void Install() {
        PlanTheRace(driver, {});
        PlanTheChests(driver, 0);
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
        NoteTheClock();
    }

    // Without a doom it does each errand once.
    void Live() {
        Run(kStarting, [this] { Start(); });
        CheckAgainstLedger();
        do {
            OpenPaymentSheet();
            Run(kPaying, [this] { Pay(); });
            Run(kPlaying, [this] { PlayStage(); });
            TakeAClaim();
        } while (doom);
    }

  private:
    void Run(Errand errand, const std::function<void()>& work) {
        if (doom && doom->errand == errand && !isArmed) {
            ++ledger.kills[errand];
            Doomed(ledger.durations[errand].load(), doom->share);
        }
        const Clock::time_point start = Clock::now();
        work();
        ledger.durations[errand] = Clock::now() - start;
        NoteTheClock();
    }

    void NoteTheClock() { ledger.clockMs = std::max(ledger.clockMs.load(), engine::Time::WallClockMs()); }

    // Once in a life: an errand done again before the kill has come does not bring another.
    void Doomed(Clock::duration duration, double share) {
        isArmed = true;
        std::thread([delay = duration * share] {
            std::this_thread::sleep_for(delay);
            kill(getpid(), SIGKILL);
        }).detach();
    }

    // A claim that a kill cut short and did not pay comes first, and must still be due. Otherwise the doomed claim is
    // chosen from those due; any other round claims the star chest, which is always due, so that the rewards that
    // come once stay for the kills.
    void TakeAClaim() {
        const std::span<Claim* const> claims = AllClaims();
        std::vector<size_t> due;
        const bool isDoomed = doom && doom->errand == kClaiming && !isArmed;
        if (const int cutShort = ledger.claimCutShort; cutShort >= 0) {
            if (!claims[cutShort]->IsDue(driver)) {
                throw std::runtime_error(fmt::format(
                    "Claiming {} was cut short and not paid, but it cannot be made again", claims[cutShort]->Name()));
            }
            Claiming(cutShort, isDoomed);
            return;
        }
        for (size_t index = 0; index < claims.size(); ++index) {
            if ((isDoomed || index == 0) && claims[index]->IsDue(driver)) {
                due.push_back(index);
            }
        }
        if (!due.empty()) {
            Claiming(due[isDoomed ? doom->choice % due.size() : 0], isDoomed);
        }
    }

    void Claiming(size_t index, bool isDoomed) {
        Claim& claim = *AllClaims()[index];
        claim.Arrange(driver);
        NoteTheClock();
        const drive::Json goods = Do(driver, "state")["goods"];
        const int paid = claim.Paid(driver);
        const std::string record = goods.dump();
        if (record.size() >= kGoodsRoom) {
            throw std::runtime_error("the goods outgrow the ledger");
        }
        std::ranges::fill(ledger.goodsBefore, '\0');
        std::ranges::copy(record, ledger.goodsBefore.begin());
        ledger.paidBefore = paid;
        ledger.claimChestRun = ledger.chestRun.load();
        ledger.claimUnderWay = static_cast<int>(index);
        ledger.claimCutShort = -1;
        claim.Approach(driver);
        NoteTheClock();
        // Every other doomed claim whose answer can be lost loses it; the player claims again.
        if (isDoomed && !claim.AnswerPath().empty() && (doom->choice >> kLostAnswerBit) % 2 == 1) {
            Do(driver, fmt::format("server lose-answer {}", claim.AnswerPath()));
            ++ledger.answersLost[index];
        }
        // Every other doomed claim is followed by a start after the events' end, where what the claim left is paid
        // without the run that it was made in.
        if (isDoomed && (doom->choice >> kLateStartBit) % 2 == 1) {
            ledger.isNextStartLate = true;
            ++ledger.lateStarts[index];
        }
        if (isDoomed) {
            ++ledger.claimKills[index];
            const Clock::duration timed = ledger.claimDurations[index].load();
            // Soon after the last press, more often than later, where the claim's request is on its way.
            Doomed(timed == Clock::duration::zero() ? Clock::duration(kUntimedClaim) : timed,
                   std::pow(doom->share, kEarlyKills));
        }
        const Clock::time_point start = Clock::now();
        claim.Take(driver);
        ledger.claimDurations[index] = Clock::now() - start;
        NoteTheClock();
        CheckTheClaim(true);
        NoteTheRace();
    }

    // After a claim, or at the start after a kill within one: it has been paid once, or not at all and then nothing
    // has changed.
    void CheckTheClaim(bool mustBePaid) {
        const int index = ledger.claimUnderWay;
        if (index < 0) {
            return;
        }
        Claim& claim = *AllClaims()[index];
        const int paid = claim.Paid(driver);
        const drive::Json before = drive::Json::parse(ledger.goodsBefore.data());
        const drive::Json after = Do(driver, "state")["goods"];
        // A start after the run's end pays what was written down before the claim left, also when the kill came
        // before the server had the claim: it can be made no more, and the goods alone tell that it was paid. The
        // start that checks may come lives after the late one, when kills cut those short before they checked.
        const bool isLateStart = ledger.chestRun != ledger.claimChestRun;
        const bool isPaidFromRecord = isLateStart && paid == ledger.paidBefore &&
                                      CompareGoods(before, after, claim, true).empty() &&
                                      !CompareGoods(before, after, claim, false).empty();
        const bool isPaid = paid == ledger.paidBefore + 1 || isPaidFromRecord;
        std::string faults = CompareGoods(before, after, claim, isPaid) + claim.Disagreement(driver);
        if ((mustBePaid && !isPaid) || (!isPaid && paid != ledger.paidBefore)) {
            faults += fmt::format(" paid {} times where it had been {};", paid, ledger.paidBefore.load());
        }
        if (!faults.empty()) {
            throw std::runtime_error(fmt::format("Claiming {}:{}", claim.Name(), faults));
        }
        ledger.claimsPaid[index] += isPaid;
        ledger.paidFromRecord[index] += isPaidFromRecord;
        ledger.claimUnderWay = -1;
        if (!isPaid) {
            ledger.claimCutShort = index;
        }
        // What the claim paid joins the goods that the bundles are counted on.
        const int bundles = after["GOLD_PAID"].get<int>() / kGoldOfABundle;
        for (size_t i = 0; i < std::size(kGoodsOfABundle); ++i) {
            ledger.goodsAtFirst[i] = after[kGoodsOfABundle[i]].get<int>() - bundles;
        }
    }

    // A late start finds the party and the hunt in their next runs: a chest that the server marked in the last run is
    // paid without it, and one that it did not mark is claimed again in the next. The runs move on before the flag
    // goes, so that a kill in between leaves the start late.
    void Start() {
        if (ledger.isNextStartLate) {
            ++ledger.chestRun;
            ledger.isNextStartLate = false;
        }
        PlanTheChests(driver, ledger.chestRun);
        PlanTheRace(driver, {ledger.raceRun, ledger.isRaceRewardTime});
        Do(driver, "boot");
        Reach(driver, "AddGold");
    }

    // Once no claim is under way: a claim cut short keeps the race where it stood.
    void NoteTheRace() {
        const RacePlan next = NextRacePlan(driver);
        ledger.raceRun = next.run;
        ledger.isRaceRewardTime = next.isRewardTime;
    }

    void CheckAgainstLedger() {
        CheckTheClaim(false);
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
        NoteTheRace();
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
        // The goods of the claims fly in as the lobby opens, which may hold the input for longer than the driver's
        // lobby command waits; the lobby must still come within the time that Reach allows.
        driver.Execute("lobby");
        Reach(driver, "AddGold");
        NoteTheRace();
    }

    drive::Driver driver;
    Ledger& ledger;
    std::optional<Doom> doom;
    bool isArmed = false;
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
        const Options options{.dataDir = data.Path(), .seed = chance(), .startTimeMs = ledger.clockMs + kStartAfterMs};
        return StatusOf([&] { Life(options, ledger, doom).Live(); });
    };
    const auto install = [&] {
        Life({.dataDir = data.Path(), .startTimeMs = ledger.clockMs.load()}, ledger, {}).Install();
    };
    if (StatusOf(install) != 0 || live({}) != 0) {
        return false;
    }
    for (int kill = 0; kill < kills; ++kill) {
        const auto errand = static_cast<Errand>(chance() % kErrandCount);
        const double share = std::uniform_real_distribution<double>()(chance);
        const int status = live(Doom{errand, share, static_cast<unsigned>(chance())});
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
    std::array<int, kErrandCount> kills{};
    std::array<int, kMostClaims> claimKills{};
    std::array<int, kMostClaims> claimsPaid{};
    std::array<int, kMostClaims> answersLost{};
    std::array<int, kMostClaims> lateStarts{};
    std::array<int, kMostClaims> paidFromRecord{};
    for (int done = 0; done < request.kills; done += kKillsOfAnInstall) {
        Ledger& ledger = *std::construct_at(static_cast<Ledger*>(shared));
        if (!KillAnInstall(std::min(kKillsOfAnInstall, request.kills - done), ledger, chance)) {
            fmt::print("Kills: a fault, after {} or more sound ones.\n", done);
            return false;
        }
        bundles += ledger.leastBundles;
        wins += ledger.level - kFirstLevel;
        for (size_t i = 0; i < kills.size(); ++i) {
            kills[i] += ledger.kills[i];
        }
        for (size_t i = 0; i < claimKills.size(); ++i) {
            claimKills[i] += ledger.claimKills[i];
            claimsPaid[i] += ledger.claimsPaid[i];
            answersLost[i] += ledger.answersLost[i];
            lateStarts[i] += ledger.lateStarts[i];
            paidFromRecord[i] += ledger.paidFromRecord[i];
        }
    }
    fmt::print("Kills: {}, amid {} purchases and {} wins; nothing lost or doubled.\n", request.kills, bundles, wins);
    for (size_t i = 0; i < std::size(kErrandNames); ++i) {
        fmt::print("  {} kills while {}\n", kills[i], kErrandNames[i]);
    }
    const std::span<Claim* const> claims = AllClaims();
    for (size_t i = 0; i < claims.size(); ++i) {
        const std::string lost = claims[i]->AnswerPath().empty()
                                     ? std::string()
                                     : fmt::format(", {} of them with the answer lost", answersLost[i]);
        fmt::print(
            "  {} kills while claiming {}{}, {} followed by a late start, which was paid {} times ({} from its "
            "record alone)\n",
            claimKills[i], claims[i]->Name(), lost, lateStarts[i], claimsPaid[i], paidFromRecord[i]);
    }
    return true;
}

}  // namespace frizo::measure
