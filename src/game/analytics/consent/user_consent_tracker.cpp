/*
 * Adds the player's consents to the user data and reports a popup's showing and clicks to
 * Amplitude. Both reports fill the same inherited eventData and pass its address to TrackEvent, so
 * one report's contents last only until the next.
 */
#include "game/analytics/consent/user_consent_tracker.h"

#include "game/analytics/consent/user_consent_module.h"

namespace frizo {

REGISTER_TRACKER(UserConsentTracker);

// "isLAT" has always read true when tracking is allowed, and the reports are read that way.
void UserConsentUserData::Populate(AnalyticsData& userData) const {
    AddDistinct(userData, "ads_personalized", UserConsentModule::personalizedAds().consent());
    AddDistinct(userData, "isLAT", UserConsentModule::advertisingIdentifier().isTrackingAllowed());
}

void UserConsentTracker::PopupShown(std::string_view name) {
    // Without the clear, a "button" left by an earlier PopupClicked would go out with this event.
    eventData.clear();
    eventData.emplace("name", std::string(name));
    eventData.emplace("screen_stage", 0);
    TrackEvent("POPUP_SCREEN_SHOWN", &eventData, ETrackingEndpoint::AMPLITUDE);
}

void UserConsentTracker::PopupClicked(std::string_view name, std::string_view button) {
    eventData.clear();
    eventData.emplace("name", std::string(name));
    eventData.emplace("screen_stage", 0);
    eventData.emplace("button", std::string(button));
    TrackEvent("POPUP_SCREEN_CLICKED", &eventData, ETrackingEndpoint::AMPLITUDE);
}

}  // namespace frizo
