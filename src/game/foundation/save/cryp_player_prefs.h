#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frizo {

// The player's local values, on top of the engine's settings. Names are stored as salted digests and values
// enciphered with a checksum. A getter gives its default for a value that is missing, empty, tampered with or not of
// its type. The weak scheme (MD5, one vector for all values) is what existing saves are written in.
class CrypPlayerPrefs {
  public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Also deletes the plain settings that other code wrote.
    static void DeleteAll();
    // Has all that was written reach the disk with this frame, before the frame's requests leave.
    static void Save();

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
};

}  // namespace frizo
