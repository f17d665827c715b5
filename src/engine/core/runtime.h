#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/service.h"

namespace engine {

// One run of the engine: it owns the services, and through them the scenes, and steps them frame by frame.
// There is one at a time; the engine's free functions all mean the current one.
class Runtime {
  public:
    struct Options {
        std::filesystem::path contentDir = ContentBesideProgram();
        std::filesystem::path dataDir;  // Empty: nothing is kept beyond this run.
        uint64_t seed = 1;
        // Unix milliseconds. Without one the wall clock starts at `startTimeMs` and moves with the frames.
        std::function<int64_t()> wallClock;
        int64_t startTimeMs = kDefaultStartTimeMs;
    };

    // Wednesday, 2027-01-13, 17:00 UTC: far from any change of day.
    static constexpr int64_t kDefaultStartTimeMs = 1'799'859'600'000;

    Runtime();
    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static std::filesystem::path ContentBesideProgram();

    const std::filesystem::path& ContentDir() const { return options.contentDir; }
    const std::filesystem::path& DataDir() const { return options.dataDir; }

    // Runs one frame of 1/60 s.
    void Step();
    // Runs that much unscaled time.
    void StepFor(float seconds);
    // Steps until the condition holds. False when it still doesn't after that much unscaled time.
    bool StepUntil(const std::function<bool()>& condition, float limitSeconds);

    // Tells the components, then the services.
    void Notify(AppEvent event);
    // Asks whoever steps the runtime to stop after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

  private:
    friend Service* detail::FindService(size_t slot);
    friend Service& detail::InstallService(size_t slot, std::unique_ptr<Service> service);

    Options options;
    std::vector<std::unique_ptr<Service>> services;  // In the order they were made.
    std::vector<Handle<Service>> slots;
    bool quitRequested = false;
};

}  // namespace engine
