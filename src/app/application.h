#pragma once

#include "app/options.h"
#include "engine/core/runtime.h"

namespace frizo {

// The one place where engine, platform and game are put together. The game runs it in a window, the driver without.
class Application {
  public:
    // Throws, with a message for the player, when the content is missing or the data folder cannot be written.
    Application(Program program, const Options& options);

    engine::Runtime& GetRuntime() { return runtime; }
    // Opens the splash, or the scene that the options name.
    void Boot();
    bool IsBooted() const { return booted; }

  private:
    Options options;
    engine::Runtime runtime;
    bool booted = false;
};

}  // namespace frizo
