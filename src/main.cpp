/*
 * Starts the game from the command line: it parses the options, prints the usage text if help was
 * asked for, and otherwise boots the application and runs its main loop in a window. A standard
 * exception thrown on the way ends in main, which prints it and returns a failure code.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "app/application.h"
#include "engine/audio/audio_device.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"

namespace {

std::filesystem::path UserDataFolder() {
    // An empty variable counts as unset, so HOME is tried next: /home/me gives
    // /home/me/.local/share/frizo.
    if (const char* const dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "frizo";
    }
    if (const char* const home = std::getenv("HOME")) {
        return std::filesystem::path(home) / ".local/share/frizo";
    }
    throw std::runtime_error("There is no home folder for the saved game; name one with --data-dir");
}

void Play(frizo::Options options) {
    // A folder given in the options wins, and the environment is then not consulted, so HOME may
    // be missing.
    if (options.dataDir.empty()) {
        options.dataDir = UserDataFolder();
    }
    frizo::Application application(frizo::Program::Game, options);
    application.Boot();
    // Declared after the application, so it is destroyed first, while the runtime still exists.
    engine::Window window({.title = "Frizo"});
    engine::Install<engine::AudioDevice>(engine::OpenSpeakers());
    engine::RunMainLoop(application.GetRuntime(), window);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const frizo::Options options = frizo::ParseOptions(frizo::Program::Game, arguments);
        if (options.help) {
            fmt::print("{}", frizo::Usage(frizo::Program::Game));
        } else {
            Play(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "frizo: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
