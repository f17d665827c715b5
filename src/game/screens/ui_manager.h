#pragma once

#include <functional>
#include <map>

#include "game/foundation/basics/singleton.h"
#include "game/screens/bases/screen_base.h"
#include "game/server/login_platform.h"

namespace frizo {

class FrizoFadeInOutTexture;
class FrizoIndicator;
class FrizoOutGameUIManager;

// What a popup's buttons do, by their index.
using ButtonActions = std::vector<std::function<void()>>;

// Runs once the screen is closed, before the back stack brings another back.
struct CloseSubUICallback {
    std::function<void()> OnClosed;
};
using ClosePopupUiCallback = CloseSubUICallback;

// Holds the manager's input blocker for as long as it lives, so that a routine which is cut short lets go of it.
class [[nodiscard]] InputBlock {
  public:
    explicit InputBlock(std::string_view caller);
    ~InputBlock();
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

  private:
    Handle<FrizoOutGameUIManager> manager;
    std::string caller;
};

// Shows the screens of the scene "FrizoOutgameUI" in three layers: one main screen, one sub screen above it and one
// popup on top. A screen is built on first use from the template named like its type, and from then on only shown and
// hidden. A popup that another pushes aside waits on the back stack.
class FrizoOutGameUIManager : public Component {
  public:
    static void Describe(Schema<FrizoOutGameUIManager>& schema);
    // Empty outside the out-game scene.
    static Handle<FrizoOutGameUIManager> Instance() { return SceneInstance<FrizoOutGameUIManager>(); }

    // To be read only.
    Handle<FrizoOutGameMainUIBase> CurMainUI;
    Handle<FrizoOutGameSubUIBase> CurSubUI;
    Handle<FrizoOutGamePopUpUIBase> CurPopUpUI;
    // Raised within the call that opens, closes or brings back a sub screen or a popup, once the current ones are set.
    Event<> screensChanged;

    // The main screen changes behind the blind, once that has faded in.
    void OpenMainUI(eOutGameMainUIType uiType, UIOption option = nullptr);
    // Falls back to the lobby.
    void CloseMainUI();

    // The two opens give an empty handle, and change nothing, for a type that has no template.
    Handle<FrizoOutGameSubUIBase> OpenSubUI(eOutGameSubUIType uiType, UIOption option = nullptr);
    void CloseSubUI(bool ignorePrevUI, UIOption option = nullptr, const CloseSubUICallback& callback = {});
    // These two close nothing while another sub screen is the current one.
    void CloseSubUI(eOutGameSubUIType uiType, bool ignorePrevUI, UIOption option = nullptr,
                    const CloseSubUICallback& callback = {});
    void CloseSubUI(Handle<FrizoOutGameSubUIBase> ui, bool ignorePrevUI, UIOption option = nullptr,
                    const CloseSubUICallback& callback = {});

    Handle<FrizoOutGamePopUpUIBase> OpenPopUpUI(eOutGamePopUpUIType uiType, UIOption option = nullptr);
    // Closes the current popup, whatever the target.
    void ClosePopUpUI(Handle<FrizoOutGamePopUpUIBase> target, bool ignorePrevUI, UIOption option = nullptr,
                      const ClosePopupUiCallback& callback = {});

    // Whether the current popup was opened as that type, whatever it reports.
    bool IsShowing(eOutGamePopUpUIType uiType) const { return CurPopUpUI && KeyOf(*CurPopUpUI) == MakeUIKey(uiType); }

    // Takes the top off the back stack and shows it, unless its layer is taken.
    void ShowPrevUI();
    void ClearPrevUIList() { lPrevUI.clear(); }
    // A popup that must not come back when the one above it closes.
    void ForgetPrevUI(eOutGamePopUpUIType uiType) { std::erase(lPrevUI, MakeUIKey(uiType)); }
    void ForgetPrevUI(const FrizoOutGameUIBase& screen) { std::erase(lPrevUI, KeyOf(screen)); }

    // Counts its holders. In a routine use an InputBlock.
    void SetInputBlocker(bool enable, bool showLoadingImg = false, std::string_view caller = {});
    bool IsInputBlocked() const { return nInputBlockerRefCount != 0; }
    void ClearInputBlocker(std::string_view caller);
    void TurnOnInputBlocker_NoRefCount(std::string_view caller);
    void TurnOffInputBlocker_NoRefCount(std::string_view caller);

    void ShowIndicator(bool show, std::function<void()> escape = {}, std::string_view descid = {});
    Handle<FrizoFadeInOutTexture> BlindTexture() const { return blindTexture; }
    // Fades to black, then calls back.
    void FadeReloadAssetBundle(std::function<void()> end);
    // Hands a press of the back key to what is on top.
    static void OnEscapeOutGameUI();

    // Where these have no actions, their buttons just close the popup.
    void ShowRestoreProductPopup(std::string_view productName, std::function<void()> btnCallback = {});
    void ShowAccountDisconnectedPopup(std::function<void()> actions = {});
    void ShowSignOutAccountWarningPopup(ButtonActions actions = {});
    void ShowSyncAccountSuccessPopup(eLoginPlatform platform, ButtonActions actions = {});
    // Grants the gift for linking an account. False when none is due.
    bool ShowSyncAccountGiftPopup(eLoginPlatform platform, ButtonActions actions = {});
    void ShowAccountWithdrawPopup(std::function<void()> actions);
    // Shows nothing for a code other than those of a failed or blocked link.
    void ShowErrorPopup(ErrorType errorType, ButtonActions actions = {});

    void Awake() override;

  private:
    static constexpr int kMainKeys = 1000;
    static constexpr int kSubKeys = 10000;
    static constexpr int kPopUpKeys = 20000;

    static int MakeUIKey(eOutGameMainUIType type) { return kMainKeys + type; }
    static int MakeUIKey(eOutGameSubUIType type) { return kSubKeys + type; }
    static int MakeUIKey(eOutGamePopUpUIType type) { return kPopUpKeys + type; }

    Handle<FrizoOutGameUIBase> ScreenFor(int key, Handle<Node> original, Handle<Node> root);
    int KeyOf(const FrizoOutGameUIBase& screen) const;
    void PushPrevUI(int key);
    void SwapMainUI(Handle<FrizoOutGameMainUIBase> next, UIOption option);
    void FinishClosingMainUI();
    void Close(Handle<FrizoOutGameUIBase> screen, bool ignorePrevUI, UIOption option,
               const CloseSubUICallback& callback);
    template <class Screen>
    void Restore(Handle<Screen>& layer);
    ButtonActions OrClose(ButtonActions actions);

    Handle<Node> trOutGameMainUIRoot;
    Handle<Node> trOutGameSubUIRoot;
    Handle<Node> trOutGamePopUiRoot;
    Handle<FrizoFadeInOutTexture> blindTexture;
    Handle<FrizoIndicator> indicator;
    Handle<Node> objinputBlocker;
    Handle<Node> objInputBlockerLoadingImg;
    int nInputBlockerRefCount = 0;
    std::map<int, Handle<FrizoOutGameUIBase>> dCachedUITable;
    std::vector<int> lPrevUI;  // Keys of the cache, the top last.
};

}  // namespace frizo
