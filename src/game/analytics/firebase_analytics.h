#pragma once

#include "game/analytics/log_pairs.h"
#include "game/foundation/prelude.h"

namespace frizo {

// Hands the game's custom events to its analytics service.
class FrizoFirebaseAnalytics : public Component {
  public:
    bool isInitialized = false;

    void Initialize(const std::function<void()>& callbackFinished = {});
    void AnalyticsAppOpen() const;
    void SetCustomerID(std::string_view customerId) const;
    // The service takes texts and numbers. An event that has neither goes only to the log.
    void LogCustomEvent(std::string_view eventName, const LogPairs& parameters) const;
};

}  // namespace frizo
