#pragma once

#include "game/screens/bases/screen_base.h"

namespace engine {
class Label;
}

namespace frizo {

// Tells what the star chest is, and opens it once 20 stars have been collected.
class FrizoStarChestPopUpDialog : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoStarChestPopUpDialog>& schema);

    void OnOpened(UIOption option) override;
    void OnClaim();
    void OnClickClose() override;

  private:
    Handle<Label> buttonLabel;
};

}  // namespace frizo
