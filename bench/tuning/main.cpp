// Lets the bot play the stages of a source over many seeds, and prints what is needed to set moves and star scores.
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "bake/stages/stage_source.h"
#include "drive/stage_player.h"
#include "drive/stage_source.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "game/player/quick_start.h"
#include "game/stage/gameflow/board_queries.h"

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

// What a won game leaves for the figures.
struct Win {
    int moves = 0;
    int score = 0;
    int stars = 0;
    // Element N is the score once N moves have been made, up to the move that meets the goals: the bonus that the
    // moves left over bring comes after.
    std::vector<int> scoreAfterMove;
};

struct Tally {
    std::vector<Win> wins;
    int faults = 0;
};

// Star scores by the rule of the tuning notes: the first is what a win has scored halfway through its moves, so that
// it falls mid-stage; the others come from the winning scores, but within limits that keep the first about a third
// along the bar (which is as long as the third star's score).
constexpr int kStarRounding = 100;
constexpr double kThirdStarLeast = 2.5;
constexpr double kThirdStarMost = 3.5;
constexpr double kSecondStarLeast = 1.6;
constexpr double kSecondStarMostOfThird = 0.8;
// The percentiles of the winning scores for the second and third stars; in the lessons most wins get three.
constexpr std::array kStarPercentiles{30, 70};
constexpr std::array kLessonStarPercentiles{10, 25};
constexpr int kLastLesson = 10;

constexpr int kInTheBonus = 1000;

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

// Keeps the score at the end of each move, until the goals are met.
void NoteScore(std::vector<int>& scoreAfterMove) {
    const Handle<FrizoGameManager> game = FrizoGameManager::I();
    if (!game || game->eGameState == eState_SUCCESS || game->bIsSuccess) {
        return;
    }
    const auto move = static_cast<size_t>(game->snUsedTurn);
    scoreAfterMove.resize(std::max(scoreAfterMove.size(), move + 1));
    scoreAfterMove[move] = game->snUserScore;
}

void Play(const bake::CompiledStage& stage, uint64_t seed, Tally& tally) {
    engine::Runtime runtime({.seed = seed});
    drive::StagePlayer player(runtime);
    try {
        Open(player, stage);
        std::vector<int> scoreAfterMove;
        player.WatchFrames([&] { NoteScore(scoreAfterMove); });
        if (player.PlayToEnd()) {
            tally.wins.push_back({.moves = Game().snUsedTurn,
                                  .score = Game().snUserScore,
                                  .stars = std::max(Game().nStarGrade, 1),
                                  .scoreAfterMove = std::move(scoreAfterMove)});
        }
    } catch (const std::exception& error) {
        engine::LogFailure("{}", error.what());
    }
    if (engine::TakeFailureCount() > 0) {
        fmt::print(stderr, "that was {} on seed {}\n", stage.heading.text, seed);
        ++tally.faults;
    }
}

template <typename Field>
std::vector<int> Each(const std::vector<Win>& wins, Field field) {
    std::vector<int> values;
    for (const Win& win : wins) {
        values.push_back(field(win));
    }
    return values;
}

int Percentile(std::vector<int> values, int percent) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

constexpr int kMedian = 50;

// In percent of the win's moves, or kInTheBonus.
int FirstStarShare(const Win& win, int firstStar) {
    const auto reached = std::ranges::find_if(win.scoreAfterMove, [&](int score) { return score >= firstStar; });
    if (reached == win.scoreAfterMove.end()) {
        return kInTheBonus;
    }
    return static_cast<int>(reached - win.scoreAfterMove.begin()) * 100 / std::max(win.moves, 1);
}

int HalfwayScore(const Win& win) {
    const auto halfway = static_cast<size_t>((win.moves + 1) / 2);
    return halfway < win.scoreAfterMove.size() ? win.scoreAfterMove[halfway] : 0;
}

