#pragma once

#include <functional>

#include "game/foundation/escape_key_process.h"

namespace frizo {

// The player's answer to a consent question.
NAMED_ENUM_CLASS(EConsent, DENY, ACCEPT, CANCEL);

// A popup that asks one consent question. Its buttons close it with their answer, and the back key as a cancel.
class AUserConsentPopup : public FrizoEscapeKeyProcess {
  public:
    static void Describe(Schema<AUserConsentPopup>& schema);

    // Whether a consent question is on screen, for whoever else listens to the back key.
    static bool AnyShown() { return shownCount > 0; }

    void OnEnable() override;
    void OnDisable() override { Uncount(); }
    void OnDestroy() override { Uncount(); }
    void Close(EConsent choice);
    void OnClickAccept() { Close(EConsent::ACCEPT); }
    void OnClickDeny() { Close(EConsent::DENY); }
    void OnClickCancel() { Close(EConsent::CANCEL); }
    void OnEscapeClick() override { Close(EConsent::CANCEL); }

    EConsent consent = EConsent::CANCEL;
    std::function<void(EConsent)> onClosed;

  private:
    void Uncount();

    static inline int shownCount = 0;
    bool closed = false;
    bool counted = false;
};

}  // namespace frizo
