/*
 * Keeps each timed boost as a flag and an absolute end on the server's clock, so the time left is
 * worked out on demand. A flag does not drop by itself when its end passes: the matching Check
 * method has to run. Both setters write the whole record to the local save.
 */
#include "game/player/records/expire_info.h"

#include "game/foundation/save/save_local_util.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

using Store = FrizoSaveLocalUtil;

constexpr double kLongestInfiniteHeartSeconds = 86400;

int64_t FromNow(double seconds) {
    return ServerSyncTimeManager::GetSyncTime().AddSeconds(seconds).UnixMs();
}

TimeSpan TimeUntil(int64_t unixMs) {
    return TimeSpan(unixMs - ServerSyncTimeManager::NowMs());
}

int64_t LoadTime(std::string_view key) {
    // The times are saved as decimal text; text that does not parse counts as 0, the same as a
    // boost that is off.
    return ParseInt64(Store::GetValue(key, "0")).value_or(0);
}

}  // namespace

void FrizoUserExpireInfo::SetInfiniteHeart(bool on, double seconds) {
    // Read before heartExpireDt is overwritten. An end that has passed, or 0, gives a negative
    // span, which must not eat into the new time. With 20 hours left, 6 more make 26 and are cut
    // to 24.
    const double left = std::max(0.0, TotalSeconds(GetRemainInfiniteHeart()));
    isInfiniteHeart = on;
    heartExpireDt = on ? FromNow(std::min(seconds + left, kLongestInfiniteHeartSeconds)) : 0;
    SaveLocalExpireInfo();
}

void FrizoUserExpireInfo::SetExtraCoin(bool on, double seconds) {
    isExtraCoin = on;
    extraCoinExpireDt = on ? FromNow(seconds) : 0;
    SaveLocalExpireInfo();
}

TimeSpan FrizoUserExpireInfo::GetRemainInfiniteHeart() const {
    return TimeUntil(heartExpireDt);
}

TimeSpan FrizoUserExpireInfo::GetRemainExtraCoin() const {
    return TimeUntil(extraCoinExpireDt);
}

void FrizoUserExpireInfo::CheckInfiniteHeart() {
    // With exactly zero left the boost still runs.
    if (isInfiniteHeart && GetRemainInfiniteHeart() < TimeSpan::zero()) {
        SetInfiniteHeart(false);
    }
}

void FrizoUserExpireInfo::CheckExtraCoin() {
    if (isExtraCoin && GetRemainExtraCoin() < TimeSpan::zero()) {
        SetExtraCoin(false);
    }
}

void FrizoUserExpireInfo::SaveLocalExpireInfo() const {
    Store::SaveValue(Store::strIsInfiniteHeart, isInfiniteHeart);
    Store::SaveValue(Store::strInfiniteHeartTime, std::to_string(heartExpireDt));
    Store::SaveValue(Store::strIsExtraCoin, isExtraCoin);
    Store::SaveValue(Store::strExtraCoinTime, std::to_string(extraCoinExpireDt));
}

void FrizoUserExpireInfo::LoadLocalExpireInfo() {
    isInfiniteHeart = Store::GetValue(Store::strIsInfiniteHeart, false);
    heartExpireDt = LoadTime(Store::strInfiniteHeartTime);
    isExtraCoin = Store::GetValue(Store::strIsExtraCoin, false);
    extraCoinExpireDt = LoadTime(Store::strExtraCoinTime);
}

}  // namespace frizo
