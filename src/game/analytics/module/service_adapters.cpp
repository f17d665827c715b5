/*
 * Passes the module's events on to the analytics services in the form each one takes. Amplitude
 * gets typed values, with the user's properties set anew before each event. Firebase gets a flat
 * parameter list, and its events are held until the dependency check started by Initialize has
 * answered. The disabled forms only log, or do nothing.
 */
#include "game/analytics/module/service_adapters.h"

#include <charconv>

#include "engine/text/strings.h"
#include "game/analytics/module/analytics_debug.h"
#include "platform/analytics/user_analytics.h"

namespace frizo {
namespace {

using platform::AnalyticsServices;

// Widens int32_t to int64_t and float to double; the other kinds pass as they are. A widened float
// keeps its rounding, so 0.1f arrives as about 0.100000001.
platform::UserAnalytics::Values ForService(const AnalyticsData& data) {
    platform::UserAnalytics::Values values;
    for (const auto& [key, value] : data) {
        values.emplace(key, std::visit(
                                [](const auto& held) -> platform::UserAnalytics::Value {
                                    using T = std::decay_t<decltype(held)>;
                                    if constexpr (std::is_same_v<T, int32_t>) {
                                        return int64_t{held};
                                    } else if constexpr (std::is_same_v<T, float>) {
                                        return double{held};
                                    } else {
                                        return held;
                                    }
                                },
                                value));
    }
    return values;
}

std::optional<double> ReadNumber(std::string_view text) {
    const std::string trimmed = engine::Trim(text);
    double number = 0;
    const char* const end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, number);
    // The whole text must be one number: "12.5" gives 12.5, while "12abc" stops early and gives
    // none, as does an empty text. from_chars ignores the locale, takes no leading plus sign, and
    // reports a value too large for a double as an error.
    if (trimmed.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

void AmplitudeAdapterEnabled::Initialize() {
    AnalyticsDebug::Log("Initialize Amplitude");
    platform::UserAnalytics& service = engine::Use<platform::UserAnalytics>();
    service.SetLogging(m_settings.enableAmplitudeLogs);
    service.Initialize(m_settings.amplitudeApiKey);
    if (m_customUserId) {
        service.SetUserId(*m_customUserId);
    }
    // The service's options switch things off while the settings switch them on, hence the
    // negations: trackCity = false sends disableCity = true.
    service.SetTrackingOptions({
        {"disableCity", !m_settings.trackCity},
        {"disableIPAddress", !m_settings.trackIPAddress},
        {"disableIDFV", !m_settings.trackIDFV},
        {"disableIDFA", !m_settings.trackIDFA},
        {"disableCountry", !m_settings.trackCountry},
        {"disableCarrier", !m_settings.trackCarrier},
        {"disableADID", !m_settings.trackAdvertisingId},
    });
}

void AmplitudeAdapterEnabled::TrackEvent(std::string_view name, const AnalyticsData& eventData,
                                         const AnalyticsData& userData) {
    platform::UserAnalytics& service = engine::Use<platform::UserAnalytics>();
    // The order matters. Without the clear, a property missing from this userData would linger
    // from an earlier event, and the new properties must be in place before the event is logged.
    service.ClearUserProperties();
    service.SetUserProperties(ForService(userData));
    service.LogEvent(name, ForService(eventData));
}

void AmplitudeAdapterEnabled::UploadEvents() {
    engine::Use<platform::UserAnalytics>().UploadEvents();
}

void AmplitudeAdapterEnabled::TrackRevenue(std::string_view itemId, int quantity, double priceUsd) {
    engine::Use<platform::UserAnalytics>().LogRevenue(itemId, quantity, priceUsd);
    AnalyticsDebug::Log("TrackRevenue [{}]:\nQuantity: {}\nPrice in USD: {}", itemId, quantity, priceUsd);
}

void AmplitudeAdapterDisabled::Initialize() {
    AnalyticsDebug::Log("Skipping Amplitude Initialization");
}

// Turns {"item id": "42"} into item_id = 42.0. Any text that reads as a number loses its spelling,
// so "007" arrives as 7. Keys that differ only in space and underscore end up with the same name,
// and both are kept in the list.
FirebaseAdapterEnabled::Parameters FirebaseAdapterEnabled::Convert(const AnalyticsData& eventData) {
    Parameters parameters;
    for (const auto& [key, value] : eventData) {
        std::string name = engine::ReplaceAll(key, " ", "_");
        // A missing value is sent as the null text instead of being left out. The continue keeps
        // that text from going through ReadNumber.
        if (std::holds_alternative<std::monostate>(value)) {
            parameters.push_back({std::move(name), std::string(STRING_NULL_VALUE)});
            continue;
        }
        std::string text = ValueText(value);
        if (const std::optional<double> number = ReadNumber(text)) {
            parameters.push_back({std::move(name), *number});
        } else {
            parameters.push_back({std::move(name), std::move(text)});
        }
    }
    return parameters;
}

void FirebaseAdapterEnabled::Initialize() {
    AnalyticsDebug::Log("Initialize Firebase");
    engine::Use<AnalyticsServices>().CheckDependencies(
        [this, alive = std::weak_ptr<bool>(alive)](AnalyticsServices::DependencyStatus status) {
            if (alive.lock()) {
                OnDependencies(status);
            }
        });
}

// Settles m_hasDependenciesOk, which has three states: unset while the check runs, false when
// events are to be dropped, true when they go straight to the service.
void FirebaseAdapterEnabled::OnDependencies(AnalyticsServices::DependencyStatus status) {
    if (status != AnalyticsServices::DependencyStatus::Available) {
        AnalyticsDebug::LogError("Could not resolve all Firebase dependencies: {}", EnumName(status));
        m_hasDependenciesOk = false;
        return;
    }
    AnalyticsDebug::Log("Firebase dependencies OK");
    m_hasDependenciesOk = true;
    // std::exchange empties the member before the loop starts, so the held events are walked in a
    // list of their own, oldest first, and a second answer would not send them again.
    for (const auto& [name, parameters] : std::exchange(m_eventsToTrack, {})) {
        engine::Use<AnalyticsServices>().LogEvent(AnalyticsServices::Channel::Game, name, parameters);
    }
}

void FirebaseAdapterEnabled::TrackEvent(std::string_view name, const AnalyticsData& eventData) {
    // Converted before the state is looked at, so a held event owns its name and parameters and
    // does not depend on the caller's data, which may be gone by the time it is sent.
    Parameters parameters = Convert(eventData);
    if (!m_hasDependenciesOk) {
        m_eventsToTrack.emplace_back(std::string(name), std::move(parameters));
    } else if (*m_hasDependenciesOk) {
        engine::Use<AnalyticsServices>().LogEvent(AnalyticsServices::Channel::Game, name, parameters);
    }
}

void FirebaseAdapterDisabled::Initialize() {
    AnalyticsDebug::Log("Skipping Firebase Initialization");
}

void FirebaseAdapterDisabled::TrackEvent(std::string_view name, const AnalyticsData&) {
    AnalyticsDebug::LogWarning("Trying to log events to Firebase, but Firebase is disabled! :: Event: {}", name);
}

void FacebookAdapterEnabled::Initialize() {
    AnalyticsDebug::Log("Initialize Facebook");
    platform::AppEvents& sdk = engine::Use<platform::AppEvents>();
    sdk.SetAutoLogAppEventsEnabled(true);
    sdk.Initialize(m_settings.facebookAppId);
}

void FacebookAdapterEnabled::SetCollectAdvertiserID(bool collect) {
    engine::Use<platform::AppEvents>().SetAdvertiserIdCollectionEnabled(collect);
}

void FacebookAdapterDisabled::Initialize() {
    AnalyticsDebug::Log("Skipping Facebook Initialization");
}

}  // namespace frizo
