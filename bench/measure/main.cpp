/*
 * Turns the command line into a list of measurements and one Request that they share, then runs
 * them in turn. Names and options are looked up in two tables, so a new one needs an entry there
 * and a line in the usage text. A false answer or an exception ends the process with a failing
 * exit code.
 */
#include <fmt/core.h>

#include <map>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "measure.h"

namespace {

using namespace frizo::measure;

constexpr auto kUsage = R"(usage: bench/run [speed] [soak] [roams] [kills] [memory] [lobby] [damage] [lessons] [OPTIONS]
Without a name, all but roams, lobby, damage and lessons, which are the soak's roams, the busy lobby's speed alone, the
starts on a damaged data folder and the lobby's lessons under disturbances. See docs/performance.md.
  --seeds N       of the soak, for each stage and player (20), of each damage drawn at random (1), of the lessons (1)
  --first-seed N  of the soak, the kills, the damage and the lessons (1)
  --kills N       (200)
  --jobs N        games of the soak, starts on damaged folders or lessons' cases at once (one for each core))";

using Measurement = bool (*)(const Request&);

const std::map<std::string_view, Measurement> kMeasurements = {
    {"speed", Speed},   {"soak", Soak},   {"roams", Roam},           {"kills", Kills},
    {"memory", Memory}, {"lobby", Lobby}, {"damage", DamagedFolder}, {"lessons", LessonSweep}};
const std::map<std::string_view, int Request::*> kOptions = {{"--seeds", &Request::seeds},
                                                             {"--first-seed", &Request::firstSeed},
                                                             {"--kills", &Request::kills},
                                                             {"--jobs", &Request::jobs}};

// Words are all read before anything runs, so "soak --seeds 5" and "--seeds 5 soak" do the same. A
// name given twice runs twice.
bool Run(const std::vector<std::string_view>& words) {
    Request request{.jobs = static_cast<int>(std::thread::hardware_concurrency())};
    std::vector<Measurement> chosen;
    for (size_t index = 0; index < words.size(); ++index) {
        // A missing or unreadable number becomes 0, which the check for a positive value below
        // refuses along with negative ones.
        const int value = index + 1 < words.size() ? engine::ParseInt(words[index + 1]).value_or(0) : 0;
        if (kMeasurements.contains(words[index])) {
            chosen.push_back(kMeasurements.at(words[index]));
        } else if (kOptions.contains(words[index]) && value > 0) {
            // The increment steps over the option's value, which would otherwise be read as a name
            // and refused.
            request.*kOptions.at(words[index++]) = value;
        } else {
            throw std::runtime_error(kUsage);
        }
    }
    if (chosen.empty()) {
        chosen = {Speed, Memory, Kills, Soak};
    }
    // Counting, unlike a test that stops at the first false, lets the later measurements run after
    // one has found a fault. An exception still ends the run.
    return std::ranges::count_if(chosen, [&](Measurement measure) { return !measure(request); }) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        engine::SetLogThreshold(engine::LogLevel::Failure);
        return Run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
