/*
 * Runs the star rating popup. Reset puts it in the unrated state, with the rate button dimmed and
 * the rating at 0; OnClickStar stores a rating and enables the button, and OnClickRateUs acts on
 * what was stored. Rating and closing both end in Close, which also raises the event that releases
 * the escape key.
 */
#include "game/teams/nickname/app_review_popup.h"

#include "game/analytics/firebase_manager.h"
#include "game/analytics/support/help_shift_manager.h"
#include "game/screens/bases/outgame_lessons.h"
#include "game/screens/ui_manager.h"
#include "game/startup/app_reviewer.h"

namespace frizo {

COMPONENT(FrizoUIAppReviewPopUp) {
    schema.Inherit<FrizoOutGamePopUpUIBase>();
    FIELDS(btnNormal, btnDimmed, stars, starBGs);
    HANDLERS(OnClickStar, OnClickRateUs);
}

void FrizoUIAppReviewPopUp::OnEnable() {
    FrizoOutGamePopUpUIBase::OnEnable();
    Reset();
}

void FrizoUIAppReviewPopUp::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    Reset();
}

void FrizoUIAppReviewPopUp::Reset() {
    btnNormal->SetActive(false);
    btnDimmed->SetActive(true);
    for (const Handle<Node>& star : stars) {
        star->SetActive(false);
    }
    rating = 0;
}

// The stars' tap areas say their own place, from 0.
void FrizoUIAppReviewPopUp::OnClickStar(int index) {
    // An index outside starBGs leaves the rating as it was.
    if (index < 0 || index >= static_cast<int>(starBGs.size())) {
        return;
    }
    rating = index + 1;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        // Index 2 gives rating 3 and lights stars 0, 1 and 2; a later tap on a lower star turns
        // the higher ones off.
        stars[i]->SetActive(i <= index);
    }
    btnNormal->SetActive(true);
    btnDimmed->SetActive(false);
}

void FrizoUIAppReviewPopUp::OnClickRateUs() {
    // 0 means that no star has been tapped since the last Reset.
    if (rating == 0) {
        return;
    }
    const bool toStore = rating == kStoreRating;
    if (toStore) {
        CrossPlatformAppReviewer::OpenAppReview();
    } else if (const Handle<FrizoHelpShiftManager> support = SceneInstance<FrizoHelpShiftManager>()) {
        support->ShowFAQs();
    }
    FrizoFirebaseManager::LogCustomEvent("RateUs",
                                         {{"Star", int64_t{rating}}, {"RateUs", 1}, {toStore ? "Market" : "Help", 1}});
    Close();
}

void FrizoUIAppReviewPopUp::OnClickClose() {
    Close();
    FrizoFirebaseManager::LogCustomEvent("RateUs", {{"Close", 1}});
}

void FrizoUIAppReviewPopUp::Close() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
    FrizoOutGameLessons::OnReleaseEscapeKeyAsked().Raise(eOutGameTutorialType_APPREVIEW);
}

}  // namespace frizo
