#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "game/foundation/prelude.h"

namespace frizo {

NAMED_ENUM_CLASS(AdjustEnvironment, Sandbox, Production);
NAMED_ENUM_CLASS(AdjustLogLevel, Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress);

// How the publisher's analytics module is set up: which services it uses, with which keys, how long a session may
// rest in the background, how long events wait for the install attribution, and which trackers it hears. Read from
// the template "Analytics/Settings". The desktop uses the Android values.
class AnalyticsModuleSettings : public Component {
  public:
    static void Describe(Schema<AnalyticsModuleSettings>& schema);
    static constexpr const char* kPath = "Analytics/Settings";

    // The template's own; a failure when the content lacks it.
    static Handle<AnalyticsModuleSettings> Load();

    float maxSessionPauseTime = 300;
    bool enableAmplitudeAndroid = true;
    bool enableAmplitudeIos = true;
    std::string amplitudeApiKey;
    bool enableAmplitudeLogs = false;
    bool trackCarrier = false;
    bool trackAdvertisingId = true;
    bool trackCity = true;
    bool trackIPAddress = true;
    bool trackIDFV = true;
    bool trackIDFA = true;
    bool trackCountry = true;
    bool enableFacebookAndroid = true;
    bool enableFacebookIos = true;
    std::string facebookAppId;
    bool enableFirebaseAndroid = false;
    bool enableFirebaseIOS = false;
    bool enableAdjustAndroid = true;
    bool enableAdjustIos = true;
    std::string adjustIosAppToken;
    std::string adjustAndroidAppToken;
    AdjustEnvironment adjustEnvironment = AdjustEnvironment::Sandbox;
    AdjustLogLevel adjustLogLevel = AdjustLogLevel::Verbose;
    float maxWaitForInstallParameters = 10;
    float simulateDelayForInstallParameters = 0;
    // The names of the tracker kinds, in any order.
    std::vector<std::string> trackers;

    bool enableAmplitude() const { return enableAmplitudeAndroid; }
    bool enableFacebook() const { return enableFacebookAndroid; }
    bool enableFirebase() const { return enableFirebaseAndroid; }
    bool enableAdjust() const { return enableAdjustAndroid; }
    const std::string& adjustAppToken() const { return adjustAndroidAppToken; }
};

}  // namespace frizo
