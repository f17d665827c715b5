#pragma once

#include "game/screens/ui_manager.h"

namespace engine {
class Label;
}

namespace frizo {

struct FrizoUISimpleOption : FrizoOutGameUIOptionBase {
    std::vector<std::string> texts;  // In the order of the popup's labels.
    ButtonActions calbacks;
};

UIOption SimpleOption(std::vector<std::string> texts, ButtonActions calbacks = {});

// Texts and buttons, filled in by a FrizoUISimpleOption. It also works without the manager, in any scene: activate its
// node and call OnOpened.
class FrizoUISimplePopup : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUISimplePopup>& schema);

    void OnOpened(UIOption option) override;
    // Runs that button's action, which has to close the popup itself. A button without one closes it.
    void Action(int index);
    // As the second button, or as the first when there is only one action.
    void OnClickClose() override;
    void OnClickCancel();
    void OnEscapeClick() override;

  private:
    bool IsManaged() const;

    std::vector<Handle<Label>> labels;
};

// The question whether to leave the game. The second button runs `stay`.
UIOption ExitGameOption(std::function<void()> stay);

}  // namespace frizo
