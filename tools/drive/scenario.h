#pragma once

#include "app/options.h"

namespace frizo::drive {

// Runs the script that the options name, and says whether every command succeeded without a counted failure.
//
// A line "start OPTIONS" ends the app and starts it again as a new process on the same data folder; a line "kill"
// before it ends the app without warning. "#" starts a comment line.
bool RunScenario(const Options& options);

}  // namespace frizo::drive
