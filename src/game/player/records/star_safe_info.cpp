/*
 * Turns stars into coins until the safe is full, then stamps the server's time, from which the end
 * of the offer is derived. Fill changes only memory, so SaveStarSafeInfo must follow it. The
 * noticed flag goes its own way: SetNoticed writes it at once, and SaveStarSafeInfo leaves it out.
 */
#include "game/player/records/star_safe_info.h"

#include "game/foundation/save/save_local_util.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

using Store = FrizoSaveLocalUtil;

constexpr TimeSpan kOfferLength = std::chrono::hours(24);

}  // namespace

void FrizoStarSafeInfo::LoadLocalStarSafeInfo() {
    state = StarSafeState{Store::GetValue(Store::strStarSafeState, 0)};
    coinAmount = Store::GetValue(Store::strStarSafeCoin, 0);
    starsafeFullChargedTime = Store::GetValue(Store::strStarSafeChargedTime, int64_t{0});
    GetNoticed();
}

void FrizoStarSafeInfo::SaveStarSafeInfo() const {
    Store::SaveValue(Store::strStarSafeState, static_cast<int>(state));
    Store::SaveValue(Store::strStarSafeCoin, coinAmount);
    Store::SaveValue(Store::strStarSafeChargedTime, starsafeFullChargedTime);
}

bool FrizoStarSafeInfo::GetNoticed() {
    isFullNoticed = Store::GetValue(Store::strStarSafeNoticed, false);
    return isFullNoticed;
}

void FrizoStarSafeInfo::SetNoticed(bool noticed) {
    isFullNoticed = noticed;
    Store::SaveValue(Store::strStarSafeNoticed, noticed);
}

bool FrizoStarSafeInfo::Fill(int stars) {
    if (state != StarSafeState::NotFull) {
        return false;
    }
    GetCoin(stars);
    // GetCoin has no limit, so the surplus is cut here: 980 coins and 3 stars make 1040, kept as
    // 1000.
    if (coinAmount >= MAX_COIN) {
        coinAmount = MAX_COIN;
        state = StarSafeState::Full;
        starsafeFullChargedTime = ServerSyncTimeManager::NowMs();
    }
    return true;
}

int64_t FrizoStarSafeInfo::GetTargetTime() const {
    // The sum works because a TimeSpan counts milliseconds, like the stamp.
    return starsafeFullChargedTime + kOfferLength.count();
}

TimeSpan FrizoStarSafeInfo::GetRemainedTime() const {
    return TimeSpan(GetTargetTime() - ServerSyncTimeManager::NowMs());
}

bool FrizoStarSafeInfo::IsAvailable() const {
    // A safe that never was full has the stamp 0, whose offer would have ended a day after the
    // Unix epoch, so it is answered before the time is looked at.
    if (starsafeFullChargedTime == 0 && state == StarSafeState::NotFull) {
        return true;
    }
    return state != StarSafeState::Purchased && GetRemainedTime() >= TimeSpan::zero();
}

}  // namespace frizo
