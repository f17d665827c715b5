/*
 * Switches the analytics service on and passes it the app's opening, the player's ID and custom
 * events. Initialize sends the opening event itself; custom events go out only once it has run and
 * while FrizoFirebaseManager::IsAvailable is true. Those that come too early are dropped, not
 * kept.
 */
#include "game/analytics/firebase_analytics.h"

#include "game/analytics/firebase_manager.h"
#include "platform/analytics/analytics_services.h"

namespace frizo {
namespace {

using platform::AnalyticsServices;

constexpr std::chrono::minutes kSessionTimeout{30};
constexpr std::string_view kAppOpenEvent = "app_open";

}  // namespace

REGISTER_COMPONENT(FrizoFirebaseAnalytics);

void FrizoFirebaseAnalytics::Initialize(const std::function<void()>& callbackFinished) {
    Use<AnalyticsServices>().SetCollectionEnabled(true);
    Use<AnalyticsServices>().SetSessionTimeout(kSessionTimeout);
    LogDebug("FrizoFirebaseAnalytics::Initialize()");
    // AnalyticsAppOpen tests only IsAvailable, so it works while isInitialized is still false.
    AnalyticsAppOpen();
    isInitialized = true;
    if (callbackFinished) {
        callbackFinished();
    }
}

void FrizoFirebaseAnalytics::AnalyticsAppOpen() const {
    if (FrizoFirebaseManager::IsAvailable) {
        LogDebug("FrizoFirebaseAnalytics::AnalyticsAppOpen()");
        // Goes straight to the service, because LogCustomEvent sends nothing when the parameters
        // are empty.
        Use<AnalyticsServices>().LogEvent(AnalyticsServices::Channel::Game, kAppOpenEvent, {});
    }
}

void FrizoFirebaseAnalytics::SetCustomerID(std::string_view customerId) const {
    if (!customerId.empty()) {
        LogDebug("[Firebase] Set Customer ID : {}", customerId);
        Use<AnalyticsServices>().SetUserId(customerId);
    }
}

void FrizoFirebaseAnalytics::LogCustomEvent(std::string_view eventName, const LogPairs& parameters) const {
    if (!FrizoFirebaseManager::IsAvailable || !isInitialized) {
        return;
    }
    std::vector<platform::AnalyticsParameter> sent;
    OrderedMap<std::string, LogValue> logged;
    for (const auto& [name, value] : parameters) {
        logged.emplace(name, value);
        // A bool is left out of what is sent but stays in the log: {{"Touch", 1}, {"First", true}}
        // logs both and sends only "Touch".
        if (!std::holds_alternative<bool>(value)) {
            sent.push_back({name, value});
        }
    }
    LogDebug("FrizoFirebaseAnalytics::LogCustomEvent() - name = {}{}", eventName, ToJson(logged));
    if (!sent.empty()) {
        Use<AnalyticsServices>().LogEvent(AnalyticsServices::Channel::Game, eventName, sent);
    }
}

}  // namespace frizo
