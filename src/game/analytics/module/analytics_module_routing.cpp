// How an event goes from a tracker to its service, and how the module follows the app in and out of the background.
#include "engine/core/time.h"
#include "game/analytics/module/analytics_module.h"
#include "game/analytics/module/analytics_module_tracker.h"

namespace frizo {
namespace {

// Builds one "key: value" line for each entry, in the order the keys were added. A value of none
// leaves nothing after the colon, and empty data gives an empty text.
std::string DescribeData(const AnalyticsData& data) {
    std::string text;
    for (const auto& [key, value] : data) {
        text += fmt::format("{}: {}\n", key, ValueText(value));
    }
    return text;
}

}  // namespace

// Events raised before a session opens wait in memory, and follow the first event that finds one open. The cache is
// taken before it is walked, since routing may raise further events.
void AnalyticsModule::OnEvenTracked(std::string_view name, const AnalyticsData* data, ETrackingEndpoint endpoint) {
    if (!m_analyticsTracker->hasOpenSession()) {
        // The name and the data are copied because they belong to the caller and may be gone when
        // the event is replayed. A null pointer is kept as nullopt, so it comes back as a null
        // pointer and not as an empty map.
        m_eventsBeforeSession.push_back(
            {std::string(name), data ? std::optional<AnalyticsData>(*data) : std::nullopt, endpoint});
        return;
    }
    TrackEvent(name, data, endpoint);
    for (const CachedEvent& cached : std::exchange(m_eventsBeforeSession, {})) {
        TrackEvent(cached.name, cached.data ? &*cached.data : nullptr, cached.endpoint);
    }
}

void AnalyticsModule::TrackEvent(std::string_view name, const AnalyticsData* data, ETrackingEndpoint endpoint) {
    const bool canBeSent = m_installParameters->canBeSent();
    AnalyticsDebug::Log("TrackEvent [{}]: {} :: Install Parameters: Have been received? {} :: Can be sent? {}",
                        EndpointName(endpoint), name, m_installParameters->m_haveBeenReceived, canBeSent);
    // A copy, since the trackers add their own keys to it while the caller's data has to stay as
    // it was.
    AnalyticsData eventData = data ? *data : AnalyticsData();
    AnalyticsData userData;
    // Each tracker hears of the event before its record is read, so what it changes in that call
    // already shows in the user data. All trackers fill the same two maps.
    for (AScriptableTracker* tracker : m_trackers) {
        tracker->OnBeforeTrackEvent(name);
        tracker->PopulateExtraEventData(name, eventData);
        tracker->GetUserData().Populate(userData);
    }
    // An event also joins the queue when sending is allowed but older ones still wait, or it would
    // overtake them. With two waiting, it becomes the third. The queue is saved at once, so the
    // event outlives the run.
    if (!canBeSent || m_eventsToTrack.Count() > 0) {
        m_eventsToTrack.Enqueue(name, eventData, userData, endpoint);
        m_eventsToTrack.Save();
        return;
    }
    InternalTrackEvent(name, userData, eventData, endpoint);
}

// The user's data and the attribution reach only the analytics service, as the user's properties.
void AnalyticsModule::InternalTrackEvent(std::string_view name, AnalyticsData& userData, AnalyticsData& eventData,
                                         ETrackingEndpoint endpoint) {
    AnalyticsDebug::Log("InternalTrackEvent [{}]: {}\nEventData:\n{}", EndpointName(endpoint), name,
                        DescribeData(eventData));
    switch (endpoint) {
        case ETrackingEndpoint::ADJUST:
            m_adjust->TrackEvent(name, eventData);
            break;
        case ETrackingEndpoint::FIREBASE:
            m_firebase->TrackEvent(name, eventData);
            break;
        case ETrackingEndpoint::AMPLITUDE:
            // The attribution is added on sending and not on queueing, so an event that waited
            // carries what is known when it leaves.
            m_installParameters->Populate(userData);
            m_amplitude->TrackEvent(name, eventData, userData);
            break;
    }
}

// Sends at most one waiting event per call, and LateUpdate calls it once, so a backlog of 30 needs
// 30 updates.
void AnalyticsModule::TrackPendingEvent() {
    if (m_eventsToTrack.Count() == 0 || !m_installParameters->canBeSent()) {
        return;
    }
    // The reference points into the queue's pool, and an event queued during the sending may
    // refill that record. Everything needed is therefore copied out before InternalTrackEvent
    // runs.
    const TrackEventCacheData& record = m_eventsToTrack.Dequeue();
    AnalyticsDebug::Log("Track Pending Event: {} :: Remaining: {}", record.eventName, m_eventsToTrack.Count());
    const std::string name = record.eventName;
    const ETrackingEndpoint endpoint = record.endPoint;
    AnalyticsData userData = record.GetUserData();
    AnalyticsData eventData = record.GetEventData();
    InternalTrackEvent(name, userData, eventData, endpoint);
    // Saved after the event is handed over: a run cut off in between still has it in the stored
    // queue and sends it again instead of losing it.
    m_eventsToTrack.Save();
}

void AnalyticsModule::TrackRevenue(std::string_view itemId, int quantity, double priceUsd) {
    AnalyticsDebug::Log("TrackRevenue [{}]:\nQuantity: {}\nPrice in USD: {}", itemId, quantity, priceUsd);
    m_amplitude->TrackRevenue(itemId, quantity, priceUsd);
}

void AnalyticsModule::OnAdjustAttributionChanged(const platform::AttributionRecord& attribution) {
    m_analyticsTracker->OnInstallParametersReceived();
    m_installParameters->UpdateWithAdjustAttribution(attribution);
}

void AnalyticsModule::Update() {
    if (running) {
        m_analyticsTracker->UpdateTimeSpentInGame(Time::Delta());
    }
}

void AnalyticsModule::LateUpdate() {
    if (running) {
        TrackPendingEvent();
    }
}

bool AnalyticsModule::IsControlledInterruption() const {
    return std::ranges::any_of(m_trackers,
                               [](const AScriptableTracker* tracker) { return tracker->interruptionToken.isActive; });
}

void AnalyticsModule::OnApplicationPause(bool paused) {
    // A repeated notice of the same state stops here, so it cannot move the pause time or start
    // another upload.
    if (!isInitialized() || paused == m_isApplicationPaused) {
        return;
    }
    m_isApplicationPaused = paused;
    // Read once, before the trackers are told, so both session steps below go by the same answer
    // even if a tracker changes its token meanwhile.
    const bool controlled = IsControlledInterruption();
    AnalyticsDebug::Log("{}({}): {} = {}", "OnApplicationPause", paused, "isControlledInterruption", controlled);
    // On return the session is settled before the trackers hear of it; on leaving it is paused
    // after them. A controlled interruption skips both steps, so even ten minutes of it do not end
    // a session under the default limit of 300 seconds.
    if (!controlled && !paused) {
        m_analyticsTracker->ResumeSession();
    }
    for (AScriptableTracker* tracker : m_trackers) {
        tracker->OnApplicationPause(paused);
    }
    if (!controlled && paused) {
        m_analyticsTracker->PauseSession();
        m_amplitude->UploadEvents();
    }
}

void AnalyticsModule::OnApplicationQuit() {
    if (isInitialized()) {
        // Ending the session comes first, so that its closing event, if it may be sent by now, is
        // part of the upload.
        m_analyticsTracker->OnApplicationQuit();
        m_amplitude->UploadEvents();
    }
}

}  // namespace frizo
