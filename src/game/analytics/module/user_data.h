#pragma once

#include <memory>
#include <string>

#include "engine/data/json.h"
#include "engine/storage/settings.h"
#include "game/analytics/module/analytics_debug.h"
#include "game/analytics/module/analytics_value.h"

namespace frizo {

// A tracker's record of the user, kept from run to run as JSON text under its key in the plain settings. Its fields
// reach the user's properties at the analytics service with every event.
class AUserData {
  public:
    virtual ~AUserData() = default;

    // Fills a record for a user seen for the first time.
    virtual void InitializeUserData() {}
    virtual bool IsValid() const { return true; }
    virtual void Populate(AnalyticsData& /*userData*/) const {}
    virtual std::string ToJson() const = 0;
    // For the logs.
    virtual std::string Describe() const { return ToJson(); }

    void Save() const { engine::Settings::SetString(playerPrefsKey, ToJson()); }

    std::string playerPrefsKey;
};

// Adds the JSON of a record type that names its fields.
template <class Self>
class JsonUserData : public AUserData {
  public:
    std::string ToJson() const override { return engine::ToJson(static_cast<const Self&>(*this)); }
};

class EmptyUserData : public JsonUserData<EmptyUserData> {
  public:
    JSON_FIELDS(playerPrefsKey)
};

// Reads a tracker's record, or makes a new one when there is none that can be used: the user is then new to it.
struct UserDataLoader {
    template <class T>
    static std::unique_ptr<T> Load(const std::string& key) {
        const std::string text = engine::Settings::GetString(key);
        if (!text.empty()) {
            std::optional<T> stored = engine::FromJson<T>(text);
            if (!stored) {
                AnalyticsDebug::LogError("Old user, but serialization failed!");
            } else if (!stored->IsValid()) {
                AnalyticsDebug::LogError("Old user, but data is not valid!\nuserData: {}", text);
            } else {
                return std::make_unique<T>(std::move(*stored));
            }
        }
        auto fresh = std::make_unique<T>();
        fresh->InitializeUserData();
        fresh->playerPrefsKey = key;
        fresh->Save();
        AnalyticsDebug::Log("Creating new user ({})\n{}", key, fresh->Describe());
        return fresh;
    }
};

}  // namespace frizo
