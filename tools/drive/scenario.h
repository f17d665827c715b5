#pragma once

#include <optional>
#include <string>

#include "app/options.h"

namespace frizo::drive {

// What stopped a scenario: the line that failed and its answer, or the way the app ended at that line.
struct ScenarioFault {
    int line = 0;
    std::string command;
    std::string what;
    bool crashed = false;  // The app died of a signal, or ended without finishing the line.
};

// Runs the script that the options name, and answers its first fault, or nothing when every command succeeded
// without a counted failure.
//
// A line "start OPTIONS" ends the app and starts it again as a new process on the same data folder; a line "kill"
// before it ends the app without warning. "#" starts a comment line.
std::optional<ScenarioFault> RunScenario(const Options& options);

// "line: command: what", as a compiler would point at it in that file.
std::string Describe(const ScenarioFault& fault, const std::string& file);

}  // namespace frizo::drive
