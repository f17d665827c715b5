/*
 * Turns on push messaging: it registers for a token, subscribes to one topic and asks for
 * permission. The outcomes of the last two reach LogTaskCompletion; tokens and messages come
 * through the handlers that Initialize adds.
 */
#include "game/analytics/firebase_cloud_message.h"

#include "platform/analytics/cloud_messaging.h"

namespace frizo {
namespace {

using platform::CloudMessaging;

void LogTaskCompletion(std::string_view operation, const CloudMessaging::Outcome& outcome) {
    // Cancellation is tested first, so a cancelled task's errors are not listed.
    if (outcome.cancelled) {
        return LogError("{} canceled.", operation);
    }
    if (outcome.errors.empty()) {
        return LogDebug("{} completed", operation);
    }
    LogError("{} encounted an error.", operation);
    for (const std::string& error : outcome.errors) {
        LogError("{}", error);
    }
}

}  // namespace

REGISTER_COMPONENT(FrizoFirebaseCloudMessage);

void FrizoFirebaseCloudMessage::Initialize() {
    CloudMessaging& messaging = Use<CloudMessaging>();
    messaging.SetTokenRegistrationEnabled(true);
    // The handlers are added on the first call only; a repeated call still subscribes and asks for
    // permission again.
    if (!isInitialized) {
        messaging.messageReceived.Add(this, [this](const std::string&) { OnMessageReceived(); });
        messaging.tokenReceived.Add(this, [this](const std::string& token) { OnTokenReceived(token); });
    }
    // bind_front fixes the operation's name as the first argument, and the service supplies the
    // outcome.
    messaging.Subscribe(topic, std::bind_front(LogTaskCompletion, "SubscribeAsync"));
    LogDebug("FrizoFirebaseCloudMessage::Initialize()");
    messaging.RequestPermission(std::bind_front(LogTaskCompletion, "RequestPermissionAsync"));
    isInitialized = true;
}

void FrizoFirebaseCloudMessage::OnTokenReceived(const std::string& token) {
    deviceToken = token;
    LogWarning("[FCM]Registration token received");
}

void FrizoFirebaseCloudMessage::OnMessageReceived() const {
    LogError("[FCM]Application isFocused = {}", isFocused ? "True" : "False");
}

}  // namespace frizo
