/*
 * Runs a private dbus-daemon for each fixture test and checks that ShowOnDesktop delivers a
 * notification over it. The constructor starts the daemon, reads its address from a pipe and
 * publishes that address in the environment, where the code under test finds the bus.
 * OfferTheService() then connects a second party that owns the notification name, and Received()
 * reads what was sent to it. Received() needs the connection that OfferTheService() makes.
 */
#include "platform/notifications/session_bus.h"

#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "engine/storage/files.h"

namespace platform {
namespace {

// A session bus of the test's own, with a stand-in for the desktop's notification service on it.
class SessionBus : public testing::Test {
  protected:
    SessionBus() {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        daemon = fork();
        if (daemon == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1", nullptr);
            // Reached only if execlp fails. _exit keeps the forked child from running the test
            // program's exit handlers.
            _exit(EXIT_FAILURE);
        }
        // The parent must drop its own write end, or the read below would never see the end of the
        // pipe if the child exits without printing an address.
        close(pipeEnds[1]);
        std::string line;
        // Reads one byte at a time up to the newline that ends the address. If the daemon could
        // not start, the line stays empty, which the test checks first.
        for (char letter = 0; read(pipeEnds[0], &letter, 1) == 1 && letter != '\n';) {
            line += letter;
        }
        close(pipeEnds[0]);
        address = line;
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }

    ~SessionBus() override {
        if (service) {
            // libdbus requires a private connection to be closed before its last reference is
            // dropped. It is null in a test that never offered the service.
            dbus_connection_close(service);
            dbus_connection_unref(service);
        }
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        kill(daemon, SIGTERM);
        // Reaps the daemon so that no zombie process is left behind.
        waitpid(daemon, nullptr, 0);
    }

    void OfferTheService() {
        DBusError error;
        dbus_error_init(&error);
        service = dbus_connection_open_private(address.c_str(), &error);
        // The connection must be registered with the bus before it can ask for a name.
        ASSERT_TRUE(service && dbus_bus_register(service, &error)) << error.message;
        dbus_bus_request_name(service, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
        ASSERT_FALSE(dbus_error_is_set(&error)) << error.message;
    }

    // The summary and body of the first notification that the service is asked to show.
    std::optional<std::pair<std::string, std::string>> Received() const {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Each wait lasts at most 100 ms, so the five-second limit is checked regularly. A false
        // result means that the connection is closed, which also ends the loop.
        while (std::chrono::steady_clock::now() < limit && dbus_connection_read_write(service, 100)) {
            while (DBusMessage* const message = dbus_connection_pop_message(service)) {
                const char* app = nullptr;
                dbus_uint32_t replaces = 0;
                const char* icon = nullptr;
                const char* summary = nullptr;
                const char* body = nullptr;
                // Only the first five arguments are read; whatever follows the body is ignored.
                // Messages that are not such a call, such as the bus's own signals, are dropped.
                const bool isNotify = dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify") &&
                                      dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32,
                                                            &replaces, DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING,
                                                            &summary, DBUS_TYPE_STRING, &body, DBUS_TYPE_INVALID);
                std::optional<std::pair<std::string, std::string>> shown;
                if (isNotify) {
                    // The strings belong to the message, so they are copied before it is released.
                    shown.emplace(summary, body);
                }
                dbus_message_unref(message);
                if (shown) {
                    return shown;
                }
            }
        }
        return std::nullopt;
    }

    pid_t daemon = 0;
    std::string address;
    DBusConnection* service = nullptr;
};

TEST_F(SessionBus, AReminderReachesTheDesktopsNotificationService) {
    ASSERT_FALSE(address.empty());
    EXPECT_FALSE(ShowOnDesktop("Your lives are full!", "Zubly is rested.")) << "No service is on the bus yet";

    OfferTheService();
    EXPECT_TRUE(ShowOnDesktop("Your lives are full!", "Zubly is rested."));
    // The service reads its messages only here, after ShowOnDesktop has already returned true.
    EXPECT_EQ(Received(), std::make_pair(std::string("Your lives are full!"), std::string("Zubly is rested.")));
}

TEST(NoSessionBus, NothingIsShownAndNothingFails) {
    const engine::TemporaryFolder runtime;
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // With no address set, libdbus can look for a bus socket in this folder, so it is pointed at
    // an empty one.
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    EXPECT_FALSE(ShowOnDesktop("Title", "Text"));
}

}  // namespace
}  // namespace platform
