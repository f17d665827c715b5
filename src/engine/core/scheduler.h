#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/service.h"

namespace engine {

// Runs routines and delayed calls for their owners. Game code reaches it through Component.
class Scheduler : public Service {
  public:
    RoutineId Start(const Object& owner, Routine routine);
    // A routine that stops itself runs on to its next wait and ends there.
    void Stop(RoutineId id);
    void StopAllOf(const Object& owner);
    bool IsRunning(RoutineId id) const;

    void CallAfter(const Object& owner, float seconds, std::function<void()> callback, std::string name);
    // An empty name means all of the owner's calls.
    void CancelCalls(const Object& owner, std::string_view name);
    bool HasCall(const Object& owner, std::string_view name) const;

    void Run(Phase phase) override;

  private:
    struct Running {
        RoutineId id;
        Handle<const Object> owner;
        std::optional<Routine> routine;  // Empty once it has ended.
        Suspension suspension;
        int64_t suspendedInFrame = 0;
        bool executing = false;
        bool stopped = false;
    };

    struct DelayedCall {
        Handle<const Object> owner;  // Empty once it is made or cancelled.
        double due;
        int64_t frame;
        std::function<void()> callback;
        std::string name;

        bool Matches(const Object& someOwner, std::string_view someName) const;
    };

    static void Resume(Running& running);
    static void End(Running& running);
    static bool IsDue(Running& running, Phase phase);
    void ResumeRoutines(Phase phase);
    void MakeDueCalls();

    std::vector<std::unique_ptr<Running>> routines;
    std::vector<DelayedCall> calls;
    uint64_t lastId = 0;
};

}  // namespace engine
