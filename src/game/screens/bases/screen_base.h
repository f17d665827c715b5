#pragma once

#include <memory>

#include "game/foundation/escape_key_process.h"
#include "game/foundation/ui_types.h"

namespace frizo {

// Base of the parameters that a screen is opened or closed with. This record is the one way a screen gets its data:
// the opener fills a struct of the screen's own, and the screen reads it in OnOpened through OptionAs.
struct FrizoOutGameUIOptionBase {
    virtual ~FrizoOutGameUIOptionBase() = default;
};

// Null for no option.
using UIOption = std::shared_ptr<const FrizoOutGameUIOptionBase>;

// Null when there is no option, or one of another class.
template <class T>
std::shared_ptr<const T> OptionAs(const UIOption& option) {
    return std::dynamic_pointer_cast<const T>(option);
}

// Has a main screen open a sub screen on top of itself.
struct MainMenuOpenOption : FrizoOutGameUIOptionBase {
    eOutGameSubUIType reservedSubUI_ = eOutGameSubUIType_None;
    UIOption openOption_;
};

// Base of every out-game screen. Its node is shown before OnOpened runs and hidden before OnClosed does.
class FrizoOutGameUIBase : public FrizoEscapeKeyProcess {
  public:
    static void Describe(Schema<FrizoOutGameUIBase>& schema);

    const UIOption& OpenOption() const { return openOption_; }
    const UIOption& CloseOption() const { return closeOption_; }

    // Not called when the back stack brings a popup back.
    virtual void OnOpened(UIOption option) { openOption_ = std::move(option); }
    virtual void OnClosed(UIOption option) { closeOption_ = std::move(option); }
    // The screen's own way to close, for its close button and the back key.
    virtual void OnClickClose() {}

    // The back key works only in the out-game scene, and not while a tutorial leads the player.
    void OnEscapeClick() override;

  private:
    UIOption openOption_;
    UIOption closeOption_;
};

// Base of the lobby, the boss map and the pages of the lobby's tabs.
class FrizoOutGameMainUIBase : public FrizoOutGameUIBase {
  public:
    virtual void OnBeforeOpened(UIOption option) { FrizoOutGameUIBase::OnOpened(std::move(option)); }
    virtual void OnFadeIn(UIOption option) { FrizoOutGameUIBase::OnOpened(std::move(option)); }
    virtual void OnBeforeClosed(UIOption option) { FrizoOutGameUIBase::OnClosed(std::move(option)); }
    virtual eOutGameMainUIType GetUIType() const { return eOutGameMainUIType_None; }
};

// Base of the screens between the main screen and the popups: the ready dialogs, the settings, the episode list.
class FrizoOutGameSubUIBase : public FrizoOutGameUIBase {
  public:
    virtual eOutGameSubUIType GetUIType() const { return eOutGameSubUIType_None; }
};

// Base of the popups. One that reports its type stays as it is when it is opened again; any other closes first.
class FrizoOutGamePopUpUIBase : public FrizoOutGameUIBase {
  public:
    virtual eOutGamePopUpUIType GetUIType() const { return eOutGamePopUpUIType_None; }
};

// Lets the back key close the popup or sub screen on its node straight through the manager.
class FrizoOutGameUIEscapeKeyProcess : public FrizoEscapeKeyProcess {
  public:
    void OnEscapeClick() override;
};

}  // namespace frizo
