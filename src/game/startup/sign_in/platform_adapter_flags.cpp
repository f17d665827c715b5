#include "game/startup/sign_in/platform_adapter.h"
#include "platform/device/device.h"

namespace frizo {
namespace {

constexpr float kWatchIntervalSeconds = 1;

}  // namespace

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
