#pragma once

#include <httplib.h>

#include <functional>
#include <future>
#include <vector>

namespace frizo::local_server {

// Serves each connection on a thread of its own, so that a connection that is slow to send holds up only itself: a
// fixed number of workers would be held by as many connections that send nothing. The idle limit of the server ends
// those. Called from the listening thread alone.
class ConnectionThreads : public httplib::TaskQueue {
  public:
    ~ConnectionThreads() override;

    void enqueue(std::function<void()> serve) override;
    // Waits for every connection under way to end.
    void shutdown() override;

  private:
    std::vector<std::future<void>> running;
};

}  // namespace frizo::local_server
