/*
 * Keeps the daily bonus state as two separate local values, written and read under the same pair
 * of keys, so both methods must change together.
 */
#include "game/foundation/daily_bonus.h"

#include "game/foundation/prelude.h"
#include "game/foundation/save/save_local_util.h"

namespace frizo {

void FrizoDailyBonusInfo::SaveInfo() const {
    FrizoSaveLocalUtil::SaveValue(SaveKeys::strUserDailyBonusIsRewarded, isRewarded);
    FrizoSaveLocalUtil::SaveValue(SaveKeys::strUserDailyBonusCachedTime, dailyBonusRewardDt);
    LogDebug("{}", Format("{0},{1}", isRewarded, dailyBonusRewardDt));
}

void FrizoDailyBonusInfo::LoadInfo() {
    // With nothing saved, the bonus reads as not taken, at time 0.
    isRewarded = FrizoSaveLocalUtil::GetValue(SaveKeys::strUserDailyBonusIsRewarded, false);
    dailyBonusRewardDt = FrizoSaveLocalUtil::GetValue(SaveKeys::strUserDailyBonusCachedTime, int64_t{0});
    isInitialized = true;
    LogDebug("{}", Format("Daily Bonus Info Initialized = {0},{1}", isRewarded, dailyBonusRewardDt));
}

}  // namespace frizo
