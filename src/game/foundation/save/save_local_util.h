#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/ordered_map.h"
#include "engine/text/date_time.h"
#include "game/foundation/goods.h"
#include "game/foundation/save/save_keys.h"

namespace frizo {

// The player's lifetime counters for analytics.
NAMED_ENUM(eAnalyticsType, COIN_GAIN, COIN_SPEND, STAR_GAIN, PAY, BOOSTER_GAIN, BOOSTER_USED);

struct FrizoLocalSaveData {
    std::string strInstallData;
    JSON_FIELDS(strInstallData)
};

// The door through which the game keeps its local values. A value is read with the type of its default, and a missing,
// empty or damaged one reads as that default.
class FrizoSaveLocalUtil : public SaveKeys {
  public:
    // In the order in which the wallet loads its counts.
    static const engine::OrderedMap<eGoodsType, std::string> dUserGoodsKey;
    static const engine::OrderedMap<eAnalyticsType, std::string> dUserAnalyticsKey;
    static inline FrizoLocalSaveData localSaveData;

    // Saving 0 under strUID deletes it.
    static void SaveValue(std::string_view key, int value);
    static void SaveValue(std::string_view key, int64_t value);
    static void SaveValue(std::string_view key, float value);
    static void SaveValue(std::string_view key, bool value);
    static void SaveValue(std::string_view key, std::string_view value);
    // Without this, a literal would convert to bool.
    static void SaveValue(std::string_view key, const char* value) { SaveValue(key, std::string_view(value)); }

    static int GetValue(std::string_view key, int defaultValue);
    static int64_t GetValue(std::string_view key, int64_t defaultValue);
    static float GetValue(std::string_view key, float defaultValue);
    static bool GetValue(std::string_view key, bool defaultValue);
    static std::string GetValue(std::string_view key, std::string_view defaultValue);
    static std::string GetValue(std::string_view key, const char* defaultValue) {
        return GetValue(key, std::string_view(defaultValue));
    }

    static void DeleteKey(std::string_view key);

    // A list kept as JSON under one key, for what the game holds due across a kill; an empty list takes the key away.
    template <typename T>
    static std::vector<T> GetList(std::string_view key) {
        return engine::FromJson<std::vector<T>>(GetValue(key, "")).value_or(std::vector<T>());
    }
    template <typename T>
    static void SaveList(std::string_view key, const std::vector<T>& list) {
        if (list.empty()) {
            DeleteKey(key);
            return;
        }
        SaveValue(key, engine::ToJson(list));
    }
    // Every setting of the app, enciphered or plain.
    static void DeleteAllKey();

    static int64_t DateTimeToUnixTimeMilliSeconds(engine::DateTime time) { return time.UnixMs(); }
    // On the device's clock.
    static engine::DateTime UnixTimeMilliSecondToDateTime(int64_t milliseconds);
    // As in "01:02:05".
    static std::string MiliSecondToTimeStr(int64_t milliseconds);
    static int GetSecondsFromMilliSeconds(int64_t milliseconds);

    // Reads the install file into localSaveData. False when there is none.
    static bool IsVailedLocalSaveFile();
    static std::optional<std::string> GetInstallTime();
    // The install file is only ever read.
    static bool SaveInstallTime() { return true; }
};

}  // namespace frizo
