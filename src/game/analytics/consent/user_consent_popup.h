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

    void OnEnable() override;
    void Close(EConsent choice);
    void OnClickAccept() { Close(EConsent::ACCEPT); }
    void OnClickDeny() { Close(EConsent::DENY); }
    void OnClickCancel() { Close(EConsent::CANCEL); }
    void OnEscapeClick() override { Close(EConsent::CANCEL); }

    EConsent consent = EConsent::CANCEL;
    std::function<void(EConsent)> onClosed;

  private:
    bool closed = false;
};

}  // namespace frizo
