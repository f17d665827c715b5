// Frames are timed by the CPU time of the game's thread, which other work on the machine disturbs far less than the
// wall clock. The table is a report: a figure over its budget is marked, and is no fault.
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <numeric>

#include "busy_lobby.h"
#include "drive/stage_bot.h"
#include "drive/stage_player.h"
#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/window/window.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/startup/scene_names.h"
#include "measure.h"

namespace frizo::measure {
namespace {

namespace fs = std::filesystem;
using drive::StagePlayer;

constexpr int kRounds = 5;
constexpr int kStarts = 9;
constexpr int kFramesOfThought = 30;
constexpr int kStageInWindow = 90;
constexpr int kFramesOfOpening = 30;
constexpr int kFramesBetweenGlances = 50;
constexpr int kFramesOfLobby = 300;
constexpr int kFramesInWindow = 300;
constexpr double kSecondsOfPopup = 1.5;
// Nine by nine, with the two blocks of `pair` side by side in the middle.
constexpr auto kFullBoard = R"(stage 1
moves 30
colours R Y G B
goals red 900, blue 900
stars 1000 2000 3000
: . . . . . . . . .
: . . . . . . . . .
: . . . . . . . . .
: . . . . . . . . .
: . . . . {} . . .
: . . . . . . . . .
: . . . . . . . . .
: . . . . . . . . .
: . . . . . . . . .
)";
constexpr Point kMiddle{5, 5};

void PrintRow(std::string_view what, double figure, double budget, std::string_view unit) {
    fmt::print("| {} | {:.3g}{} | {:.3g}{} |{}\n", what, figure, unit, budget, unit, figure > budget ? " OVER" : "");
    std::fflush(stdout);
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / std::ssize(values);
}

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Steps the game, and keeps what each frame cost.
struct Stopwatch {
    void Frame() {
        const double start = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double wallStart = Milliseconds(CLOCK_MONOTONIC);
        Runtime::Current().Step();
        drawCalls.push_back(window ? Show() : std::ssize(drawList.Build().batches));
        frames.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - start);
        wallFrames.push_back(Milliseconds(CLOCK_MONOTONIC) - wallStart);
    }

    int Show() const {
        window->Draw();
        window->Present();
        return window->DrawCalls();
    }

    void Run(int count) {
        for (; count > 0; --count) {
            Frame();
        }
    }

    // The driver draws nothing, so the first list built on a screen renders all its glyphs into the atlas, which a
    // player's game did frame by frame as each appeared: that frame is not counted.
    void RunDrawnBefore(int count) {
        Frame();
        frames.clear();
        wallFrames.clear();
        drawCalls.clear();
        Run(count);
    }

    void RunToRest() {
        StagePlayer::RestWatch watch;
        do {
            Frame();
        } while (!watch.HasComeToRest() && !(FrizoGameManager::I() && StagePlayer::HasEnded()));
    }

    void Move(Point cell) {
        Input::QueueTap(Board().CellAt(cell)->GetNode().WorldPosition());
        RunToRest();
    }

    void PlayMoves(int moves) {
        for (; moves > 0 && !StagePlayer::HasEnded(); --moves) {
            Run(kFramesOfThought);
            Move(drive::StageBot().ChooseMove().value());
        }
    }

    void OpenStage() {
        Scenes::Load(kGameScene);
        RunToRest();
    }

    Window* window = nullptr;
    DrawList drawList;
    std::vector<double> frames;
    std::vector<double> wallFrames;
    std::vector<double> drawCalls;
};

void OpenFullBoard(drive::Driver& driver, std::string_view pair) {
    const TemporaryFolder folder;
    const fs::path source = folder.Path() / "full_board.txt";
    WriteFileAtomically(source, fmt::format(kFullBoard, pair));
    Do(driver, "stage " + source.string());
}

void MeasureFrames() {
    constexpr int kMoves = 20;
    Stopwatch play;
    Stopwatch combinations;
    for (int seed = 1; seed <= kRounds; ++seed) {
        drive::Driver driver({.offline = true, .seed = seed});
        Do(driver, fmt::format("level {}", kStageInWindow));
        OpenFullBoard(driver, ". .");
        play.PlayMoves(kMoves);
        for (const char* const pair : {"R@ R*", "R@ B@"}) {
            OpenFullBoard(driver, pair);
            combinations.Move(kMiddle);
        }
    }
    PrintRow("Logic and draw list, full board: mean frame", Mean(play.frames), 0.25, " ms");
    PrintRow("The same, 99th percentile of ball + bomb and ball + ball", Percentile(combinations.frames, 99), 1, " ms");
    PrintRow("Draw calls, full board: the most in any frame of play", Percentile(play.drawCalls, 100), 30, "");
    PrintRow("The same, in those combinations", Percentile(combinations.drawCalls, 100), 30, "");
}

