#include "engine/storage/settings.h"
#include "game/startup/sign_in/platform_adapter.h"
#include "platform/device/device.h"

namespace frizo {
namespace {

constexpr float kWatchIntervalSeconds = 1;

// A service, so that the flags outlive a restart of the app but not the run.
struct ConnectionState : Service {
    bool airplaneMode = false;
    bool forcedOffline = false;
    bool checkNetworkOff = false;
    bool signedIn = false;
    Event<bool> reachabilityChanged;
};

ConnectionState& Flags() {
    return Use<ConnectionState>();
}

}  // namespace

bool FrizoPlatformAdapter::IsAirplaneMode() {
    return Flags().airplaneMode;
}

void FrizoPlatformAdapter::SetAirplaneMode(bool on) {
    Flags().airplaneMode = on;
}

bool FrizoPlatformAdapter::ForcedOfflineMode() {
    return Flags().forcedOffline;
}

void FrizoPlatformAdapter::SetForcedOfflineMode(bool on) {
    Flags().forcedOffline = on;
}

bool FrizoPlatformAdapter::IsCheckNetworkOff() {
    return Flags().checkNetworkOff;
}

void FrizoPlatformAdapter::SetCheckNetworkOff(bool off) {
    Flags().checkNetworkOff = off;
}

eLoginPlatform FrizoPlatformAdapter::CurrentPlatform() {
    return static_cast<eLoginPlatform>(Settings::GetInt(PLATFORM_PREF_KEY));
}

void FrizoPlatformAdapter::SetCurrentPlatform(eLoginPlatform platform) {
    Settings::SetInt(PLATFORM_PREF_KEY, static_cast<int>(platform));
}

bool FrizoPlatformAdapter::IsSignedIn() {
    return Flags().signedIn;
}

void FrizoPlatformAdapter::SetSignedIn(bool signedIn) {
    Flags().signedIn = signedIn;
}

Event<bool>& FrizoPlatformAdapter::OnReachabilityChanged() {
    return Flags().reachabilityChanged;
}

void FrizoPlatformAdapter::CheckNetworkReachabilityOnce() {
    if (IsCheckNetworkOff()) {
        return;
    }
    const bool offline = DebugReachability || ForcedOfflineMode() || !Use<platform::Device>().IsNetworkReachable();
    if (offline != IsAirplaneMode()) {
        SetAirplaneMode(offline);
        OnReachabilityChanged().Raise(offline);
    }
}

void FrizoPlatformAdapter::StartCheckNetworkReachability() {
    StartRoutine(WatchReachability());
}

Routine FrizoPlatformAdapter::WatchReachability() {
    while (true) {
        CheckNetworkReachabilityOnce();
        co_await Seconds(kWatchIntervalSeconds);
    }
}

}  // namespace frizo
