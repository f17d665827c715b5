#pragma once

#include "game/foundation/escape_key_process.h"
#include "game/server/login_platform.h"

namespace frizo {

// Lets the player on the title choose the platform that their progress is saved to.
class FrizoUITitlePlatformSelction : public FrizoEscapeKeyProcess {
  public:
    static void Describe(Schema<FrizoUITitlePlatformSelction>& schema);

    std::function<void(eLoginPlatform)> btnCallback;

    void OnClickSelectGoogle() { Select(eLoginPlatform::google); }
    void OnClickSelectApple() { Select(eLoginPlatform::apple); }
    void OnClickSelectFacebook() { Select(eLoginPlatform::facebook); }
    void OnEscapeClick() override { GetNode().SetActive(false); }
    void OnEnable() override;

  private:
    void Select(eLoginPlatform platform);

    Handle<Node> facebookBtn;
    Handle<Node> googleBtn;
    Handle<Node> appleBtn;
};

}  // namespace frizo
