/*
 * Checks that the device can run the Firebase services, then starts analytics and messaging, and
 * forwards custom events to the analytics component. CheckFirebaseVersion drives the start through
 * a callback; when the check fails, neither service is set up.
 */
#include "game/analytics/firebase_manager.h"

#include "game/analytics/firebase_analytics.h"
#include "game/analytics/firebase_cloud_message.h"
#include "platform/analytics/analytics_services.h"

namespace frizo {

using platform::AnalyticsServices;

COMPONENT(FrizoFirebaseManager) {
    // Both handles are used without a test, so they must be set before the check answers or an
    // event is logged.
    FIELDS(analytics, cloudMessage);
}

void FrizoFirebaseManager::LogCustomEvent(std::string_view eventName, const LogPairs& parameters) {
    if (const auto self = SceneInstance<FrizoFirebaseManager>()) {
        self->analytics->LogCustomEvent(eventName, parameters);
    } else {
        LogError("Firebase Analytics isn't exist!!!");
    }
}

void FrizoFirebaseManager::CheckFirebaseVersion() {
    Use<AnalyticsServices>().CheckDependencies(Bind([this](AnalyticsServices::DependencyStatus status) {
        if (status != AnalyticsServices::DependencyStatus::Available) {
            return LogError("Could not resolve all Firebase dependencies: {0}", EnumName(status));
        }
        // Must come before SetUpAnalytics, whose app-open event is sent only while IsAvailable is
        // true.
        IsAvailable = true;
        LogDebug("CheckFirebaseVersion 1");
        SetUpAnalytics();
        LogDebug("CheckFirebaseVersion 2");
        SetUpCloudMessage();
        LogDebug("CheckFirebaseVersion 3");
    }));
}

void FrizoFirebaseManager::SetUpAnalytics() {
    analytics->Initialize();
}

void FrizoFirebaseManager::SetUpCloudMessage() {
    cloudMessage->Initialize();
}

void FrizoFirebaseManager::SetCustomerID(std::string_view customerId) {
    analytics->SetCustomerID(customerId);
}

void FrizoFirebaseManager::OnDestroy() {
    // These are static and outlast the component, so they are reset by hand.
    User.reset();
    AccessToken.clear();
    IsAvailable = false;
}

}  // namespace frizo
