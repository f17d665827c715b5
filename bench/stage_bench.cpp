/*
 * Times the stepping of a stage that waits for a move, and whole games that the bot plays.
 */
#include <benchmark/benchmark.h>

#include "drive/stage_player.h"
#include "engine/core/time.h"

namespace frizo {
namespace {

using namespace engine;

constexpr int kFullBoardStage = 12;

void FrameOfARestingStage(benchmark::State& state) {
    Runtime runtime;
    // Opened before the loop, so that its cost stays out of the timed frames.
    drive::StagePlayer(runtime).Open(kFullBoardStage);
    for (auto _ : state) {
        runtime.Step();
    }
}
BENCHMARK(FrameOfARestingStage)->Unit(benchmark::kMillisecond);

// A soak as well: each round plays the stage with another seed, and a stall ends the run.
void BotPlaysAStage(benchmark::State& state) {
    // Starts afresh for each stage, so the ten iterations play seeds 1 to 10.
    uint64_t seed = 0;
    double wins = 0;
    double frames = 0;
    for (auto _ : state) {
        Runtime runtime({.seed = ++seed});
        drive::StagePlayer player(runtime);
        player.Open(static_cast<int>(state.range()));
        wins += player.PlayToEnd();
        frames += static_cast<double>(Time::Frame());
    }
    state.counters["won"] = {wins, benchmark::Counter::kAvgIterations};
    // Inverted rate, hence seconds per frame, opening included: 2 s of CPU time over 4000 frames
    // gives 0.0005.
    state.counters["frame"] = {frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}
BENCHMARK(BotPlaysAStage)->DenseRange(1, 10)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace frizo
