/*
 * Names the settings' fields for the schema, so that a template can supply them, and fetches the
 * component from the template at kPath.
 */
#include "game/analytics/module/analytics_settings.h"

#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

namespace frizo {

COMPONENT(AnalyticsModuleSettings) {
    FIELDS(maxSessionPauseTime, enableAmplitudeAndroid, enableAmplitudeIos, amplitudeApiKey, enableAmplitudeLogs,
           trackCarrier, trackAdvertisingId, trackCity, trackIPAddress, trackIDFV, trackIDFA, trackCountry,
           enableFacebookAndroid, enableFacebookIos, facebookAppId, enableFirebaseAndroid, enableFirebaseIOS,
           enableAdjustAndroid, enableAdjustIos, adjustIosAppToken, adjustAndroidAppToken, adjustEnvironment,
           adjustLogLevel, maxWaitForInstallParameters, simulateDelayForInstallParameters, trackers);
}

Handle<AnalyticsModuleSettings> AnalyticsModuleSettings::Load() {
    const Handle<Node> asset = Templates::Get(kPath);
    // A template that is not found gives an empty handle instead of a failed access, so the caller
    // must check the result before it reads a setting.
    return asset ? asset->GetComponent<AnalyticsModuleSettings>() : Handle<AnalyticsModuleSettings>();
}

}  // namespace frizo
