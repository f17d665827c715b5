#pragma once

#include <atomic>

#include "engine/core/service.h"
#include "local_server/local_server.h"

namespace frizo {

// The local server as part of a run: it goes by the run's wall clock and keeps its state in the run's data folder.
class InProcessServer : public engine::Service {
  public:
    // Starts it and points the game at it. Call this before anything else uses engine::Web: services end in reverse
    // order, and the server waits for the connections that are still open.
    static LocalServer& Start();
    // Null when the run has none.
    static LocalServer* Find();

    InProcessServer();
    void Run(engine::Phase phase) override;

  private:
    std::atomic<int64_t> wallClock;  // A copy that the server's thread may read.
    LocalServer server;
};

}  // namespace frizo
