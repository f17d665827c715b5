/*
 * Times two engine workloads with Google Benchmark: stepping and drawing 2000 moving sprites, and
 * copying a template. Each builds its scene from inline markup before the timed loop, so parsing
 * stays out of the figures. A Runtime stands first in both, and its Step moves the scene on.
 */
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/draw/draw_list.h"
#include "engine/motion/tween.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

// The budget is 0.4 ms and one draw call.
void StepAndDraw2000TweenedSprites(benchmark::State& state) {
    Runtime runtime;
    const Handle<Node> board = Instantiate(Templates::FromText(R"(<node><for each="i" in="0..1999">
        <Sprite pos="${i % 40 * 16 - 320} ${floor(i / 40) * 24 - 600}" sprite="badge_red" order="${i % 7}"/>
    </for></node>)"));
    for (const Handle<Node>& sprite : board->Children()) {
        // Each sprite heads for its mirror point through the origin, such as (-320, -600) to (320,
        // 600), and the endless yoyo keeps them moving however many iterations run.
        Tween::Move(*sprite, -sprite->position, 1).SetYoyo(Tween::kForever);
    }
    DrawList list;
    for (auto _ : state) {
        runtime.Step();
        benchmark::DoNotOptimize(&list.Build());
    }
    // Built once more after timing; the batch count is reported, not enforced.
    state.counters["drawCalls"] = static_cast<double>(list.Build().batches.size());
}
BENCHMARK(StepAndDraw2000TweenedSprites)->Unit(benchmark::kMillisecond);

// The budget is 0.2 ms.
void Copy250NodeTemplate(benchmark::State& state) {
    Runtime runtime;
    // 83 rows of three nodes, plus the Panel, make 250.
    const Handle<Node> original = Templates::FromText(R"(<Panel><for each="i" in="1..83">
        <Sprite name="Row${i}" sprite="button_green" size="300 100">
            <Sprite name="Icon" sprite="badge_red"/>
            <Label name="Caption" text="Row ${i}" size="200 40"/>
        </Sprite>
    </for></Panel>)");
    for (auto _ : state) {
        const Handle<Node> copy = Instantiate(original);
        // Clearing away the copy is untimed, so only Instantiate counts, and copies don't pile up.
        state.PauseTiming();
        copy->Destroy();
        runtime.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(Copy250NodeTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
