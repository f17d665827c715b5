#pragma once

#include "game/screens/bases/screen_base.h"
#include "game/server/error_type.h"

namespace engine {
class Label;
class TextField;
}  // namespace engine

namespace frizo {

// The first choice of a nickname, once the player has reached the level of teams.
class FrizoUINameSelect : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUINameSelect>& schema);

    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_NameSelect; }

    void CheckNameTextCount(const std::string& text);
    void OnClickMakeName();
    void OnClickClose() override;
    void OnClosed(UIOption option) override;
    void OnEnable() override;

  private:
    void OnNameSet(const std::string& name);

    Handle<TextField> inputText;
    Handle<Node> buttonEnabled;
    Handle<Node> buttonDisabled;
};

// The one later change of the nickname that the settings allow: change, confirm, done.
class FrizoUINameChange : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUINameChange>& schema);

    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_NameChange; }

    void CheckNameTextCount(const std::string& text);
    void OnClickShowWarningPopUp();
    void OnClickCloseWarning();
    void OnClickChangeNickname();
    void OnClickContinue();
    void OnClickClose() override;
    void OnEnable() override;

    // The change's answer.
    void OnChanged(const std::string& name, ErrorType code);

  private:
    void ShowPanel(const Handle<Node>& shown);

    Handle<TextField> inputText;
    Handle<Node> buttonEnabled;
    Handle<Node> buttonDisabled;
    Handle<Label> changingNickname;
    Handle<Node> changeNicknamePopUp;
    Handle<Node> warningPopUp;
    Handle<Node> successPopUp;
    bool isWaiting = false;  // For the answer to a change.
};

}  // namespace frizo
