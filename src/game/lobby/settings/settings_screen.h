#pragma once

#include "game/analytics/log_pairs.h"
#include "game/screens/bases/screen_base.h"
#include "game/server/login_platform.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

namespace frizo {

class FrizoTweenStarter;

// The settings: music, sound and team chat, which are saved at once; the player's account, which can be saved with a
// platform's or Facebook's, or left; the nickname, customer support and the deletion of the account.
class FrizoUIOption : public FrizoOutGameSubUIBase {
  public:
    static void Describe(Schema<FrizoUIOption>& schema);

    eOutGameSubUIType GetUIType() const override { return eOutGameSubUIType_Option; }
    void OnOpened(UIOption option) override;
    void OnClickClose() override;

    void OnClickBgmToggle();
    void OnClickSoundToggle();
    void OnClickChatToggle();
    void OnClickPlatform();
    void OnClickFB();
    void OnClickChangeName();
    void OnClickHelpSupport();
    void OnClickWithdraw();

    void OnClickSignIn(eLoginPlatform platform);
    void OnClickSignOut();

    // The custom event, with the player's common parameters after the given ones.
    static void SendCustomEvent(std::string_view methodName, LogPairs parameters);

  private:
    void InitSetting();
    void ChangeSignInButtonState();
    void OnSignedIn(eLoginPlatform platform, eLoginPlatform prev, ErrorType errorType, bool changeUser);
    void OnSignedOut(eLoginPlatform prev, ErrorType errorType, bool changeUser);

    Handle<Toggle> bgmToggle;
    Handle<Toggle> soundToggle;
    Handle<Toggle> chatToggle;
    Handle<Label> facebookBtnLabel;
    Handle<Label> platformBtnLabel;
    Handle<Node> icon_apple;
    Handle<Node> icon_google;
    Handle<FrizoTweenStarter> tweenStarter;  // Optional.
    Handle<Label> debugLabel;                // Not shown.
    bool prevChatFlag = true;
    bool isClosing = false;
};

}  // namespace frizo
