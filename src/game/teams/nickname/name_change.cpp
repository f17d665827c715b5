/*
 * Drives a nickname change through three panels, of which one shows at a time: entry, confirmation
 * and success. The length check runs on each text change, and again with the word filter before
 * the confirmation. Confirming sends the request and sets isWaiting, which blocks a second send,
 * the way back and the close button until OnChanged gets the answer. A refusal returns to the
 * entry panel, a success goes on to the last one.
 */
#include "engine/draw/label.h"
#include "engine/ui/text_field.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/user_info.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/network_manager.h"
#include "game/teams/nickname/name_popups.h"
#include "game/teams/nickname/nickname_rule.h"

namespace frizo {
namespace {

constexpr std::string_view kAlreadyNameKey = "option:alreadyname";

// The server has counted the change when it took it, and when it refused one already made; a lost request or a
// name it could not take leaves the change to be made.
bool IsChangeUsed(ErrorType code) {
    return code == ErrorType::SUCCESS || code == ErrorType::ALREADY_CHANGED_NICKNAME;
}

// Codes other than the three tested here get Toast_AlreadyName, so a change that was already used
// shows that toast too.
std::string_view RefusalToast(ErrorType code) {
    if (code == ErrorType::NOT_CONNECTED || code == ErrorType::REACHABILITY) {
        return "Toast_NoConnection";
    }
    return code == ErrorType::NICKNAME_VALIDATION_FAIL ? "Toast_NotSupported" : "Toast_AlreadyName";
}

}  // namespace

COMPONENT(FrizoUINameChange) {
    schema.Inherit<FrizoOutGamePopUpUIBase>();
    FIELDS(inputText, buttonEnabled, buttonDisabled, changingNickname, changeNicknamePopUp, warningPopUp, successPopUp);
    HANDLERS(CheckNameTextCount, OnClickShowWarningPopUp, OnClickCloseWarning, OnClickChangeNickname, OnClickContinue);
}

void FrizoUINameChange::OnEnable() {
    FrizoOutGamePopUpUIBase::OnEnable();
    isWaiting = false;
    ShowPanel(changeNicknamePopUp);
    inputText->SetText({});
    NicknameRule::Attach(*inputText);
    // OnEnable can run many times; without the removal the handlers would pile up and one edit
    // would run the check several times.
    inputText->changed.RemoveAllOf(this);
    inputText->changed.Add(this, [this](const std::string& text) { CheckNameTextCount(text); });
    // Sets the two buttons for the emptied field without waiting for an edit.
    CheckNameTextCount(inputText->Text());
}

void FrizoUINameChange::ShowPanel(const Handle<Node>& shown) {
    for (const Handle<Node>& panel : {changeNicknamePopUp, warningPopUp, successPopUp}) {
        panel->SetActive(panel == shown);
    }
}

void FrizoUINameChange::CheckNameTextCount(const std::string& text) {
    const bool enough = NicknameRule::IsLongEnough(text);
    buttonEnabled->SetActive(enough);
    buttonDisabled->SetActive(!enough);
}

void FrizoUINameChange::OnClickShowWarningPopUp() {
    const std::string& name = inputText->Text();
    // Length is tested before the filter, so a short name gets the length toast even if the filter
    // would refuse it too.
    if (!NicknameRule::IsLongEnough(name)) {
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_NotSupported");
        return;
    }
    if (!NicknameRule::IsClean(name)) {
        ShowToast(FrizoUIToastMessage::kBottom, "Toast_Inappropriate");
        return;
    }
    changingNickname->SetText(name);
    ShowPanel(warningPopUp);
}

void FrizoUINameChange::OnClickCloseWarning() {
    if (!isWaiting) {
        ShowPanel(changeNicknamePopUp);
    }
}

// A second tap while the first change is on its way sends nothing.
void FrizoUINameChange::OnClickChangeNickname() {
    // The exchange sets the flag and returns its old value: false on the first tap, which goes on,
    // and true on the next, which returns.
    if (std::exchange(isWaiting, true)) {
        return;
    }
    // A copy, so the name stored on success is the one that was sent, whatever the field holds by
    // then.
    const std::string name = inputText->Text();
    const Handle<FrizoNetworkManager> network = FrizoNetworkManager::Instance();
    network->StartRoutine(network->ChangeNickname(name, Bind([this, name](ErrorType code) { OnChanged(name, code); })));
    OnClosed(nullptr);
}

void FrizoUINameChange::OnChanged(const std::string& name, ErrorType code) {
    isWaiting = false;
    // Comes before the refusal branch, because ALREADY_CHANGED_NICKNAME is a refusal that still
    // uses up the change.
    if (IsChangeUsed(code)) {
        FrizoSaveLocalUtil::SaveValue(kAlreadyNameKey, true);
    }
    if (code != ErrorType::SUCCESS) {
        ShowPanel(changeNicknamePopUp);
        ShowToast(FrizoUIToastMessage::kBottom, RefusalToast(code));
        return;
    }
    Player().SetNickname(name, true);
    ShowPanel(successPopUp);
    FrizoFirebaseManager::LogCustomEvent("ChangeNickname", WithUserInfo({{"OK", 1}}));
}

void FrizoUINameChange::OnClickContinue() {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
    FrizoFirebaseManager::LogCustomEvent("ChangeNickname", WithUserInfo({{"Continue", 1}}));
}

// While the change is on its way the popup waits for its answer.
void FrizoUINameChange::OnClickClose() {
    if (!isWaiting) {
        FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
    }
}

}  // namespace frizo
