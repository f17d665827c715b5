#pragma once

#include "game/foundation/prelude.h"
#include "game/server/login_platform.h"

namespace frizo {

// Whether the game is online and signed in, and on which platform. The sign-in component sets these; the request
// layer and every screen below the sign-in read them, which is why they stand here rather than with the sign-in.
// The flags outlive a restart of the app but not the run.
class FrizoConnectionState {
  public:
    static constexpr const char* PLATFORM_PREF_KEY = "Signed Platform";

    // The game treats the network as absent: every server call but the ping fails at once.
    static bool IsAirplaneMode();
    static void SetAirplaneMode(bool on);
    // A request did not get through, or the player chose to play offline. An answered ping clears it.
    static bool ForcedOfflineMode();
    static void SetForcedOfflineMode(bool on);
    // The player chose to play offline: reachability is no longer watched, and no ping goes out.
    static bool IsCheckNetworkOff();
    static void SetCheckNetworkOff(bool off);
    static bool IsSignedIn();
    static bool IsProcessEnded() { return IsSignedIn() || IsAirplaneMode(); }
    // The platform of the last sign-in.
    static eLoginPlatform CurrentPlatform();
    static void SetCurrentPlatform(eLoginPlatform platform);
    // Raised with the new airplane mode when a check changes it.
    static Event<bool>& OnReachabilityChanged();

  protected:
    static void SetSignedIn(bool signedIn);
};

}  // namespace frizo
