// All stages in a row, with the lobby between them, and then all once more. The first round fills the caches of
// templates, clips and glyphs, each obstacle in its turn; whatever the second adds is a leak.
#include <fmt/core.h>
#include <malloc.h>

#include "engine/draw/draw_list.h"
#include "engine/draw/glyph_atlas.h"
#include "engine/storage/files.h"
#include "measure.h"

namespace frizo::measure {
namespace {

constexpr int kStagesBetweenReadings = 20;
constexpr double kMostGrowthMegabytes = 0.5;

// Less the pages of glyphs: the atlas renders each glyph when it is first seen, so a later round may still add a page
// until it starts afresh, a cache of its own and no leak. Its pages are told apart.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    const size_t glyphPages = engine::Use<engine::GlyphAtlas>().PageBytes();
    return static_cast<double>(heap.uordblks + heap.hblkhd - glyphPages) / kMegabyte;
}

double GlyphPageMegabytes() {
    return static_cast<double>(engine::Use<engine::GlyphAtlas>().PageBytes()) / kMegabyte;
}

double PlayRound(drive::Driver& driver, engine::DrawList& drawList, int round) {
    fmt::print("Heap in MB, less the pages of glyphs, after each {} stages of round {}:", kStagesBetweenReadings,
               round);
    for (int stage = 1; stage <= kStages; ++stage) {
        for (const std::string& command : {fmt::format("level {}", stage), fmt::format("stage {}", stage),
                                           std::string("auto"), std::string("wait 3"), std::string("lobby")}) {
            Do(driver, command);
            drawList.Build();
        }
        if (stage % kStagesBetweenReadings == 0) {
            fmt::print(" {:.2f}", HeapMegabytes());
        }
    }
    fmt::print("; the pages of glyphs {:.2f}\n", GlyphPageMegabytes());
    return HeapMegabytes();
}

}  // namespace

bool Memory(const Request&) {
    const engine::TemporaryFolder data;
    drive::Driver driver({.dataDir = data.Path(), .offline = true});
    engine::DrawList drawList;
    const double warm = PlayRound(driver, drawList, 1);
    const double growth = PlayRound(driver, drawList, 2) - warm;
    fmt::print("Memory: {:+.2f} MB over {} stages in a row.\n", growth, kStages);
    return growth <= kMostGrowthMegabytes;
}

}  // namespace frizo::measure
