#pragma once

#include "engine/text/date_time.h"

namespace frizo {

// The two rewards that last for a time: infinite hearts and the extra-coin pass. Their ends are Unix milliseconds on
// the server's clock, and 0 while they are off.
struct FrizoUserExpireInfo {
    bool isInfiniteHeart = false;
    int64_t heartExpireDt = 0;
    bool isExtraCoin = false;
    int64_t extraCoinExpireDt = 0;

    // Adds to what is left, up to a day from now.
    void SetInfiniteHeart(bool on, double seconds = 0);
    // Counts from now, whatever is left.
    void SetExtraCoin(bool on, double seconds = 0);

    // Negative once passed.
    engine::TimeSpan GetRemainInfiniteHeart() const;
    engine::TimeSpan GetRemainExtraCoin() const;
    // These end a boost whose time has passed.
    void CheckInfiniteHeart();
    void CheckExtraCoin();

    void SaveLocalExpireInfo() const;
    void LoadLocalExpireInfo();
};

}  // namespace frizo
