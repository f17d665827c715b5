#pragma once

#include "game/analytics/module/tracker.h"

namespace frizo {

// What the consent module adds to every event: whether ads may be personalised, and whether tracking is allowed.
class UserConsentUserData : public JsonUserData<UserConsentUserData> {
  public:
    JSON_FIELDS(playerPrefsKey)
    void Populate(AnalyticsData& userData) const override;
};

// The consent module's tracker: it reports the personalised-ads popup, and its record adds the consents to events.
class UserConsentTracker : public AScriptableTrackerOf<UserConsentUserData> {
  public:
    static constexpr const char* kAssetName = "UserConsentTracker";
    std::string playerPrefsKey() const override { return "UserConsent_Analytics_UserData"; }

    void PopupShown(std::string_view name);
    void PopupClicked(std::string_view name, std::string_view button);
};

}  // namespace frizo
