// Lets the bot play the stages of a source over many seeds, and prints what is needed to set moves and star scores.
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "bake/stages/stage_source.h"
#include "drive/stage_player.h"
#include "drive/stage_source.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "game/gameflow/board_queries.h"
#include "game/player/quick_start.h"

namespace {

using namespace frizo;

constexpr auto kUsage = R"(usage: frizo-tune [--seeds N] [--moves N] SOURCE [NUMBER...]
Plays the stages of those numbers in a file of content/stages, or all of them, without boosters or items.
  --seeds N  games for each stage, on the seeds 1 to N (20)
  --moves N  in place of each stage's own; with plenty, the moves used are the moves needed
)";
constexpr std::array kPercentiles{0, 10, 30, 50, 70, 90};

struct Request {
    int seeds = 20;
    std::optional<int> moves;
    std::string source;
    std::vector<int> numbers;
};

// Moves and scores are those of the games that were won.
struct Tally {
    std::vector<int> moves;
    std::vector<int> scores;
    std::array<int, 3> winsByStars{};
    int faults = 0;
};

int ToNumber(std::string_view word) {
    const std::optional<int> number = engine::ParseInt(word);
    if (!number || *number < 0) {
        throw std::runtime_error(kUsage);
    }
    return *number;
}

Request ReadRequest(const std::vector<std::string_view>& words) {
    Request request;
    for (size_t index = 0; index < words.size(); ++index) {
        const bool hasValue = index + 1 < words.size();
        if (words[index] == "--seeds" && hasValue) {
            request.seeds = ToNumber(words[++index]);
        } else if (words[index] == "--moves" && hasValue) {
            request.moves = ToNumber(words[++index]);
        } else if (request.source.empty()) {
            request.source = words[index];
        } else {
            request.numbers.push_back(ToNumber(words[index]));
        }
    }
    if (request.source.empty() || request.source.starts_with('-') || request.seeds == 0) {
        throw std::runtime_error(kUsage);
    }
    return request;
}

int NumberOf(const bake::CompiledStage& stage) {
    return ToNumber(engine::SplitWords(stage.heading.text).at(1));
}

void Open(drive::StagePlayer& player, const bake::CompiledStage& stage) {
    StartWithoutTitle();
    drive::UseStage(stage.file, NumberOf(stage));
    if (stage.heading.text.starts_with("boss")) {
        player.OpenBoss(NumberOf(stage));
    } else if (stage.heading.text.starts_with("checkmate")) {
        player.OpenCheckMate();
    } else {
        player.Open(NumberOf(stage));
    }
}

void Play(const bake::CompiledStage& stage, uint64_t seed, Tally& tally) {
    engine::Runtime runtime({.seed = seed});
    drive::StagePlayer player(runtime);
    try {
        Open(player, stage);
        if (player.PlayToEnd()) {
            tally.moves.push_back(Game().snUsedTurn);
            tally.scores.push_back(Game().snUserScore);
            ++tally.winsByStars.at(std::max(Game().nStarGrade, 1) - 1);
        }
    } catch (const std::exception& error) {
        engine::LogFailure("{}", error.what());
    }
    if (engine::TakeFailureCount() > 0) {
        fmt::print(stderr, "that was {} on seed {}\n", stage.heading.text, seed);
        ++tally.faults;
    }
}

std::string Percentiles(std::vector<int> values) {
    if (values.empty()) {
        return "-";
    }
    std::ranges::sort(values);
    std::vector<int> picked;
    for (const int percent : kPercentiles) {
        picked.push_back(values[(values.size() - 1) * percent / 100]);
    }
    return fmt::format("{}", fmt::join(picked, " "));
}

// Prints the stage's row, and returns how many of its games stalled or counted a failure.
int Measure(const bake::CompiledStage& stage, int seeds) {
    Tally tally;
    for (int seed = 1; seed <= seeds; ++seed) {
        Play(stage, seed, tally);
    }
    fmt::print("| {} | {} | {}% | {} | {} | {} |\n", stage.heading.text, stage.file.stageInfo.turn,
               std::ssize(tally.moves) * 100 / seeds, Percentiles(tally.moves), Percentiles(tally.scores),
               fmt::join(tally.winsByStars, " "));
    std::fflush(stdout);
    return tally.faults;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Request request = ReadRequest({argv + 1, argv + argc});
        engine::SetLogThreshold(engine::LogLevel::Error);
        fmt::print("| Stage | Moves | Won | Moves used (percentiles {}) | Score (the same) | Wins of 1, 2, 3 stars |\n",
                   fmt::join(kPercentiles, " "));
        fmt::print("|---|---|---|---|---|---|\n");
        int faults = 0;
        for (const std::vector<bake::Line>& lines : bake::SplitStages(bake::ReadLines(request.source))) {
            bake::CompiledStage stage = bake::CompileStage(lines);
            if (request.numbers.empty() || std::ranges::count(request.numbers, NumberOf(stage)) > 0) {
                stage.file.stageInfo.turn = request.moves.value_or(stage.file.stageInfo.turn);
                faults += Measure(stage, request.seeds);
            }
        }
        return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
