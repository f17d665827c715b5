#include "game/analytics/consent/user_consent_popup.h"

#include "engine/scene/schema.h"

namespace frizo {

COMPONENT(AUserConsentPopup) {
    FIELDS(consent);
    HANDLERS(OnClickAccept, OnClickDeny, OnClickCancel);
}

void AUserConsentPopup::OnEnable() {
    closed = false;
    if (!std::exchange(counted, true)) {
        ++shownCount;
    }
}

// A popup torn down with its scene is not disabled first, so it is uncounted when destroyed too.
void AUserConsentPopup::Uncount() {
    if (std::exchange(counted, false)) {
        --shownCount;
    }
}

// Once: a second tap while it goes has no answer to give.
void AUserConsentPopup::Close(EConsent choice) {
    if (std::exchange(closed, true)) {
        return;
    }
    consent = choice;
    if (const auto answer = std::exchange(onClosed, nullptr)) {
        answer(choice);
    }
}

}  // namespace frizo
