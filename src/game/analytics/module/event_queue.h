#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "game/analytics/module/analytics_value.h"

namespace frizo {

// One held event, its values kept as their texts so that it can be stored, and beside each text the kind of value it
// was, so that it comes back as that kind: a price that went in as a number must come out as one.
struct TrackEventCacheData {
    std::string eventName;
    std::vector<std::string> m_eventDataKeys;
    std::vector<std::string> m_eventDataValues;
    std::vector<std::string> m_eventDataKinds;
    std::vector<std::string> m_userDataKeys;
    std::vector<std::string> m_userDataValues;
    std::vector<std::string> m_userDataKinds;
    ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE;
    JSON_FIELDS(eventName, m_eventDataKeys, m_eventDataValues, m_eventDataKinds, m_userDataKeys, m_userDataValues,
                m_userDataKinds, endPoint)

    void Fill(std::string_view name, const AnalyticsData& eventData, const AnalyticsData& userData,
              ETrackingEndpoint endpoint);
    // Each value as the kind it was, or none for a missing one. A value stored without its kind comes back as text.
    AnalyticsData GetEventData() const;
    AnalyticsData GetUserData() const;
};

// The events held back while the install attribution is unknown, oldest first. Stored after every change, so that they
// survive the app being closed, and sent one a frame once they may flow.
class TrackEventCacheDataQueue {
  public:
    static constexpr const char* kKey = "Analytics_Events_To_Track";

    static TrackEventCacheDataQueue Load();

    int Count() const { return static_cast<int>(m_data.size()); }
    void Enqueue(std::string_view name, const AnalyticsData& eventData, const AnalyticsData& userData,
                 ETrackingEndpoint endpoint);
    // The oldest; the queue must not be empty. It stays valid until the next Enqueue.
    const TrackEventCacheData& Dequeue();
    // Writes the queue and commits the settings at once.
    void Save() const;

  private:
    static constexpr size_t kInitialCapacity = 10;

    std::deque<std::unique_ptr<TrackEventCacheData>> m_data;
    // Records already sent, kept for reuse so that steady use makes none.
    std::vector<std::unique_ptr<TrackEventCacheData>> m_pool;
};

}  // namespace frizo
