#pragma once

#include <functional>
#include <string>

#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
}

namespace frizo {

// What the popup type Warning is opened with. Either action runs after the popup has closed.
struct FrizoUIWarningPopupOption : FrizoOutGameUIOptionBase {
    std::string titleText;
    std::string desc;
    std::function<void()> onOK;
    std::function<void()> onCancel;
};

// Asks the player to confirm.
class FrizoUIWarningPopup : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIWarningPopup>& schema);

    void OnOpened(UIOption option) override;

    // Either action runs after the popup has closed.
    void Initialize(std::string titleText, std::string desc, std::function<void()> onOK,
                    std::function<void()> onCancel = {});
    void OnClickOK() { CloseAndRun(callbackOK); }
    void OnClickCancel() { CloseAndRun(callbackCancel); }
    // The back key, like the close button, answers no.
    void OnClickClose() override { OnClickCancel(); }

  private:
    void CloseAndRun(std::function<void()> action);

    Handle<Label> title;
    Handle<Label> description;
    std::function<void()> callbackOK;
    std::function<void()> callbackCancel;
};

}  // namespace frizo
