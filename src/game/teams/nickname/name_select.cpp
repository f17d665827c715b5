/*
 * Takes a first nickname, sends it to the server and closes the popup once the name is set. Attach
 * limits what can be typed, CheckNameTextCount switches the buttons as the text changes, and
 * OnClickMakeName repeats the length check and adds the word filter before sending. OnNameSet then
 * stores the name, and OnClosed ends the lesson.
 */
#include "engine/ui/text_field.h"
#include "game/player/user_info.h"
#include "game/screens/bases/outgame_lessons.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/network_manager.h"
#include "game/teams/nickname/name_popups.h"
#include "game/teams/nickname/nickname_rule.h"

namespace frizo {

COMPONENT(FrizoUINameSelect) {
    schema.Inherit<FrizoOutGamePopUpUIBase>();
    FIELDS(inputText, buttonEnabled, buttonDisabled);
    HANDLERS(CheckNameTextCount, OnClickMakeName);
}

void FrizoUINameSelect::OnEnable() {
    FrizoOutGamePopUpUIBase::OnEnable();
    inputText->SetText({});
    NicknameRule::Attach(*inputText);
    // Drops the handler of an earlier showing, so that one edit runs the check once.
    inputText->changed.RemoveAllOf(this);
    inputText->changed.Add(this, [this](const std::string& text) { CheckNameTextCount(text); });
    CheckNameTextCount(inputText->Text());
}

void FrizoUINameSelect::CheckNameTextCount(const std::string& text) {
    const bool enough = NicknameRule::IsLongEnough(text);
    buttonEnabled->SetActive(enough);
    buttonDisabled->SetActive(!enough);
}

// The popup stays open until the server takes the name; a refusal leaves it open to try another.
void FrizoUINameSelect::OnClickMakeName() {
    // Copied, because the answer comes later and the field may have changed by then.
    const std::string name = inputText->Text();
    if (!NicknameRule::IsLongEnough(name)) {
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_NotSupported");
        return;
    }
    if (!NicknameRule::IsClean(name)) {
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_Inappropriate");
        return;
    }
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    network->StartRoutine(network->SetNickname(name, Bind([this, name](const auto&) { OnNameSet(name); })));
    OnClosed(nullptr);
}

void FrizoUINameSelect::OnNameSet(const std::string& name) {
    Player().SetNickname(name);
    // The name is stored before this test, as only the closing needs a live popup.
    if (IsLive()) {
        FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
    }
}

void FrizoUINameSelect::OnClickClose() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

// The lesson of the nickname ends with its popup, whether or not a name was made.
void FrizoUINameSelect::OnClosed(UIOption option) {
    FrizoOutGamePopUpUIBase::OnClosed(std::move(option));
    FrizoUserInfo& player = Player();
    // OnClickMakeName also calls OnClosed directly, so it can run twice for one popup; the test
    // skips ShowTutorial once IsShowTutorial is true.
    if (!player.IsShowTutorial(eOutGameTutorialType_NICKNAME)) {
        player.ShowTutorial(eOutGameTutorialType_NICKNAME);
    }
    FrizoOutGameLessons::OnReleaseEscapeKeyAsked().Raise(eOutGameTutorialType_NICKNAME);
}

}  // namespace frizo
