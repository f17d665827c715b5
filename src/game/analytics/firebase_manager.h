#pragma once

#include "game/analytics/log_pairs.h"
#include "game/foundation/basics/singleton.h"
#include "platform/identity/authentication.h"

namespace frizo {

class FrizoFirebaseAnalytics;
class FrizoFirebaseCloudMessage;

// Starts the analytics and messaging services once the device is found fit for them, and takes the game's custom
// events. Events from before that are dropped.
class FrizoFirebaseManager : public SingletonMono<FrizoFirebaseManager> {
  public:
    static void Describe(Schema<FrizoFirebaseManager>& schema);

    static inline bool IsAvailable = false;
    static inline std::optional<platform::AuthUser> User;
    static inline std::string AccessToken;  // The signed-in user's ID token.

    // LogCustomEvent("RechargeLife", WithUserInfo({{"Touch", 1}}));
    static void LogCustomEvent(std::string_view eventName, const LogPairs& parameters);

    // Sets IsAvailable, in a later frame, when the check passes.
    void CheckFirebaseVersion();
    void SetUpAnalytics();
    void SetUpCloudMessage();
    void SetCustomerID(std::string_view customerId);

    void OnDestroy() override;

  private:
    Handle<FrizoFirebaseAnalytics> analytics;
    Handle<FrizoFirebaseCloudMessage> cloudMessage;
};

}  // namespace frizo
