/*
 * Holds the events that cannot be sent yet, first in, first out, and keeps them in the settings
 * from run to run. Each event is flattened into parallel lists of keys, value texts and kinds, and
 * the kinds let the values regain their types on reading. Records that leave the queue go to a
 * pool and are refilled for later events. Changes stay in memory until Save is called.
 */
#include "game/analytics/module/event_queue.h"

#include <charconv>

#include "engine/storage/settings.h"
#include "game/analytics/module/analytics_debug.h"

namespace frizo {
namespace {

// The stored form; the pool is not kept.
struct StoredQueue {
    // Save writes this name into the JSON by hand, so the two must stay the same.
    std::vector<TrackEventCacheData> m_data;
    JSON_FIELDS(m_data)
};

// The names of the kinds of value, in the order of AnalyticsValue's alternatives; none is a missing value.
constexpr std::string_view kKinds[] = {"", "string", "int", "long", "float", "double", "bool"};
// Checks the number of names but not their order: swapping two alternatives would still compile
// and label values with the wrong kind.
static_assert(std::size(kKinds) == std::variant_size_v<AnalyticsValue>);

void FillLists(const AnalyticsData& data, std::vector<std::string>& keys, std::vector<std::string>& values,
               std::vector<std::string>& kinds) {
    // A record from the pool still holds its previous event, so the lists are emptied first. They
    // are then filled in step, and one index means the same entry in all three.
    keys.clear();
    values.clear();
    kinds.clear();
    keys.reserve(data.size());
    values.reserve(data.size());
    kinds.reserve(data.size());
    for (const auto& [key, value] : data) {
        keys.push_back(key);
        values.push_back(std::holds_alternative<std::monostate>(value) ? std::string(STRING_NULL_VALUE)
                                                                       : ValueText(value));
        kinds.emplace_back(kKinds[value.index()]);
    }
}

template <class Number>
std::optional<AnalyticsValue> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number that fits: "12abc" is refused for its rest and
    // "3000000000" as an int for its size.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return AnalyticsValue(number);
}

// The text as the kind it was written from; text when the kind is unknown or the text is not of it.
AnalyticsValue ReadValue(const std::string& text, std::string_view kind) {
    // Comes before the kinds, since a missing value is recognized by its text alone.
    if (text == STRING_NULL_VALUE) {
        return {};
    }
    std::optional<AnalyticsValue> value;
    if (kind == "int") {
        value = ParseNumber<int32_t>(text);
    } else if (kind == "long") {
        value = ParseNumber<int64_t>(text);
    } else if (kind == "float") {
        value = ParseNumber<float>(text);
    } else if (kind == "double") {
        // A double keeps its own kind, so that it is not read back with the precision of a float.
        value = ParseNumber<double>(text);
    } else if (kind == "bool" && (text == ValueText(true) || text == ValueText(false))) {
        value = text == ValueText(true);
    }
    return value.value_or(AnalyticsValue(text));
}

AnalyticsData ReadLists(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                        const std::vector<std::string>& kinds) {
    AnalyticsData data;
    // Uneven lists are read up to the shorter one: three keys with two values give two entries. An
    // entry without a kind is read as text.
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        data.emplace(keys[i], ReadValue(values[i], i < kinds.size() ? kinds[i] : "string"));
    }
    return data;
}

}  // namespace

void TrackEventCacheData::Fill(std::string_view name, const AnalyticsData& eventData, const AnalyticsData& userData,
                               ETrackingEndpoint endpoint) {
    eventName = name;
    endPoint = endpoint;
    // Every field is overwritten, so nothing of a reused record's earlier event remains.
    FillLists(eventData, m_eventDataKeys, m_eventDataValues, m_eventDataKinds);
    FillLists(userData, m_userDataKeys, m_userDataValues, m_userDataKinds);
}

AnalyticsData TrackEventCacheData::GetEventData() const {
    return ReadLists(m_eventDataKeys, m_eventDataValues, m_eventDataKinds);
}

AnalyticsData TrackEventCacheData::GetUserData() const {
    return ReadLists(m_userDataKeys, m_userDataValues, m_userDataKinds);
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
        // The unreadable text stays in the settings until the next Save replaces it.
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
        // Reusing a record also reuses the memory its lists have already grown to.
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
    // The record moves to the pool before it is returned, so the caller must finish with it before
    // the next Enqueue, which takes from the same end. Only the pointer moves, so the reference
    // holds even when the pool grows.
    m_pool.push_back(std::move(m_data.front()));
    m_data.pop_front();
    return *m_pool.back();
}

void TrackEventCacheDataQueue::Save() const {
    std::string text = R"({"m_data":[)";
    for (const auto& record : m_data) {
        // Puts a comma before each record but the first, as JSON allows none at the end. Two
        // records give {"m_data":[a,b]}, and an empty queue gives an empty array.
        if (record != m_data.front()) {
            text += ',';
        }
        text += engine::ToJson(*record);
    }
    text += "]}";
    // The whole queue is written anew each time, so the cost of a save grows with the number of
    // waiting events.
    engine::Settings::SetString(kKey, text);
    engine::Settings::CommitNow();
}

}  // namespace frizo
