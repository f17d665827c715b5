#pragma once

#include "engine/text/date_time.h"

namespace frizo {

enum class StarSafeState { NotFull, Full, Purchased };

// The coin bank that stars fill. Once full it can be bought for a day.
struct FrizoStarSafeInfo {
    static constexpr int MAX_COIN = 1000;
    static constexpr int COIN_PER_STAR = 20;

    StarSafeState state = StarSafeState::NotFull;
    int coinAmount = 0;
    int64_t starsafeFullChargedTime = 0;  // Unix milliseconds on the server's clock; 0 when it never was full.
    bool isFullNoticed = false;           // The lobby has opened the popup for this occasion.

    void LoadLocalStarSafeInfo();
    void SaveStarSafeInfo() const;
    bool GetNoticed();
    void SetNoticed(bool noticed);

    // With no limit.
    void GetCoin(int stars) { coinAmount += stars * COIN_PER_STAR; }
    // The stars of a won stage, for a safe that is not full yet. False when it takes none.
    bool Fill(int stars);
    // The end of the offer, in Unix milliseconds, and the time until then.
    int64_t GetTargetTime() const;
    engine::TimeSpan GetRemainedTime() const;
    bool IsAvailable() const;
};

}  // namespace frizo
