#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace frizo {

class OptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the command line says about a run.
struct Options {
    std::filesystem::path dataDir;
    std::string gateway;  // Empty: the local server.
    std::filesystem::path caFile;
    bool offline = false;
    std::string language;
    engine::Vec2 screenSize{720, 1280};
    std::string scene;  // Empty: the splash.
    bool help = false;

    // Only the driver takes these.
    std::optional<uint64_t> seed;
    std::optional<int64_t> startTimeMs;
    std::filesystem::path scenario;
};

enum class Program { Game, Driver };

// Throws OptionError.
Options ParseOptions(Program program, std::span<const std::string> arguments);
std::string Usage(Program program);

}  // namespace frizo
