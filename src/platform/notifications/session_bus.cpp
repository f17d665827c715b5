/*
 * Sends one notification over D-Bus to the desktop's notification service. ShowOnDesktop finds the
 * bus address, opens a connection of its own, checks that the service can be reached, then builds,
 * queues and flushes a single Notify call. A step that fails ends the attempt with false. Nothing
 * is kept between calls: the smart pointers release the message and close the connection on each
 * way out.
 */
#include "platform/notifications/session_bus.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace platform {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kObject = "/org/freedesktop/Notifications";
constexpr const char* kAppName = "Frizo";
constexpr dbus_int32_t kServersOwnTimeout = -1;

// A private connection must be closed before its last reference is dropped; libdbus does not close
// it by itself. Closing is allowed here because no other code shares the connection.
struct CloseConnection {
    void operator()(DBusConnection* connection) const {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
using Connection = std::unique_ptr<DBusConnection, CloseConnection>;

struct Unref {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, Unref>;

// Never the bus's own fallback, which would start a bus of its own on a machine without one.
std::optional<std::string> SessionBusAddress() {
    // A variable that is set but empty counts as missing, so the search goes on to the runtime
    // folder.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return address;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        std::error_code error;
        // With XDG_RUNTIME_DIR at /run/user/1000 the answer is unix:path=/run/user/1000/bus. The
        // overload with an error code gives false instead of throwing when the path cannot be
        // examined.
        if (std::filesystem::exists(socket, error)) {
            return "unix:path=" + socket.string();
        }
    }
    return std::nullopt;
}

Connection Connect(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    Connection connection(dbus_connection_open_private(address.c_str(), &error));
    // Opening by address does not introduce the client to the bus. Registering does, and has to
    // come before other messages; if it fails, the connection is closed and the caller gets null.
    if (connection && !dbus_bus_register(connection.get(), &error)) {
        connection.reset();
    }
    dbus_error_free(&error);
    return connection;
}

// Running already, or one that the bus can start. A bus may refuse to start a name that is owned, so that is asked
// first.
bool HasService(DBusConnection* connection) {
    DBusError error;
    dbus_error_init(&error);
    bool found = dbus_bus_name_has_owner(connection, kService, &error);
    // Freeing also resets the error to its initial state, which lets the second request below use
    // it again.
    dbus_error_free(&error);
    if (!found) {
        dbus_uint32_t result = 0;
        found = dbus_bus_start_service_by_name(connection, kService, 0, &result, &error);
        dbus_error_free(&error);
    }
    return found;
}

// Gives null when libdbus cannot allocate the message. The arguments carry no names, so the order
// of the appends is the contract: together they must form the signature susssasa{sv}i. Title and
// text have to be valid UTF-8, as libdbus requires of strings.
Message NotifyCall(const std::string& title, const std::string& text) {
    Message call(dbus_message_new_method_call(kService, kObject, kService, "Notify"));
    if (!call) {
        return call;
    }
    const char* app = kAppName;
    const char* icon = "";
    const char* summary = title.c_str();
    const char* body = text.c_str();
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t timeout = kServersOwnTimeout;
    DBusMessageIter arguments;
    DBusMessageIter actions;
    DBusMessageIter hints;
    dbus_message_iter_init_append(call.get(), &arguments);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &app);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &icon);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &summary);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &body);
    // The service expects both containers even with nothing in them, so each is opened and closed
    // empty to hold its place in the signature.
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &actions);
    dbus_message_iter_close_container(&arguments, &actions);
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
    dbus_message_iter_close_container(&arguments, &hints);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &timeout);
    // The answer is the notification's number, which the game has no use for.
    dbus_message_set_no_reply(call.get(), TRUE);
    return call;
}

}  // namespace

bool ShowOnDesktop(const std::string& title, const std::string& text) {
    const std::optional<std::string> address = SessionBusAddress();
    if (!address) {
        return false;
    }
    const Connection connection = Connect(*address);
    if (!connection || !HasService(connection.get())) {
        return false;
    }
    const Message call = NotifyCall(title, text);
    if (!call || !dbus_connection_send(connection.get(), call.get(), nullptr)) {
        return false;
    }
    // Sending only queues the message. The flush blocks until it is written out; without it, the
    // connection could close on return with the message still queued. True therefore means handed
    // over, not seen on the screen.
    dbus_connection_flush(connection.get());
    return true;
}

}  // namespace platform
