/*
 * Keeps the player's consents in the settings and runs the popups that ask for them.
 * ShowPopupWithResult creates the canvas and popup, and its handler stores the answer, removes the
 * canvas, raises onClose and only then calls the caller back.
 */
#include "game/analytics/consent/consent_area.h"

#include "engine/storage/settings.h"
#include "engine/text/strings.h"
#include "game/analytics/consent/consent_debug.h"
#include "game/analytics/consent/user_consent_tracker.h"

namespace frizo {
namespace {

constexpr const char* kCanvasName = "User Consent Canvas";
constexpr const char* kPersonalizedAdsName = "personalized_ads";

}  // namespace

bool AConsentArea::consent() {
    // The settings are read once. Without a stored answer the default is used but not written, and
    // a stored number other than 1 counts as a refusal.
    if (!m_cachedConsent) {
        m_cachedConsent = engine::Settings::GetInt(playerPrefsKey(), defaultConsent() ? 1 : 0) == 1;
    }
    return *m_cachedConsent;
}

void AConsentArea::SetConsent(bool value) {
    engine::Settings::SetInt(playerPrefsKey(), value ? 1 : 0);
    m_cachedConsent = value;
}

// The settings may name none, and then the usual one serves.
UserConsentTracker& AConsentArea::tracker() const {
    if (auto* const named = dynamic_cast<UserConsentTracker*>(TrackerAssets::Find(settings.m_tracker))) {
        return *named;
    }
    return TrackerAssets::Get<UserConsentTracker>();
}

void AConsentArea::ShowPopupWithResult(OnChoice done) {
    ConsentDebug::Log("{} shown", logName());
    onOpen.Raise();
    const Handle<Node> canvas = Instantiate(settings.m_canvas.Get());
    canvas->SetName(kCanvasName);
    const Handle<Node> popup = Instantiate(m_popup.Get(), canvas);
    popup->GetComponentInChildren<AUserConsentPopup>()->onClosed =
        Bind([this, canvas, done = std::move(done)](EConsent choice) {
            // A cancel leaves the earlier answer, or the default, in force.
            if (choice != EConsent::CANCEL) {
                SetConsent(choice == EConsent::ACCEPT);
            }
            ConsentDebug::Log("{} button pressed: {}", logName(), EnumName(choice));
            if (canvas) {
                canvas->Destroy();
            }
            onClose.Raise();
            if (done) {
                done(choice);
            }
        });
}

void LegalTerms::ShowPopupAsync(OnChoice done) {
    // Once the terms are accepted no popup opens, and done is not called.
    if (consent()) {
        return;
    }
    ShowPopupWithResult(std::move(done));
}

void PersonalizedAds::ShowPopupAsync(OnChoice done) {
    tracker().PopupShown(kPersonalizedAdsName);
    ShowPopupWithResult(Bind([this, done = std::move(done)](EConsent choice) {
        // By now the answer is stored. It is reported in lower case, a cancel included, before the
        // caller hears of it.
        tracker().PopupClicked(kPersonalizedAdsName, engine::ToLower(EnumName(choice)));
        if (done) {
            done(choice);
        }
    }));
}

}  // namespace frizo
