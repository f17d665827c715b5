#pragma once

#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
}

namespace frizo {

// Tells a player who has won every stage that more are on their way.
class FrizoUILevelComingSoonDialog : public FrizoOutGamePopUpUIBase {
  public:
    void OnClickClose() override;
};

// Lists the odds of the random items in a pack.
class FrizoUIItemPercentage : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIItemPercentage>& schema);

    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_ItemPercentage; }
    void OnOpened(UIOption option) override;
    void OnClickClose() override;

  private:
    Handle<Animator> anim;
};

// Marks the cover of a page that needs the network.
class FrizoUINoConnectionPopup : public Component {};

}  // namespace frizo