void MeasureEveryStage() {
    drive::Driver driver({.offline = true});
    std::vector<double> longest;
    double drawCalls = 0;
    for (int stage = 1; stage <= kStages; ++stage) {
        Do(driver, fmt::format("level {}", stage));
        Do(driver, "lobby");
        Stopwatch opening;
        opening.OpenStage();
        longest.push_back(Percentile(opening.frames, 100));
        drawCalls = std::max(drawCalls, opening.drawCalls.back());
    }
    PrintRow("The same, the most of any stage at rest", drawCalls, 30, "");
    PrintRow("Opening the first stage of a run: longest frame", longest.front(), 50, " ms");
    PrintRow("The same, any later stage", Percentile({longest.begin() + 1, longest.end()}, 100), 50, " ms");
}

// Shows a frame now and then while the driver steps.
struct Glances : Service {
    void Run(Phase phase) override {
        if (window && phase == Phase::Outgoing && Time::Frame() % kFramesBetweenGlances == 0) {
            window->Draw();
            window->Present();
        }
    }
    Window* window = nullptr;
};

// Times the frames that the driver steps, by the game thread's CPU time from the end of one to the end of the next.
struct FrameClock : Service {
    void Run(Phase phase) override {
        if (phase == Phase::Outgoing && running) {
            const double now = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
            longest = std::max(longest, now - last);
            last = now;
        }
    }
    void Start() {
        running = true;
        longest = 0;
        last = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    }
    double Stop() {
        running = false;
        return longest;
    }
    bool running = false;
    double last = 0;
    double longest = 0;
};

// The way of a player, so that the pictures of the title and the lobby have been loaded too.
void PlayInWindow(const fs::path& dataDir) {
    drive::Driver driver({.dataDir = dataDir, .offline = true});
    Do(driver, fmt::format("level {}", kStageInWindow));
    Window window({.title = "Frizo"});
    Use<Glances>().window = &window;
    Do(driver, "boot");
    Reach(driver, "Play");
    Do(driver, "press Play");
    Do(driver, "wait 1");
    Use<Glances>().window = nullptr;
    Stopwatch stopwatch{.window = &window};
    Scenes::Load(kGameScene);
    stopwatch.Run(kFramesOfOpening);
    PrintRow("The same, a first stage in a window, with drawing", Percentile(stopwatch.frames, 100), 50, " ms");
    Use<Glances>().window = &window;
    Do(driver, "auto");
}

// Without a window, as a stage's opening is timed: the busy lobby's mean frames, the longest frame of opening it from a
// stage, and of each thing that its home tab opens, each closed again before the next.
void MeasureBusyLobby() {
    drive::Driver driver({});
    MakeLobbyBusy(driver);
    Stopwatch chat;
    chat.RunDrawnBefore(kFramesOfLobby);
    Do(driver, "press HomeTab");
    Do(driver, "wait 2");
    Stopwatch home;
    home.RunDrawnBefore(kFramesOfLobby);
    PrintRow("Logic and draw list, busy lobby: mean frame of the home tab", Mean(home.frames), 0.25, " ms");
    PrintRow("The same, the team tab's chat of 40 lines", Mean(chat.frames), 0.25, " ms");
    const std::vector<std::string> openers = LobbyOpeners();
    FrameClock& clock = Use<FrameClock>();
    Do(driver, "stage 52");
    Do(driver, "wait 2");
    clock.Start();
    Do(driver, "lobby");
    PrintRow("Opening the busy lobby from a stage: longest frame", clock.Stop(), 33, " ms");
    // For what the lobby offers on its own after a stage, which is closed before the first tap.
    Do(driver, "wait 3");
    for (const std::string& opener : openers) {
        if (!BackToLobby(driver) || !driver.Execute("until ui controls has " + opener)["ok"]) {
            fmt::print("| The same, opening {} | out of reach | |\n", opener);
            continue;
        }
        clock.Start();
        QueueTapOn(opener);
        driver.DeliverInput();
        driver.GetRuntime().StepFor(kSecondsOfPopup);
        PrintRow("The same, opening " + opener, clock.Stop(), 33, " ms");
    }
}

// The lobby as busy as it gets, drawn now and then, for its peak of memory.
void BusyLobbyInWindow(const fs::path& dataDir) {
    drive::Driver driver({.dataDir = dataDir});
    Window window({.title = "Frizo"});
    Use<Glances>().window = &window;
    MakeLobbyBusy(driver);
    Do(driver, "wait 2");
    Do(driver, "press HomeTab");
    Do(driver, "wait 2");
}

// A full board played by the bot in a window, each frame drawn: its median frame by the wall clock.
double MedianFrameOfBoardInWindow() {
    constexpr int kMoves = 10;
    drive::Driver driver({.offline = true, .seed = 1});
    Do(driver, fmt::format("level {}", kStageInWindow));
    Window window({.title = "Frizo"});
    OpenFullBoard(driver, ". .");
    Stopwatch play{.window = &window};
    play.PlayMoves(kMoves);
    return Percentile(play.wallFrames, 50);
}

