/*
 * Routes typed values to CrypPlayerPrefs, where the argument's type picks the overload and with it
 * the way the value is written or parsed. Each save that stores a value also calls
 * CrypPlayerPrefs::Save after it. Apart from these values, it reads the install data, a line of
 * JSON in a document file, into the shared localSaveData. A few helpers convert milliseconds for
 * display.
 */
#include "game/foundation/save/save_local_util.h"

#include "game/foundation/prelude.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/foundation/save/io_util.h"

namespace frizo {
namespace {

// Value is deduced from both the setter and the argument, so the two have to agree exactly, as
// int64_t does with SetLong.
template <class Value>
void LogAndSave(void (*set)(std::string_view, Value), std::string_view key, Value value) {
    // The finished text is passed as an argument, so braces in a key or value are not taken for
    // placeholders.
    LogDebug("{}", Format("Save Value : {0}_{1}", key, value));
    set(key, value);
    CrypPlayerPrefs::Save();
}

}  // namespace

// These texts are as fixed as those in SaveKeys, because the stored names are hashes of them.
const OrderedMap<eGoodsType, std::string> FrizoSaveLocalUtil::dUserGoodsKey = {
    {eGoodsType_HEART_NOW, "usergoods:heartnow"},
    {eGoodsType_GOLD_FREE, "usergoods:gold_free"},
    {eGoodsType_GOLD_PAID, "usergoods:gold_paid"},
    {eGoodsType_STAR, "usergoods:star"},
    {eGoodsType_BOOSTER_FIREWORK, "usergoods:firework"},
    {eGoodsType_BOOSTER_BOMB, "usergoods:bomb"},
    {eGoodsType_BOOSTER_MIRRORBALL, "usergoods:mirrorball"},
    {eGoodsType_GAME_HAMMER, "usergoods:hammer"},
    {eGoodsType_GAME_PUNCH, "usergoods:punch"},
    {eGoodsType_GAME_IRON, "usergoods:iron"},
    {eGoodsType_GAME_SHUFFLE, "usergoods:shuffle"},
    {eGoodsType_EVIL_HEART, "usergoods:evilheart"},
};

const OrderedMap<eAnalyticsType, std::string> FrizoSaveLocalUtil::dUserAnalyticsKey = {
    {COIN_GAIN, "useranalytics:coingain"},       {COIN_SPEND, "useranalytics:coinspend"},
    {STAR_GAIN, "useranalytics:stargain"},       {PAY, "useranalytics:pay"},
    {BOOSTER_GAIN, "useranalytics:boostergain"}, {BOOSTER_USED, "useranalytics:boosterused"},
};

void FrizoSaveLocalUtil::SaveValue(std::string_view key, int value) {
    // With the entry gone, HasKey is false and GetValue returns the caller's default. This holds
    // for the int overload only; an int64_t 0 is stored.
    if (value == 0 && key == strUID) {
        DeleteKey(key);
        return;
    }
    CrypPlayerPrefs::SetInt(key, value);
    CrypPlayerPrefs::Save();
}

void FrizoSaveLocalUtil::SaveValue(std::string_view key, int64_t value) {
    LogAndSave(CrypPlayerPrefs::SetLong, key, value);
}

void FrizoSaveLocalUtil::SaveValue(std::string_view key, float value) {
    LogAndSave(CrypPlayerPrefs::SetFloat, key, value);
}

void FrizoSaveLocalUtil::SaveValue(std::string_view key, bool value) {
    LogAndSave(CrypPlayerPrefs::SetBool, key, value);
}

void FrizoSaveLocalUtil::SaveValue(std::string_view key, std::string_view value) {
    LogAndSave(CrypPlayerPrefs::SetString, key, value);
}

int FrizoSaveLocalUtil::GetValue(std::string_view key, int defaultValue) {
    return CrypPlayerPrefs::GetInt(key, defaultValue);
}

int64_t FrizoSaveLocalUtil::GetValue(std::string_view key, int64_t defaultValue) {
    return CrypPlayerPrefs::GetLong(key, defaultValue);
}

float FrizoSaveLocalUtil::GetValue(std::string_view key, float defaultValue) {
    return CrypPlayerPrefs::GetFloat(key, defaultValue);
}

bool FrizoSaveLocalUtil::GetValue(std::string_view key, bool defaultValue) {
    return CrypPlayerPrefs::GetBool(key, defaultValue);
}

std::string FrizoSaveLocalUtil::GetValue(std::string_view key, std::string_view defaultValue) {
    return CrypPlayerPrefs::GetString(key, defaultValue);
}

void FrizoSaveLocalUtil::DeleteKey(std::string_view key) {
    CrypPlayerPrefs::DeleteKey(key);
}

void FrizoSaveLocalUtil::DeleteAllKey() {
    CrypPlayerPrefs::DeleteAll();
}

DateTime FrizoSaveLocalUtil::UnixTimeMilliSecondToDateTime(int64_t milliseconds) {
    return DateTime::FromUnixMs(milliseconds).ToLocalTime();
}

// 3725000 ms are 3725 s, which gives 1, 2 and 5 and so "01:02:05". Hours do not roll over into
// days: 90000000 ms give "25:00:00".
std::string FrizoSaveLocalUtil::MiliSecondToTimeStr(int64_t milliseconds) {
    const int64_t seconds = milliseconds / 1000;
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int FrizoSaveLocalUtil::GetSecondsFromMilliSeconds(int64_t milliseconds) {
    // Part seconds are dropped, so 1999 gives 1. The result has to fit an int, which ends at
    // 2147483647 seconds.
    return static_cast<int>(milliseconds / 1000);
}

bool FrizoSaveLocalUtil::IsVailedLocalSaveFile() {
    const std::string line = FrizoIOUtil::readStringFromFile(LocalFile).value_or("");
    // A missing file and an empty first line count alike, and both leave localSaveData as it was.
    if (line.empty()) {
        return false;
    }
    LogDebug("read LocalSave File : {}", line);
    std::string error;
    // Text that does not parse resets the data to its defaults and logs the error, yet the
    // function still returns true. True means that a line was read, not that its content was
    // valid.
    localSaveData = FromJson<FrizoLocalSaveData>(line, &error).value_or(FrizoLocalSaveData());
    if (!error.empty()) {
        LogWarning("{}", error);
    }
    return true;
}

// Reads the file anew on each call, which also refreshes localSaveData. The result can be an empty
// string when the line held no usable time.
std::optional<std::string> FrizoSaveLocalUtil::GetInstallTime() {
    if (!IsVailedLocalSaveFile()) {
        return std::nullopt;
    }
    return localSaveData.strInstallData;
}

}  // namespace frizo
