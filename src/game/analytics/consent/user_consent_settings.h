#pragma once

#include <string>

#include "engine/scene/templates.h"
#include "game/foundation/prelude.h"

namespace frizo {

// How the consent module is set up: the canvas that its popups appear in, the two popups, and the text that a phone's
// tracking prompt would show. Read from the template "User Consent/Settings".
class UserConsentSettings : public Component {
  public:
    static void Describe(Schema<UserConsentSettings>& schema);
    static constexpr const char* kPath = "User Consent/Settings";

    static Handle<UserConsentSettings> Load();

    TemplateRef m_canvas;
    TemplateRef m_legalTermsPopup;
    TemplateRef m_personalizedAdsPopup;
    std::string m_nsUserTrackingUsageDescription =
        "This allows the developer and its partners to provide you with a more personalized ad and user experience";
    // The kind of the consent tracker.
    std::string m_tracker = "UserConsentTracker";
    bool forceLegalTermsPopup = false;
};

}  // namespace frizo