// The bare program's median frame, which it prints before its slowest.
double MedianFrameOfBareSprites() {
    const fs::path program = Runtime::ContentBesideProgram().parent_path() / "bare-sprites";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(
        popen(fmt::format("{} {}", program.string(), kFramesInWindow).c_str(), "r"), pclose);
    double median = 0;
    if (!output || std::fscanf(output.get(), "%lf", &median) != 1) {
        throw std::runtime_error("bare-sprites has not been built, or drew nothing");
    }
    return median;
}

void MeasureDrawnFrames() {
    constexpr int kRuns = 3;
    // Both draw as fast as they can, for a frame timed by what it costs rather than by the display's pace.
    setenv("SDL_RENDER_VSYNC", "0", true);
    std::vector<double> bare;
    std::vector<double> game;
    for (int run = 0; run < kRuns; ++run) {
        bare.push_back(MedianFrameOfBareSprites());
        game.push_back(MedianFrameOfBoardInWindow());
    }
    const double bareFrame = Percentile(bare, 50);
    PrintRow(fmt::format("A drawn frame of a full board in a window, median (the bare sprites: {:.2f} ms)", bareFrame),
             Percentile(game, 50), 2 * bareFrame, " ms");
}

struct Cost {
    double milliseconds;
    double peakMegabytes;
};

Cost CostOf(const std::function<void()>& work) {
    const double start = Milliseconds(CLOCK_MONOTONIC);
    int status = 0;
    rusage usage{};
    wait4(StartApart(work), &status, 0, &usage);
    if (status != 0) {
        throw std::runtime_error("a measurement did not run to its end");
    }
    return {Milliseconds(CLOCK_MONOTONIC) - start, static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte};
}

Cost CostOfFirstFrame(const char* name, const fs::path& dataHome) {
    return CostOf([&] {
        const fs::path folder = Runtime::ContentBesideProgram().parent_path();
        setenv("LD_PRELOAD", (folder / "first-frame.so").c_str(), true);
        setenv("XDG_DATA_HOME", dataHome.c_str(), true);
        execl((folder / name).c_str(), name, nullptr);
        throw std::runtime_error(fmt::format("{} has not been built", name));
    });
}

void MeasureInWindow() {
    const TemporaryFolder data;
    std::vector<double> bareStarts;
    std::vector<double> gameStarts;
    double barePeak = 0;
    for (int start = 0; start < kStarts; ++start) {
        const Cost bare = CostOfFirstFrame("bare-window", data.Path());
        barePeak = bare.peakMegabytes;
        bareStarts.push_back(bare.milliseconds);
        gameStarts.push_back(CostOfFirstFrame("frizo", data.Path()).milliseconds);
    }
    const double peak = CostOf([&] { PlayInWindow(data.Path() / "player"); }).peakMegabytes;
    const double lobbyPeak = CostOf([&] { BusyLobbyInWindow(data.Path() / "busy"); }).peakMegabytes;
    const double bareStart = Percentile(bareStarts, 50);
    PrintRow(fmt::format("Start to first frame (a bare window: {:.0f} ms)", bareStart), Percentile(gameStarts, 50),
             1.5 * bareStart, " ms");
    PrintRow(fmt::format("Peak memory in a stage, above a bare window's {:.0f} MB", barePeak), peak - barePeak, 100,
             " MB");
    PrintRow("The same, in the busy lobby", lobbyPeak - barePeak, 100, " MB");
}

double LoadOfTheMachine() {
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

}  // namespace

bool Speed(const Request&) {
    fmt::print("| What | Measured | At most |\n|---|---|---|\n");
    // Apart, because a process hands its peak of memory on to those that it starts.
    CostOf(MeasureFrames);
    CostOf(MeasureEveryStage);
    CostOf(MeasureBusyLobby);
    CostOf(MeasureDrawnFrames);
    MeasureInWindow();
    fmt::print("The machine's load was {:.1f}, on {} cores.\n", LoadOfTheMachine(), sysconf(_SC_NPROCESSORS_ONLN));
    return true;
}

bool Lobby(const Request&) {
    fmt::print("| What | Measured | At most |\n|---|---|---|\n");
    CostOf(MeasureBusyLobby);
    const TemporaryFolder data;
    const double barePeak = CostOfFirstFrame("bare-window", data.Path()).peakMegabytes;
    const double lobbyPeak = CostOf([&] { BusyLobbyInWindow(data.Path() / "busy"); }).peakMegabytes;
    PrintRow(fmt::format("Peak memory in the busy lobby, above a bare window's {:.0f} MB", barePeak),
             lobbyPeak - barePeak, 100, " MB");
    fmt::print("The machine's load was {:.1f}, on {} cores.\n", LoadOfTheMachine(), sysconf(_SC_NPROCESSORS_ONLN));
    return true;
}

}  // namespace frizo::measure
