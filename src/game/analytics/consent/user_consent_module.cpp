#include "game/analytics/consent/user_consent_module.h"

#include "platform/device/device.h"

namespace frizo {

UserConsentModule& UserConsentModule::Get() {
    UserConsentModule& self = engine::Use<UserConsentModule>();
    if (!self.m_settings) {
        self.m_settings = UserConsentSettings::Load();
        self.m_legalTerms = std::make_unique<LegalTerms>(*self.m_settings);
        self.m_personalizedAds = std::make_unique<PersonalizedAds>(*self.m_settings);
        // An iPhone asks the player's leave to track; the phones that ask nothing, and the desktop that stands in
        // for them, read the identifier straight away.
        if (engine::Use<platform::Device>().Family() == platform::OsFamily::Ios) {
            self.m_advertisingIdentifier = std::make_unique<IDFA>();
        } else {
            self.m_advertisingIdentifier = std::make_unique<GAID>();
        }
    }
    return self;
}

}  // namespace frizo
