// The measurements of bench/run. Each prints its figures, and answers false when it found a fault.
#pragma once

#include <sys/types.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"

namespace frizo::measure {

inline constexpr int kStages = 100;
inline constexpr double kMegabyte = 1024 * 1024;

struct Request {
    int firstSeed = 1;
    // None given: each measurement takes its own count.
    int seeds = 0;
    int kills = 200;
    int jobs = 1;

    int SeedsOr(int byDefault) const { return seeds > 0 ? seeds : byDefault; }
};

bool Soak(const Request& request);
// The soak's roams from the splash alone, without its stages.
bool Roam(const Request& request);
bool Kills(const Request& request);
bool Memory(const Request& request);
bool Speed(const Request& request);
// The busy lobby's figures of the speed alone: its frames, its openings and its peak of memory.
bool Lobby(const Request& request);
// Every lobby lesson at each of its steps, under each disturbance of a finger or of the phone.
bool LessonSweep(const Request& request);
// Each file of a player's data folder damaged in each way, and a start online and offline on each.
bool DamagedFolder(const Request& request);

// Runs one driver command. Throws when it fails or leaves a counted failure.
drive::Json Do(drive::Driver& driver, const std::string& command);
// Presses its way through the title and the lobby's popups (skipping a milestone pack) until that control is within
// reach.
void Reach(drive::Driver& driver, const std::string& control);
// Runs the work in a process of its own, which exits with 0 unless the work throws.
pid_t StartApart(const std::function<void()>& work);
// Runs `count` pieces of work, `jobs` at a time, each in a process of its own, and tells `ended` of each as it ends,
// with its index and its wait status.
void RunApart(size_t count, int jobs, const std::function<void(size_t)>& work,
              const std::function<void(size_t, int)>& ended);

}  // namespace frizo::measure
