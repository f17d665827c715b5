#pragma once

#include "game/foundation/prelude.h"
#include "game/server/login_platform.h"

namespace engine {
class Animator;
class Panel;
class Skeleton;
}  // namespace engine

namespace frizo {

class FrizoUISimplePopup;
class FrizoUITitlePlatformSelction;
class FrizoUIToastPopup;

// The title screen: its animation, the Start and save-progress buttons, and the one message box in which the title
// sequence speaks to the player.
class FrizoTitleController : public Component {
  public:
    using Callback = std::function<void()>;

    static void Describe(Schema<FrizoTitleController>& schema);

    bool IsCompleted = false;  // The opening animation has played.
    bool isStartBtnClicked = false;

    void ShowTitle();
    void ShowLoadingLabel();
    Routine ShowLoginBtn();
    // Returns how long the fade takes.
    float TitleFade();

    // The callbacks run when the player closes the message.
    void ShowPolicy();
    void ShowNotice(std::string msg, Callback callback);
    void ShowNotice(std::string msg, std::string btn, Callback callback);
    // That signing in has failed. For a guest it shows nothing, and never calls back.
    void ShowLoginInfo(eLoginPlatform platform, Callback callback);
    void ShowBanInfo(int64_t blockBeginDt, int64_t blockEndDt, const std::string& blockReason, Callback callback);
    // Shows nothing for a code other than a platform's failed or blocked one.
    void ShowLoginCanceled(ErrorType errorType);
    bool IsToastPopupOpened() const;

    void OnClickGameStart();
    void ShowSaveProgressPopUp();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void OnOpeningPlayed();
    void ShowTitleLogo();
    void SetAlpha(float alpha);
    void ShowToast(std::string_view titleKey, std::string message, std::string button, Callback action);
    void OnClickPlatformSelect(eLoginPlatform platform);
    void ShowProgressSaved(eLoginPlatform platform);

    Handle<Skeleton> titleSkeleton;
    Handle<Skeleton> titleLogoSkeleton;
    Handle<Node> loadingLabel;
    Handle<FrizoUIToastPopup> toastPopup;
    Handle<Node> loginBtnGroup;
    Handle<FrizoUISimplePopup> exitGamePopup;
    Handle<FrizoUITitlePlatformSelction> saveProgressPopup;
    Handle<Animator> btnAnimator;
    std::vector<Handle<Panel>> fadeGroup;
    bool isExitAsked = false;
};

}  // namespace frizo
