/*
 * Sends events to the attribution service and passes its answers about the install back to the
 * module. Initialize starts two waits and then the service: AttributionLoop hands answers on, and
 * TimeoutWatch limits the wait for install parameters. TrackEvent moves the revenue out of the
 * event data, turns the rest into text parameters and remembers which progression events it has
 * sent, in a setting that the constructor reads back.
 */
#include "game/analytics/module/adjust_adapter.h"

#include <cmath>

#include "engine/storage/settings.h"
#include "game/analytics/module/analytics_debug.h"
#include "game/analytics/module/analytics_module_tracker.h"
#include "game/analytics/module/tracker.h"
#include "platform/analytics/attribution.h"

namespace frizo {
namespace {

// The day itself still counts: a progression event on day 3 is sent, one on day 4 is not.
constexpr int kLastProgressionDay = 3;

// How a list of texts is kept: an object whose one field is "list".
struct JsonList {
    std::vector<std::string> list;
    JSON_FIELDS(list)
};

std::string NameOf(AdjustEnvironment environment) {
    return environment == AdjustEnvironment::Production ? "production" : "sandbox";
}

std::string TextOf(const AnalyticsValue& value) {
    return std::holds_alternative<std::monostate>(value) ? "null" : ValueText(value);
}

// Takes the revenue out of the data. A price of any type but a double fails the event.
void TakeRevenue(AnalyticsData& eventData, platform::Attribution::Event& event) {
    // Without a price, a currency or transactionId stays in the data and goes out as an ordinary
    // parameter.
    if (!eventData.contains("price")) {
        return;
    }
    event.revenue = std::get<double>(eventData.at("price"));
    event.currency = eventData.contains("currency") ? ValueText(eventData.at("currency")) : "";
    event.transactionId = eventData.contains("transactionId") ? ValueText(eventData.at("transactionId")) : "";
    // Erased from the caller's own map, so that TrackEvent does not send them twice. With price
    // 4.99, currency "USD" and level 3, the revenue is 4.99 USD, the transaction ID is empty and
    // only level is left.
    for (const char* key : {"price", "currency", "transactionId"}) {
        eventData.erase(std::string(key));
    }
}

}  // namespace

AdjustAdapterEnabled::AdjustAdapterEnabled(const AnalyticsModuleSettings& settings,
                                           AnalyticsModuleTracker& analyticsTracker,
                                           OnAttributionChanged onAttributionChanged, StartRoutine startRoutine)
    : m_settings(settings),
      m_analyticsTracker(analyticsTracker),
      m_onAttributionChanged(std::move(onAttributionChanged)),
      startRoutine(std::move(startRoutine)) {
    const std::string stored = engine::Settings::GetString(kProgressionEventsKey, "{}");
    // Text that can't be read as a list gives an empty one, and progression events may then be
    // sent again.
    m_progressionEventsTracked = engine::FromJson<JsonList>(stored).value_or(JsonList{}).list;
}

void AdjustAdapterEnabled::Initialize(InstallParameters& installParameters) {
    AnalyticsDebug::Log("Initialize Adjust");
    const platform::Attribution::Config config{
        .appToken = m_settings.adjustAppToken(),
        .environment = NameOf(m_settings.adjustEnvironment),
        .logLevel = std::string(EnumName(m_settings.adjustLogLevel)),
        .allowSuppressLogLevel = true,
        .sendInBackground = true,
        .eventBuffering = true,
        .urlStrategy = "india",
        .needsCost = true,
        .sceneName = "Adjust",
    };
    // The routine keeps this pointer while it waits, so the install parameters must outlive the
    // wait.
    startRoutine(TimeoutWatch(&installParameters));
    startRoutine(AttributionLoop());
    engine::Use<platform::Attribution>().Start(
        config, [this, alive = std::weak_ptr<bool>(alive)](const platform::AttributionRecord& attribution) {
            // The service may answer after the adapter is gone; the weak pointer has then expired
            // and the adapter isn't touched.
            if (alive.lock()) {
                m_attributionChangedCompletion->attribution = attribution;
            }
        });
}

// Each answer is handed over on the main thread, held back by the simulated delay when one is set.
Routine AdjustAdapterEnabled::AttributionLoop() {
    while (true) {
        // Each round needs a fresh completion, since the old one keeps its answer and would end
        // the wait at once.
        m_attributionChangedCompletion = std::make_shared<Completion>();
        const std::shared_ptr<Completion> completion = m_attributionChangedCompletion;
        co_await Until([completion] { return completion->attribution.has_value(); });
        // An answer that comes during this delay replaces the one being held, so only the latest
        // is handed over.
        if (m_settings.simulateDelayForInstallParameters > 0) {
            co_await RealSeconds(m_settings.simulateDelayForInstallParameters);
        }
        m_onAttributionChanged(*completion->attribution);
    }
}

Routine AdjustAdapterEnabled::TimeoutWatch(InstallParameters* installParameters) {
    // A fraction is dropped: 2.9 waits 2 seconds.
    const float wholeSeconds = std::trunc(m_settings.maxWaitForInstallParameters);
    co_await RealSeconds(wholeSeconds);
    if (!m_attributionChangedCompletion->attribution) {
        installParameters->Timeout();
    }
}

void AdjustAdapterEnabled::TrackEvent(std::string_view name, AnalyticsData& eventData) {
    const bool isProgression = IsProgressionEventName(name);
    if (isProgression && (m_analyticsTracker.daysAfterInstall() > kLastProgressionDay ||
                          std::ranges::find(m_progressionEventsTracked, name) != m_progressionEventsTracked.end())) {
        return;
    }
    platform::Attribution::Event event{.token = std::string(name)};
    TakeRevenue(eventData, event);
    for (const auto& [key, value] : eventData) {
        event.callbackParameters.emplace(key, TextOf(value));
    }
    engine::Use<platform::Attribution>().TrackEvent(event);
    // Recorded after the send and saved at once, so that the event isn't sent again after a
    // restart.
    if (isProgression) {
        m_progressionEventsTracked.emplace_back(name);
        SaveProgressionEvents();
    }
}

void AdjustAdapterEnabled::SaveProgressionEvents() const {
    engine::Settings::SetString(kProgressionEventsKey, engine::ToJson(JsonList{m_progressionEventsTracked}));
}

void AdjustAdapterDisabled::Initialize(InstallParameters& installParameters) {
    AnalyticsDebug::Log("Skipping Adjust Initialization");
    installParameters.Timeout();
}

}  // namespace frizo
