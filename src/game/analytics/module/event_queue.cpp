#include "game/analytics/module/event_queue.h"

#include "engine/storage/settings.h"
#include "game/analytics/module/analytics_debug.h"

namespace frizo {
namespace {

// The stored form; the pool is not kept.
struct StoredQueue {
    std::vector<TrackEventCacheData> m_data;
    JSON_FIELDS(m_data)
};

void FillLists(const AnalyticsData& data, std::vector<std::string>& keys, std::vector<std::string>& values) {
    keys.clear();
    values.clear();
    keys.reserve(data.size());
    values.reserve(data.size());
    for (const auto& [key, value] : data) {
        keys.push_back(key);
        values.push_back(std::holds_alternative<std::monostate>(value) ? std::string(STRING_NULL_VALUE)
                                                                       : ValueText(value));
    }
}

AnalyticsData ReadLists(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    AnalyticsData data;
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        data.emplace(keys[i], values[i] == STRING_NULL_VALUE ? AnalyticsValue() : AnalyticsValue(values[i]));
    }
    return data;
}

}  // namespace

void TrackEventCacheData::Fill(std::string_view name, const AnalyticsData& eventData, const AnalyticsData& userData,
                               ETrackingEndpoint endpoint) {
    eventName = name;
    endPoint = endpoint;
    FillLists(eventData, m_eventDataKeys, m_eventDataValues);
    FillLists(userData, m_userDataKeys, m_userDataValues);
}

AnalyticsData TrackEventCacheData::GetEventData() const {
    return ReadLists(m_eventDataKeys, m_eventDataValues);
}

AnalyticsData TrackEventCacheData::GetUserData() const {
    return ReadLists(m_userDataKeys, m_userDataValues);
}

TrackEventCacheDataQueue TrackEventCacheDataQueue::Load() {
    TrackEventCacheDataQueue queue;
    queue.m_pool.reserve(kInitialCapacity);
    const std::string text = engine::Settings::GetString(kKey);
    if (text.empty()) {
        return queue;
    }
    std::optional<StoredQueue> stored = engine::FromJson<StoredQueue>(text);
    if (!stored) {
        AnalyticsDebug::LogError("Saved data is corrupted, creating new Queue");
        return queue;
    }
    for (TrackEventCacheData& record : stored->m_data) {
        queue.m_data.push_back(std::make_unique<TrackEventCacheData>(std::move(record)));
    }
    return queue;
}

void TrackEventCacheDataQueue::Enqueue(std::string_view name, const AnalyticsData& eventData,
                                       const AnalyticsData& userData, ETrackingEndpoint endpoint) {
    std::unique_ptr<TrackEventCacheData> record;
    if (m_pool.empty()) {
        record = std::make_unique<TrackEventCacheData>();
    } else {
        record = std::move(m_pool.back());
        m_pool.pop_back();
    }
    record->Fill(name, eventData, userData, endpoint);
    m_data.push_back(std::move(record));
}

const TrackEventCacheData& TrackEventCacheDataQueue::Dequeue() {
    if (m_data.empty()) {
        throw std::out_of_range("Queue empty.");
    }
    m_pool.push_back(std::move(m_data.front()));
    m_data.pop_front();
    return *m_pool.back();
}

void TrackEventCacheDataQueue::Save() const {
    std::string text = R"({"m_data":[)";
    for (const auto& record : m_data) {
        if (record != m_data.front()) {
            text += ',';
        }
        text += engine::ToJson(*record);
    }
    text += "]}";
    engine::Settings::SetString(kKey, text);
    engine::Settings::CommitNow();
}

}  // namespace frizo
