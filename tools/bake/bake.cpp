#include "bake/bake.h"

#include <fmt/format.h>

#include "bake/steps.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

struct Step {
    std::string_view source;  // The file or folder that it reads.
    std::string_view target;  // The folder that it alone fills.
    void (*run)(Job& job);
};

constexpr Step kSteps[] = {
    {"art", "atlases", BakeAtlases},       {"clips", "clips", CopyFiles},    {"fonts.txt", "fonts", BakeFonts},
    {"scenes", "scenes", CopyFiles},       {"sounds", "sounds", BakeSounds}, {"tables", "tables", CopyFiles},
    {"templates", "templates", CopyFiles}, {"texts", "texts", BakeTexts},    {"stages", "bundles", BakeStages},
};

// Changes when this program or a source is touched, and when a source comes or goes.
std::string Fingerprint(const Path& source) {
    std::vector<Path> inputs = fs::is_regular_file(source) ? std::vector{source} : FilesBelow(source);
    inputs.push_back("/proc/self/exe");
    std::string facts;
    for (const Path& file : inputs) {
        facts += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                             fs::last_write_time(file).time_since_epoch().count());
    }
    return Digest(facts);
}

std::string Listing(const Path& folder) {
    std::string names;
    for (const Path& file : FilesBelow(folder)) {
        names += file.string();
    }
    return Digest(names);
}

// Runs the step unless its stamp shows that nothing changed since it last succeeded.
std::set<std::string> Run(const Step& step, const Path& sourceFolder, const Path& outFolder, const Cache& cache) {
    const Path source = sourceFolder / step.source;
    const Path target = outFolder / step.target;
    const Path stamp = outFolder / ".stamps" / step.target;
    const std::string inputs = Fingerprint(source);
    if (fs::exists(stamp) && ReadFile(stamp) == inputs + Listing(target)) {
        return {};
    }
    fs::remove(stamp);
    fs::create_directories(target);
    Job job(source, target, cache);
    job.Try([&] { step.run(job); });
    if (job.Errors().empty()) {
        job.RemoveStaleFiles();
        WriteFile(stamp, inputs + Listing(target));
    }
    return job.Errors();
}

}  // namespace

std::vector<std::string> Bake(const Path& sourceFolder, const Path& outFolder) {
    const Cache cache(outFolder / ".." / "bake-cache");
    std::vector<std::string> errors;
    for (const Step& step : kSteps) {
        std::ranges::copy(Run(step, sourceFolder, outFolder, cache), std::back_inserter(errors));
    }
    return errors;
}

}  // namespace bake
