#pragma once

#include <memory>

#include "engine/core/service.h"
#include "game/analytics/consent/advertising_identifier.h"
#include "game/analytics/consent/consent_area.h"

namespace frizo {

// The player's consents, and the device's advertising identifier. Set up on first use. Nothing in the game opens its
// popups; they are there for whoever needs to ask.
class UserConsentModule : public engine::Service {
  public:
    static void Initialize() { Get(); }
    static const UserConsentSettings& settings() { return *Get().m_settings; }
    static LegalTerms& legalTerms() { return *Get().m_legalTerms; }
    static PersonalizedAds& personalizedAds() { return *Get().m_personalizedAds; }
    static AAdvertisingIdentifier& advertisingIdentifier() { return *Get().m_advertisingIdentifier; }

  private:
    static UserConsentModule& Get();

    Handle<UserConsentSettings> m_settings;
    std::unique_ptr<LegalTerms> m_legalTerms;
    std::unique_ptr<PersonalizedAds> m_personalizedAds;
    std::unique_ptr<AAdvertisingIdentifier> m_advertisingIdentifier;
};

}  // namespace frizo