// The median share of a win's moves at which the first star came, and how many of the wins had it before the bonus.
std::string FirstStar(const std::vector<Win>& wins, int firstStar) {
    if (wins.empty()) {
        return "- | -";
    }
    const std::vector<int> shares = Each(wins, [&](const Win& win) { return FirstStarShare(win, firstStar); });
    const int median = Percentile(shares, kMedian);
    const auto beforeBonus = std::ranges::count_if(shares, [](int share) { return share < kInTheBonus; });
    const std::string at = median == kInTheBonus ? "bonus" : fmt::format("{}%", median);
    return fmt::format("{} | {}%", at, beforeBonus * 100 / std::ssize(shares));
}

int Round(double score) {
    return std::max(kStarRounding, static_cast<int>(score / kStarRounding + 0.5) * kStarRounding);
}

std::array<int, 3> RuleStars(const std::vector<Win>& wins, bool isLesson) {
    const std::vector<int> scores = Each(wins, [](const Win& win) { return win.score; });
    const auto& percentiles = isLesson ? kLessonStarPercentiles : kStarPercentiles;
    const int first = Round(Percentile(Each(wins, HalfwayScore), kMedian));
    const int third =
        Round(std::clamp<double>(Percentile(scores, percentiles[1]), first * kThirdStarLeast, first * kThirdStarMost));
    const int second = Round(std::clamp<double>(Percentile(scores, percentiles[0]), first * kSecondStarLeast,
                                                third * kSecondStarMostOfThird));
    return {first, second, third};
}

// How many wins would get one, two and three stars with those scores; a win short of the first still gets one.
std::array<int, 3> WinsByStars(const std::vector<Win>& wins, const std::array<int, 3>& stars) {
    std::array<int, 3> counts{};
    for (const Win& win : wins) {
        ++counts.at(std::max<size_t>(std::ranges::count_if(stars, [&](int star) { return win.score >= star; }), 1) - 1);
    }
    return counts;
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

std::array<int, 3> GameStars(const std::vector<Win>& wins) {
    std::array<int, 3> counts{};
    for (const Win& win : wins) {
        ++counts.at(win.stars - 1);
    }
    return counts;
}

bool IsLesson(const bake::CompiledStage& stage) {
    return stage.heading.text.starts_with("stage ") && NumberOf(stage) <= kLastLesson;
}

// Prints the stage's row, and returns how many of its games stalled or counted a failure.
int Measure(const bake::CompiledStage& stage, int seeds) {
    Tally tally;
    for (int seed = 1; seed <= seeds; ++seed) {
        Play(stage, seed, tally);
    }
    const std::array<int, 3>& stars = stage.file.stageInfo.nStarGetScore;
    const std::array<int, 3> ruleStars = RuleStars(tally.wins, IsLesson(stage));
    fmt::print("| {} | {} | {}% | {} | {} | {} | {} | {} | {} | {} | {} |\n", stage.heading.text,
               stage.file.stageInfo.turn, std::ssize(tally.wins) * 100 / seeds,
               Percentiles(Each(tally.wins, [](const Win& win) { return win.moves; })),
               Percentiles(Each(tally.wins, [](const Win& win) { return win.score; })), fmt::join(stars, " "),
               fmt::join(GameStars(tally.wins), " "), FirstStar(tally.wins, stars[0]), fmt::join(ruleStars, " "),
               fmt::join(WinsByStars(tally.wins, ruleStars), " "), FirstStar(tally.wins, ruleStars[0]));
    std::fflush(stdout);
    return tally.faults;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Request request = ReadRequest({argv + 1, argv + argc});
        engine::SetLogThreshold(engine::LogLevel::Error);
        fmt::print(
            "| Stage | Moves | Won | Moves used (percentiles {}) | Score (the same) | Stars | Wins of 1, 2, 3 stars "
            "| First star at (median share of a win's moves) | before the bonus (wins) | Stars by the rule "
            "| their wins of 1, 2, 3 | their first star at | before the bonus |\n",
            fmt::join(kPercentiles, " "));
        fmt::print("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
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
