/*
 * Turns the command line into server options, starts the server, prints the arguments that carry
 * its address and certificate, then sleeps until SIGINT or SIGTERM. A bad command line exits with
 * 2 before the server starts, an exception with 1, a signal with 0.
 */
#include <fmt/core.h>

#include <charconv>
#include <csignal>
#include <optional>
#include <span>

#include "local_server/local_server.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: frizo-server [--data-dir DIR] [--port N]

Runs the local game server until it is interrupted. Without a folder it keeps nothing; without a port it takes a free one.
)";

std::optional<frizo::LocalServer::Options> ReadOptions(std::span<char*> arguments) {
    frizo::LocalServer::Options options;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        const std::string_view value = arguments[1];
        uint16_t port = 0;
        // Tried on every value but heeded only for --port. The 16-bit target makes 70000 fail as
        // out of range, and comparing `end` refuses "80x".
        const auto [end, error] = std::from_chars(value.begin(), value.end(), port);
        if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--port" && error == std::errc() && end == value.end()) {
            options.port = port;
        } else {
            return std::nullopt;
        }
    }
    // One argument left over is a name without its value.
    return arguments.empty() ? std::optional(options) : std::nullopt;
}

void ServeUntilInterrupted(const frizo::LocalServer::Options& options) {
    // Blocked before the server's threads start, so that they inherit it and only this thread hears of them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const frizo::LocalServer server(options);
    fmt::print("frizo --gateway {} --ca {}\n", server.GatewayUrl(), server.CaFile().string());
    // Into a pipe stdout is usually fully buffered, so a reader would not see the line while
    // sigwait blocks.
    std::fflush(stdout);
    int received = 0;
    // Returning normally from here runs the server's destructor.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ReadOptions(std::span(argv, argc).subspan(1));
    if (!options) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    try {
        ServeUntilInterrupted(*options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
