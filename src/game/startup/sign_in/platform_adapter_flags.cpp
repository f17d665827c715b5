#include "engine/core/service.h"
#include "engine/storage/settings.h"
#include "game/startup/sign_in/platform_adapter.h"

namespace frizo {
namespace {

// A service, so that the flags outlive a restart of the app but not the run.
struct OfflineFlags : engine::Service {
    bool airplaneMode = false;
    bool forcedOffline = false;
    bool checkNetworkOff = false;
    engine::Event<bool> reachabilityChanged;
};

OfflineFlags& Flags() {
    return engine::Use<OfflineFlags>();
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

engine::Event<bool>& FrizoPlatformAdapter::OnReachabilityChanged() {
    return Flags().reachabilityChanged;
}

eLoginPlatform FrizoPlatformAdapter::CurrentPlatform() {
    return static_cast<eLoginPlatform>(engine::Settings::GetInt("Signed Platform"));
}

}  // namespace frizo
