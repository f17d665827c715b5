#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/startup/sign_in/login_platform.h"

namespace frizo {

// Signs the player in, and knows whether the game is online.
class FrizoPlatformAdapter : public engine::Component {
  public:
    // The game treats the network as absent: every server call but the ping fails at once.
    static bool IsAirplaneMode();
    static void SetAirplaneMode(bool on);
    // A request did not get through, or the player chose to play offline. An answered ping clears it.
    static bool ForcedOfflineMode();
    static void SetForcedOfflineMode(bool on);
    // The player chose to play offline: reachability is no longer watched, and no ping goes out.
    static bool IsCheckNetworkOff();
    static void SetCheckNetworkOff(bool off);
    // Raised with the airplane flag when the network goes or comes.
    static engine::Event<bool>& OnReachabilityChanged();
    // The platform of the last sign-in.
    static eLoginPlatform CurrentPlatform();

    void LogInAppStart(LoginCallback callback);
    void LogIn(eLoginPlatform platformType, LoginCallback callback, bool isAppStart);
    void LinkWithPlatform(eLoginPlatform platformType, LoginCallback callback, bool isAppStart);
    void LogOut(bool isAppStart, LoginCallback callback);
};

}  // namespace frizo
