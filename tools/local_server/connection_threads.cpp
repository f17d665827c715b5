#include "local_server/connection_threads.h"

#include <chrono>
#include <system_error>

namespace frizo::local_server {

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> serve) {
    std::erase_if(running, [](const std::future<void>& connection) {
        return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    try {
        running.push_back(std::async(std::launch::async, serve));
    } catch (const std::system_error&) {
        // No thread is left to be had: this connection waits for its turn, and those behind it with it.
        serve();
    }
}

void ConnectionThreads::shutdown() {
    // Each future waits for its thread as it goes.
    running.clear();
}

}  // namespace frizo::local_server
