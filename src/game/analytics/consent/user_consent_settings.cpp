/*
 * Lists the settings' fields for the scene schema, and loads them from the template at kPath, with
 * an empty handle when there is no such template.
 */
#include "game/analytics/consent/user_consent_settings.h"

#include "engine/scene/schema.h"

namespace frizo {

COMPONENT(UserConsentSettings) {
    FIELDS(m_canvas, m_legalTermsPopup, m_personalizedAdsPopup, m_nsUserTrackingUsageDescription, m_tracker,
           forceLegalTermsPopup);
}

Handle<UserConsentSettings> UserConsentSettings::Load() {
    const Handle<Node> asset = Templates::Get(kPath);
    return asset ? asset->GetComponent<UserConsentSettings>() : Handle<UserConsentSettings>();
}

}  // namespace frizo
