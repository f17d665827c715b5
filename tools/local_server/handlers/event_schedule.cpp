/*
 * Works out which event runs exist at a moment by arithmetic on a repeating plan; no run is ever
 * stored. PlanOf takes a kind's times from the event_plans table, or from the defaults when the
 * table has no row, and MakeRun turns a run index and a lane into a number and its times. RunsOn
 * goes from the clock to the runs, FindRun from a number back to its run, so both agree as long as
 * the plan stays the same. ScheduledMasters adds reward tables to the runs that are on. PlanEvent
 * changes the row that later calls read, which also moves the times of numbers already given out.
 */
#include "local_server/handlers/event_schedule.h"

#include <array>

#include "local_server/handlers/handlers.h"

namespace frizo::local_server {
namespace {

constexpr int64_t kHourMs = 3'600'000;
// A Monday, at midnight of the game's day.
constexpr int64_t kFirstMondayMs = 1'767'589'200'000;
constexpr int kGold = 3001;
constexpr int kHammer = 2001;
constexpr int kHeart = 3003;  // Gift hearts, in a chest.
constexpr int kFirework = 1001;
constexpr int kBomb = 1002;
constexpr int kMirrorBall = 1003;
constexpr int kPunch = 2002;
constexpr int kIron = 2003;
constexpr int kShuffle = 2004;

// Every kind runs again and again, each run with a number of its own: seqBase + run * lanes + lane.
struct Plan {
    std::string_view kind;
    // The bases lie a million apart, which keeps the numbers of two kinds from meeting until one
    // has used up its million. The table holds no base, so planning anew never changes it.
    int64_t seqBase = 0;
    EventPlan times;
};

// Before a test or the driver plans otherwise. Each kind is on at every moment, in its play or its reward time.
const std::array kDefaultPlans = {
    Plan{event_kind::kLeague, 1'000'000, {"", kFirstMondayMs, 168 * kHourMs, 144 * kHourMs, 24 * kHourMs, 0, 1}},
    Plan{event_kind::kStarRace, 2'000'000, {"", kFirstMondayMs, 96 * kHourMs, 72 * kHourMs, 24 * kHourMs, 0, 2}},
    Plan{event_kind::kTeamRace, 3'000'000, {"", kFirstMondayMs, 168 * kHourMs, 120 * kHourMs, 48 * kHourMs, 0, 1}},
    Plan{event_kind::kTeamChest, 4'000'000, {"", kFirstMondayMs, 168 * kHourMs, 120 * kHourMs, 48 * kHourMs, 0, 1}},
    Plan{event_kind::kCheckmate, 5'000'000, {"", kFirstMondayMs, 168 * kHourMs, 144 * kHourMs, 24 * kHourMs, 0, 1}},
    Plan{event_kind::kTreasureHunt,
         6'000'000,
         {"", kFirstMondayMs, 168 * kHourMs, 120 * kHourMs, 24 * kHourMs, 24 * kHourMs, 1}},
};

// Also serves as the check that a kind exists: an unknown one is refused with EVENT_NOT_FOUND.
const Plan& DefaultPlan(std::string_view kind) {
    const auto* found = std::ranges::find(kDefaultPlans, kind, &Plan::kind);
    Require(found != kDefaultPlans.end(), ErrorType::EVENT_NOT_FOUND);
    return *found;
}

Plan PlanOf(const Call& call, std::string_view kind) {
    // Starts from a copy of the default, so that seqBase and kind stay when a stored row replaces
    // the times.
    Plan plan = DefaultPlan(kind);
    engine::Rows rows = call.database.Query(
        "SELECT firstBeginDt, periodMs, playMs, rewardMs, tailMs, lanes FROM event_plans WHERE kind = ?", {kind});
    if (rows.Next()) {
        // Filled by position: the columns of the query must stay in the order of EventPlan's
        // fields.
        plan.times = {"",
                      rows.Integer(0),
                      rows.Integer(1),
                      rows.Integer(2),
                      rows.Integer(3),
                      rows.Integer(4),
                      static_cast<int>(rows.Integer(5))};
    }
    return plan;
}

// Spreads the lanes evenly over one period. The star race has 96 hours and 2 lanes, so lane 1 runs
// 48 hours behind lane 0. The division comes first and drops any remainder.
int64_t LaneOffset(const EventPlan& times, int lane) {
    return times.periodMs / times.lanes * lane;
}

// For the star race, run 3 in lane 1 begins 48 + 3 * 96 = 336 hours after the first begin, turns
// to rewards at 408 and ends at 432. Its number is 2'000'000 + 3 * 2 + 1 = 2'000'007.
EventRun MakeRun(const Plan& plan, int64_t run, int lane) {
    const EventPlan& times = plan.times;
    const int64_t begin = times.firstBeginDt + LaneOffset(times, lane) + run * times.periodMs;
    const int64_t rewardBegin = begin + times.playMs;
    const int64_t rewardEnd = rewardBegin + times.rewardMs;
    // The tail keeps a run on after its rewards close: the treasure hunt's rewards end at hour
    // 144, the run itself at 168.
    return {plan.seqBase + run * times.lanes + lane, begin, rewardBegin, rewardEnd, rewardEnd + times.tailMs};
}

// Rows of the rank rewards: the amounts of the first ranks, then `rest` of the goods for the ranks down to the tenth.
std::vector<EventRewardWithRankInfo> RankRewards(std::initializer_list<int> gold, int restGoods, int rest) {
    constexpr int kRewardedRanks = 10;
    std::vector<EventRewardWithRankInfo> rows;
    for (const int amount : gold) {
        // The size before the push is the count of ranks already given, so the first row gets rank
        // 1.
        rows.push_back({{kGold, amount}, static_cast<int>(rows.size()) + 1});
    }
    while (rows.size() < kRewardedRanks) {
        rows.push_back({{restGoods, rest}, static_cast<int>(rows.size()) + 1});
    }
    return rows;
}

// One rate a goods, in the chest's three slots: gold; a booster or gift hearts; an item. The last of a slot always
// passes, so that every slot is filled.
std::vector<ChestRewardInfo> ChestRewards() {
    return {
        {1, 100, 100, {kGold}, 100, 300}, {2, 40, 60, {kBomb}, 1, 2},    {2, 30, 60, {kFirework}, 1, 2},
        {2, 30, 60, {kMirrorBall}, 1, 1}, {2, 100, 100, {kHeart}, 1, 2}, {3, 40, 60, {kHammer}, 1, 2},
        {3, 30, 60, {kIron}, 1, 1},       {3, 30, 60, {kPunch}, 1, 1},   {3, 100, 100, {kShuffle}, 1, 1},
    };
}

EventMSTInfo MasterOf(const EventRun& run, int64_t createdDt) {
    // The end goes before the reward times here, unlike in EventRun. All are plain integers, so a
    // swap would still compile.
    return {run.eventSeq, run.beginDt, run.endDt, run.rewardBeginDt, run.rewardEndDt, "Y", createdDt, createdDt};
}

template <class Master, class Rewards>
Master WithRewards(const EventRun& run, Rewards rewards) {
    // The creation time is the run's begin rather than now, so repeated calls describe a run in
    // the same way.
    Master master{MasterOf(run, run.beginDt)};
    // Must come before the move below, which leaves rewards without its rows.
    master.rewardInfoJson = engine::ToJson(rewards);
    master.rewardInfo = std::move(rewards);
    return master;
}

EventMstCheckmate CheckmateMaster(const EventRun& run) {
    constexpr int kCheckmateGold = 200;
    return {run.eventSeq, run.eventSeq, run.beginDt, run.endDt, "", "", {{{kGold, kCheckmateGold}, 1}}};
}

}  // namespace

std::vector<EventRun> RunsOn(const Call& call, std::string_view kind) {
    const Plan plan = PlanOf(call, kind);
    std::vector<EventRun> runs;
    for (int lane = 0; lane < plan.times.lanes; ++lane) {
        // Looks at one run a lane, the latest to have begun. That is enough because PlanEvent
        // demands a period at least as long as a run, so the lane's earlier runs are over.
        const int64_t since = call.now - plan.times.firstBeginDt - LaneOffset(plan.times, lane);
        // The lane has not started yet. Without this, a moment exactly one period early would
        // divide to run -1 and get a number below seqBase.
        if (since < 0) {
            continue;
        }
        const EventRun run = MakeRun(plan, since / plan.times.periodMs, lane);
        // Fails in the gap between two runs, when the period is longer than play, reward and tail
        // together.
        if (run.beginDt <= call.now && call.now < run.endDt) {
            runs.push_back(run);
        }
    }
    // Lane order is not begin order: at hour 100 of the star race, lane 0 is in the run begun at
    // 96 and lane 1 still in the one begun at 48.
    std::ranges::sort(runs, {}, &EventRun::beginDt);
    return runs;
}

std::optional<EventRun> RunOn(const Call& call, std::string_view kind) {
    std::vector<EventRun> runs = RunsOn(call, kind);
    return runs.empty() ? std::nullopt : std::optional(runs.front());
}

std::optional<EventRun> FindRun(const Call& call, std::string_view kind, int64_t eventSeq) {
    const Plan plan = PlanOf(call, kind);
    const int64_t number = eventSeq - plan.seqBase;
    // A negative number would give a negative remainder below, and so a lane that does not exist.
    if (number < 0) {
        return std::nullopt;
    }
    // Undoes MakeRun's numbering: 7 above the star race's base is run 7 / 2 = 3 in lane 7 % 2 = 1.
    return MakeRun(plan, number / plan.times.lanes, static_cast<int>(number % plan.times.lanes));
}

EventRun RequireRun(const Call& call, std::string_view kind, int64_t eventSeq) {
    const std::optional<EventRun> run = FindRun(call, kind, eventSeq);
    Require(run && run->beginDt <= call.now && call.now < run->endDt, ErrorType::EVENT_NOT_FOUND);
    return *run;
}

void PlanEvent(const Call& call, const EventPlan& plan) {
    // Called only for its refusal of an unknown kind.
    DefaultPlan(plan.kind);
    // The other functions divide by the period and by the lanes. A positive play time makes the
    // period positive too, and the last condition keeps a lane's runs from overlapping.
    Require(plan.playMs > 0 && plan.rewardMs >= 0 && plan.tailMs >= 0 && plan.lanes >= 1 &&
            plan.periodMs >= plan.playMs + plan.rewardMs + plan.tailMs);
    call.database.Execute(
        "REPLACE INTO event_plans VALUES (?, ?, ?, ?, ?, ?, ?)",
        {plan.kind, plan.firstBeginDt, plan.periodMs, plan.playMs, plan.rewardMs, plan.tailMs, int64_t{plan.lanes}});
}

EventPushResponse ScheduledMasters(const Call& call) {
    using namespace event_kind;
    EventPushResponse masters;
    if (const auto run = RunOn(call, kLeague)) {
        masters.mstChampsLeague = WithRewards<EventMstChampsLeague>(*run, RankRewards({1000, 500, 300}, kHammer, 1));
    }
    // The one kind sent as a list, since its two lanes overlap. The others take the earliest run,
    // and stay unset when none is on.
    for (const EventRun& run : RunsOn(call, kStarRace)) {
        masters.mstStarTournament.push_back(
            WithRewards<EventMstStarTournament>(run, RankRewards({1000, 500, 250}, kHammer, 1)));
    }
    if (const auto run = RunOn(call, kTeamRace)) {
        masters.mstTeamTournament = WithRewards<EventMstTeamTournament>(*run, RankRewards({600, 400, 200}, kGold, 100));
    }
    if (const auto run = RunOn(call, kTeamChest)) {
        masters.mstTeamChest = WithRewards<EventMstTeamChest>(*run, ChestRewards());
    }
    if (const auto run = RunOn(call, kTreasureHunt)) {
        masters.mstTreasureHunt = WithRewards<EventMstTreasureHunt>(*run, ChestRewards());
    }
    if (const auto run = RunOn(call, kCheckmate)) {
        masters.mstCheckmate = CheckmateMaster(*run);
    }
    return masters;
}

// PlanEvent inserts without naming columns, so their order here must match its values.
constexpr char kPlanTables[] = R"(
    CREATE TABLE IF NOT EXISTS event_plans (
        kind TEXT PRIMARY KEY, firstBeginDt INTEGER, periodMs INTEGER, playMs INTEGER, rewardMs INTEGER,
        tailMs INTEGER, lanes INTEGER);
)";

const Backend::Feature kEventPlanFeature{kPlanTables, [](Backend&) {}};

}  // namespace frizo::local_server
