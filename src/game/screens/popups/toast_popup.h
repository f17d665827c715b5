#pragma once

#include <functional>

#include "game/foundation/escape_key_process.h"

namespace engine {
class Label;
}

namespace frizo {

// A message box with one button that needs no manager, for the start-up screens.
class FrizoUIToastPopup : public FrizoEscapeKeyProcess {
  public:
    static void Describe(Schema<FrizoUIToastPopup>& schema);

    // Fills it in and shows it.
    void Initialize(std::string title, std::string msg, std::string btn, std::function<void()> callback = {});
    void OnClickOk();
    void OnEscapeClick() override { OnClickOk(); }

  private:
    Handle<Label> titleLabel;
    Handle<Label> messageLabel;
    Handle<Label> btnLabel;
    std::function<void()> clickCallback;
};

}  // namespace frizo
