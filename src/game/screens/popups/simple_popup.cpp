/*
 * Fills a popup's labels from an option and runs that option's actions when buttons are clicked.
 * The base keeps the option on opening, and each click reads it from there. A popup that is
 * current in the manager closes through it; any other just hides its node.
 */
#include "game/screens/popups/simple_popup.h"

#include "engine/core/runtime.h"
#include "engine/draw/label.h"
#include "game/foundation/localization/localization.h"

namespace frizo {
namespace {

constexpr int kExitTitleRow = 270;
constexpr int kExitMessageRow = 296;
constexpr int kExitQuitRow = 267;
constexpr int kExitStayRow = 268;

}  // namespace

UIOption SimpleOption(std::vector<std::string> texts, ButtonActions calbacks) {
    const auto option = std::make_shared<FrizoUISimpleOption>();
    option->texts = std::move(texts);
    option->calbacks = std::move(calbacks);
    return option;
}

UIOption ExitGameOption(std::function<void()> stay) {
    // Both lists go by position: action 0 quits and action 1 stays.
    return SimpleOption({Localized(OutGame, kExitTitleRow), Localized(OutGame, kExitMessageRow),
                         Localized(OutGame, kExitQuitRow), Localized(OutGame, kExitStayRow)},
                        {[] { Runtime::Current().RequestQuit(); }, std::move(stay)});
}

COMPONENT(FrizoUISimplePopup) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(labels);
    HANDLERS(Action, OnClickCancel);
}

void FrizoUISimplePopup::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    if (const auto simple = OptionAs<FrizoUISimpleOption>(option)) {
        // The shorter list sets the count: four texts on three labels drop the last, while labels
        // beyond the texts keep what they show.
        for (size_t i = 0; i < std::min(labels.size(), simple->texts.size()); ++i) {
            labels[i]->SetText(simple->texts[i]);
        }
    }
}

void FrizoUISimplePopup::Action(int index) {
    // Holding the option keeps the action alive while it opens the popup anew.
    const auto option = OptionAs<FrizoUISimpleOption>(OpenOption());
    // With no actions, index 0 is not below size 0, so the click closes the popup. An empty
    // function does the same.
    if (option && index < std::ssize(option->calbacks) && option->calbacks[index]) {
        option->calbacks[index]();
    } else {
        OnClickCancel();
    }
}

void FrizoUISimplePopup::OnClickClose() {
    const auto option = OptionAs<FrizoUISimpleOption>(OpenOption());
    // On the exit question, with its two actions, this picks index 1, so the back key stays in the
    // game.
    Action(option && option->calbacks.size() > 1 ? 1 : 0);
}

void FrizoUISimplePopup::OnClickCancel() {
    if (IsManaged()) {
        FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, false);
    } else {
        GetNode().SetActive(false);
    }
}

void FrizoUISimplePopup::OnEscapeClick() {
    // The base lets the key through only when a lesson manager answers, which a popup used in
    // another scene cannot count on, so that case closes directly.
    if (IsManaged()) {
        FrizoOutGamePopUpUIBase::OnEscapeClick();
    } else {
        OnClickClose();
    }
}

bool FrizoUISimplePopup::IsManaged() const {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    // A popup that is open but not the manager's current one counts as unmanaged.
    return ui && ui->CurPopUpUI == this;
}

}  // namespace frizo
