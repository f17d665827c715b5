#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "game/analytics/consent/user_consent_popup.h"
#include "game/analytics/consent/user_consent_settings.h"

namespace frizo {

class UserConsentTracker;

// One consent question: the player's answer, kept in the plain settings, and a popup that asks it.
class AConsentArea : public Object {
  public:
    using OnChoice = std::function<void(EConsent)>;

    virtual std::string_view logName() const = 0;
    virtual std::string_view playerPrefsKey() const = 0;
    virtual bool defaultConsent() const = 0;
    virtual void ShowPopupAsync(OnChoice done) = 0;

    bool consent();
    void SetConsent(bool value);
    void ResetConsent() { SetConsent(defaultConsent()); }

    engine::Event<> onOpen;
    engine::Event<> onClose;

  protected:
    AConsentArea(const UserConsentSettings& settings, const TemplateRef& popup) : settings(settings), m_popup(popup) {}

    // Shows the popup in its canvas, and stores the answer unless it was a cancel.
    void ShowPopupWithResult(OnChoice done);
    UserConsentTracker& tracker() const;

    const UserConsentSettings& settings;

  private:
    TemplateRef m_popup;
    std::optional<bool> m_cachedConsent;
};

// Whether the player accepted the terms of service and the privacy policy. Asked only until accepted.
class LegalTerms : public AConsentArea {
  public:
    explicit LegalTerms(const UserConsentSettings& settings) : AConsentArea(settings, settings.m_legalTermsPopup) {}
    std::string_view logName() const override { return "Legal Terms"; }
    std::string_view playerPrefsKey() const override { return "TOS_AND_PP_1_ACCEPTED"; }
    bool defaultConsent() const override { return false; }
    void ShowPopupAsync(OnChoice done) override;
};

// Whether ads may be chosen for this player. Allowed until the player says otherwise; the popup is reported.
class PersonalizedAds : public AConsentArea {
  public:
    explicit PersonalizedAds(const UserConsentSettings& settings)
        : AConsentArea(settings, settings.m_personalizedAdsPopup) {}
    std::string_view logName() const override { return "Personalized Ads"; }
    std::string_view playerPrefsKey() const override { return "ALLOW_PERSONALIZED_ADS_1"; }
    bool defaultConsent() const override { return true; }
    void ShowPopupAsync(OnChoice done) override;
};

}  // namespace frizo
