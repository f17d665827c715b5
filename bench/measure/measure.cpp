/*
 * Helpers that the measurements share: two drive the game through text commands, two spread work
 * over forked processes. Faults travel as exceptions, which StartApart turns into a child's exit
 * status and RunApart hands on to its caller.
 */
#include "measure.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "engine/core/log.h"

namespace frizo::measure {

drive::Json Do(drive::Driver& driver, const std::string& command) {
    drive::Json answer = driver.Execute(command);
    if (!answer["ok"] || engine::FailureCount() > 0) {
        // What was on the screen tells where the fault lies.
        const std::string screen = driver.Execute("ui").dump();
        throw std::runtime_error(command + ": " + answer.value("error", "a failure was counted") + ", on " + screen);
    }
    return answer;
}

void Reach(drive::Driver& driver, const std::string& control) {
    constexpr int kMostTries = 120;
    for (int tries = 0; tries < kMostTries; ++tries) {
        Do(driver, "wait 0.5");
        // Asked through Execute, since a "no" is expected here and Do would throw. The same holds
        // for the presses below, of which at most one succeeds per round.
        if (driver.Execute("expect ui controls has " + control)["ok"]) {
            return;
        }
        for (const char* const wayOn : {"press Ok", "press Start", "press SkipPack", "press Close"}) {
            if (driver.Execute(wayOn)["ok"]) {
                break;
            }
        }
    }
    throw std::runtime_error(control + " stays out of reach: " + Do(driver, "ui").dump());
}

pid_t StartApart(const std::function<void()>& work) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("no further process can be started");
    }
    if (child > 0) {
        return child;
    }
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::exit(EXIT_FAILURE);
    }
    // The child must end here: on return it would go on with its parent's code, such as the loop
    // of RunApart.
    std::exit(EXIT_SUCCESS);
}

void RunApart(size_t count, int jobs, const std::function<void(size_t)>& work,
              const std::function<void(size_t, int)>& ended) {
    std::map<pid_t, size_t> running;
    size_t started = 0;
    for (size_t done = 0; done < count; ++done) {
        // Keeps up to `jobs` running: with count 5 and jobs 2, pieces 0 and 1 start first, and
        // piece 2 once either ends.
        for (; started < std::min(done + static_cast<size_t>(jobs), count); ++started) {
            running[StartApart([&work, started] { work(started); })] = started;
        }
        int status = 0;
        // Answers for any child of this process, so the caller must have no others running.
        const pid_t child = wait(&status);
        ended(running[child], status);
        running.erase(child);
    }
}

}  // namespace frizo::measure
