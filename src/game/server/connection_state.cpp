/*
 * Keeps the flags in one service shared by all callers, and the platform in the settings, where it
 * outlasts the run. The setters only store: none raises the event, so whoever changes the airplane
 * mode has to raise it.
 */
#include "game/server/connection_state.h"

#include "engine/storage/settings.h"

namespace frizo {
namespace {

// A service, so that the flags outlive a restart of the app but not the run.
struct ConnectionFlags : Service {
    // A new run starts as online, watched and not signed in until a setter says otherwise.
    bool airplaneMode = false;
    bool forcedOffline = false;
    bool checkNetworkOff = false;
    bool signedIn = false;
    Event<bool> reachabilityChanged;
};

ConnectionFlags& Flags() {
    return Use<ConnectionFlags>();
}

}  // namespace

bool FrizoConnectionState::IsAirplaneMode() {
    return Flags().airplaneMode;
}

void FrizoConnectionState::SetAirplaneMode(bool on) {
    Flags().airplaneMode = on;
}

bool FrizoConnectionState::ForcedOfflineMode() {
    return Flags().forcedOffline;
}

void FrizoConnectionState::SetForcedOfflineMode(bool on) {
    Flags().forcedOffline = on;
}

bool FrizoConnectionState::IsCheckNetworkOff() {
    return Flags().checkNetworkOff;
}

void FrizoConnectionState::SetCheckNetworkOff(bool off) {
    Flags().checkNetworkOff = off;
}

eLoginPlatform FrizoConnectionState::CurrentPlatform() {
    // The stored number is cast without a check, so the values of eLoginPlatform must keep their
    // meaning between releases.
    return static_cast<eLoginPlatform>(Settings::GetInt(PLATFORM_PREF_KEY));
}

void FrizoConnectionState::SetCurrentPlatform(eLoginPlatform platform) {
    Settings::SetInt(PLATFORM_PREF_KEY, static_cast<int>(platform));
}

bool FrizoConnectionState::IsSignedIn() {
    return Flags().signedIn;
}

void FrizoConnectionState::SetSignedIn(bool signedIn) {
    Flags().signedIn = signedIn;
}

Event<bool>& FrizoConnectionState::OnReachabilityChanged() {
    return Flags().reachabilityChanged;
}

}  // namespace frizo
