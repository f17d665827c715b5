/*
 * Raises the trackers' events for the module to hear, and makes each kind of tracker when it is
 * first asked for. Factories are registered by name in a table outside the service, and
 * TrackerAssets::Find turns them into instances that the service then owns.
 */
#include "game/analytics/module/tracker.h"

#include <array>

namespace frizo {
namespace {

using Factories = std::map<std::string, TrackerAssets::Factory, std::less<>>;

// A static inside the function is built on the first call, so trackers can register from static
// initializers of other source files, whatever order those run in.
Factories& AllFactories() {
    static Factories factories;
    return factories;
}

constexpr std::array<std::pair<EProgressionEvent, std::string_view>, 3> kProgressionEvents = {{
    {EProgressionEvent::D3PROGRESSION_TOP_5, "D3PROGRESSION_TOP_5"},
    {EProgressionEvent::D3PROGRESSION_TOP_20, "D3PROGRESSION_TOP_20"},
    {EProgressionEvent::D3PROGRESSION_TOP_50, "D3PROGRESSION_TOP_50"},
}};

}  // namespace

// The result of the search is used unchecked, so every enumerator must have a row in the table.
std::string_view ProgressionEventName(EProgressionEvent event) {
    return std::ranges::find(kProgressionEvents, event, &std::pair<EProgressionEvent, std::string_view>::first)->second;
}

bool IsProgressionEventName(std::string_view name) {
    return std::ranges::find(kProgressionEvents, name, &std::pair<EProgressionEvent, std::string_view>::second) !=
           kProgressionEvents.end();
}

void AScriptableTracker::TrackEvent(std::string_view name, const AnalyticsData* data, ETrackingEndpoint endpoint) {
    engine::Use<TrackerEvents>().onEventTracked.Raise(name, data, endpoint);
}

void AScriptableTracker::TrackRevenue(std::string_view itemId, int quantity, double priceUsd) {
    engine::Use<TrackerEvents>().onRevenueTracked.Raise(itemId, quantity, priceUsd);
}

void AScriptableTracker::TrackProgressionEvent(EProgressionEvent event, const AnalyticsData& callbackParameters) {
    TrackEvent(ProgressionEventName(event), &callbackParameters, ETrackingEndpoint::ADJUST);
}

// The map owns the tracker, so the pointer stays good as long as the service keeps it. An unknown
// name is not remembered, and a later Register makes it findable.
AScriptableTracker* TrackerAssets::Find(std::string_view name) {
    TrackerAssets& self = engine::Use<TrackerAssets>();
    if (const auto found = self.trackers.find(name); found != self.trackers.end()) {
        return found->second.get();
    }
    const auto factory = AllFactories().find(name);
    if (factory == AllFactories().end()) {
        return nullptr;
    }
    return self.trackers.emplace(std::string(name), factory->second()).first->second.get();
}

bool TrackerAssets::Register(std::string_view name, Factory factory) {
    // emplace keeps the first factory when a name is registered twice. The returned value only
    // gives the static initializer something to hold.
    AllFactories().emplace(std::string(name), std::move(factory));
    return true;
}

}  // namespace frizo
