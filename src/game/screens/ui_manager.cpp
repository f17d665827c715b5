/*
 * Turns a screen type into a template, the template into a cached screen under an integer key, and
 * puts that screen into its layer. Closing empties the layer and, unless told otherwise, brings
 * back the top of the back stack. Sub screens and popups change within the call, while main
 * screens change in two halves, the second run by the blind once it has faded in. A layer's handle
 * is set or emptied before the screens' own hooks run, so a hook that asks the manager sees the
 * new state.
 */
#include "game/screens/ui_manager.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/foundation/resources/resource_manager.h"
#include "game/screens/overlays/fade_in_out_texture.h"
#include "game/screens/overlays/indicator.h"

namespace frizo {
namespace {

constexpr std::string_view kScreenFolder = "QIR/Prefabs/OutgameUI/";
constexpr float kFadeSeconds = 0.1f;

template <class Type>
Handle<Node> TemplateOf(Type type) {
    Handle<Node> original;
    if constexpr (std::is_same_v<Type, eOutGamePopUpUIType>) {
        original = FrizoResourceManager::LoadPopUpPrefab(kScreenFolder, type);
    } else {
        original = FrizoResourceManager::LoadUIPrefab(std::string(kScreenFolder) + EnumName(type));
    }
    // A screen without a template opens nothing and changes nothing: only the types that nothing in the game opens have
    // none.
    if (!original) {
        LogInfo("No screen {} to open", EnumName(type));
    }
    return original;
}

// The node is active before OnOpened runs, and in Hide it is already inactive when OnClosed runs.
void Show(FrizoOutGameUIBase& screen, UIOption option) {
    screen.GetNode().SetActive(true);
    screen.OnOpened(std::move(option));
}

void Hide(FrizoOutGameUIBase& screen, UIOption option) {
    screen.GetNode().SetActive(false);
    screen.OnClosed(std::move(option));
}

// The new screen is the current one already while the old one hears of its closing.
template <class Screen>
void Replace(Handle<Screen>& layer, Handle<Screen> next, UIOption option) {
    // When next already fills the layer, it is hidden, told of its closing and then shown afresh
    // with the new option.
    if (const Handle<Screen> previous = std::exchange(layer, next)) {
        Hide(*previous, previous->CloseOption());
    }
    Show(*next, std::move(option));
}

}  // namespace

InputBlock::InputBlock(std::string_view caller) : manager(FrizoOutGameUIManager::Instance()), caller(caller) {
    manager->SetInputBlocker(true, false, caller);
}

InputBlock::~InputBlock() {
    // A block can only be taken while the manager exists, but the scene may have gone by the time
    // it is released.
    if (manager) {
        manager->SetInputBlocker(false, false, caller);
    }
}

COMPONENT(FrizoOutGameUIManager) {
    FIELDS(trOutGameMainUIRoot, trOutGameSubUIRoot, trOutGamePopUiRoot);
    FIELDS(blindTexture, indicator, objinputBlocker, objInputBlockerLoadingImg);
}

void FrizoOutGameUIManager::Awake() {
    ClaimSceneInstance(this);
    // The count cannot drop below 0, so this release leaves it at 0 and just switches off the
    // blocker and its loading image, however the scene was saved.
    SetInputBlocker(false, false, "Awake");
}

// Builds the screen once per key and inactive, so nothing appears before Show. A template without
// a screen component leaves an empty handle in the cache: later calls log the failure again but
// build no second copy.
Handle<FrizoOutGameUIBase> FrizoOutGameUIManager::ScreenFor(int key, Handle<Node> original, Handle<Node> root) {
    if (!original) {
        return nullptr;
    }
    const auto [entry, isNew] = dCachedUITable.try_emplace(key);
    if (isNew) {
        entry->second = InstantiateInactive(original, root)->GetComponent<FrizoOutGameUIBase>();
    }
    if (!entry->second) {
        LogFailure("The template {} has no screen on its root", original->Name());
    }
    return entry->second;
}

// Searches by address, so the key is the one the screen was opened under, even if it reports
// another type. The screen must come from the cache, as the search result is used without a test
// for the end.
int FrizoOutGameUIManager::KeyOf(const FrizoOutGameUIBase& screen) const {
    return std::ranges::find_if(dCachedUITable, [&](const auto& entry) { return entry.second == &screen; })->first;
}

void FrizoOutGameUIManager::OpenMainUI(eOutGameMainUIType uiType, UIOption option) {
    const int key = MakeUIKey(uiType);
    const auto screen = ScreenFor(key, TemplateOf(uiType), trOutGameMainUIRoot).As<FrizoOutGameMainUIBase>();
    if (!screen) {
        return;
    }
    // Reached only once the new screen is known to exist. The sub screen goes without touching the
    // back stack, whereas closing an open popup may bring back the top entry.
    CloseSubUI(true);
    ClosePopUpUI(nullptr, false);
    // A screen about to be the current one must not wait on the back stack as well.
    std::erase(lPrevUI, key);
    SetInputBlocker(true, false, "OpenMainUI");
    // Screen and option are captured by value, as the swap runs after this call has returned. The
    // input blocker taken above is held until then.
    blindTexture->StartApear(Bind([this, screen, option] { SwapMainUI(screen, option); }), kFadeSeconds);
}

// Second half of OpenMainUI, behind the opaque blind. Unlike in Replace, CurMainUI is empty while
// the old screen hears of its closing. Input is released as the blind starts to fade out, whereas
// closing a main screen holds it until the blind has gone.
void FrizoOutGameUIManager::SwapMainUI(Handle<FrizoOutGameMainUIBase> next, UIOption option) {
    if (const Handle<FrizoOutGameMainUIBase> previous = std::exchange(CurMainUI, nullptr)) {
        PushPrevUI(MakeUIKey(previous->GetUIType()));
        Hide(*previous, previous->CloseOption());
    }
    blindTexture->StartDisapear({}, kFadeSeconds);
    SetInputBlocker(false, false, "OpenMainUI");
    CurMainUI = next;
    Show(*next, std::move(option));
}

void FrizoOutGameUIManager::CloseMainUI() {
    if (CurMainUI) {
        SetInputBlocker(true, false, "CloseMainUI");
        blindTexture->StartApear(Bind([this] { FinishClosingMainUI(); }), kFadeSeconds);
    }
}

void FrizoOutGameUIManager::FinishClosingMainUI() {
    // Tested again, because the current screen may have changed during the fade. Emptying the
    // handle also lets ShowPrevUI fill the main layer.
    if (const Handle<FrizoOutGameMainUIBase> screen = std::exchange(CurMainUI, nullptr)) {
        screen->OnBeforeClosed(nullptr);
        Hide(*screen, nullptr);
    }
    ShowPrevUI();
    blindTexture->StartDisapear(Bind([this] { SetInputBlocker(false, false, "CloseMainUI"); }), kFadeSeconds);
    const auto lobby = dCachedUITable.find(MakeUIKey(eOutGameMainUIType_LOBBY));
    // The main layer is still empty if the back stack was empty or its top was a sub screen, a
    // popup or a marker. Only a lobby that was built earlier can step in, and it is made active
    // without OnOpened.
    if (!CurMainUI && lobby != dCachedUITable.end()) {
        CurMainUI = lobby->second.As<FrizoOutGameMainUIBase>();
        CurMainUI->GetNode().SetActive(true);
    }
}

Handle<FrizoOutGameSubUIBase> FrizoOutGameUIManager::OpenSubUI(eOutGameSubUIType uiType, UIOption option) {
    const int key = MakeUIKey(uiType);
    const auto screen = ScreenFor(key, TemplateOf(uiType), trOutGameSubUIRoot).As<FrizoOutGameSubUIBase>();
    if (screen) {
        std::erase(lPrevUI, key);
        // The sub screen that makes way is not put on the back stack, unlike a popup in
        // OpenPopUpUI.
        Replace(CurSubUI, screen, std::move(option));
        screensChanged.Raise();
    }
    return screen;
}

void FrizoOutGameUIManager::CloseSubUI(bool ignorePrevUI, UIOption option, const CloseSubUICallback& callback) {
    // The layer is emptied first, so OnClosed or the callback can open another sub screen.
    // ShowPrevUI then finds the layer taken and leaves a waiting sub screen on the stack.
    Close(std::exchange(CurSubUI, nullptr), ignorePrevUI, std::move(option), callback);
}

void FrizoOutGameUIManager::CloseSubUI(eOutGameSubUIType uiType, bool ignorePrevUI, UIOption option,
                                       const CloseSubUICallback& callback) {
    if (CurSubUI && CurSubUI->GetUIType() == uiType) {
        CloseSubUI(ignorePrevUI, std::move(option), callback);
    }
}

void FrizoOutGameUIManager::CloseSubUI(Handle<FrizoOutGameSubUIBase> ui, bool ignorePrevUI, UIOption option,
                                       const CloseSubUICallback& callback) {
    if (CurSubUI == ui) {
        CloseSubUI(ignorePrevUI, std::move(option), callback);
    }
}

Handle<FrizoOutGamePopUpUIBase> FrizoOutGameUIManager::OpenPopUpUI(eOutGamePopUpUIType uiType, UIOption option) {
    // A popup already on top only gets the new option: no closing, no back stack entry, no event
    // and no analytics.
    if (const Handle<FrizoOutGamePopUpUIBase> shown = CurPopUpUI; shown && shown->GetUIType() == uiType) {
        shown->OnOpened(std::move(option));
        return shown;
    }
    const int key = MakeUIKey(uiType);
    const auto popup = ScreenFor(key, TemplateOf(uiType), trOutGamePopUiRoot).As<FrizoOutGamePopUpUIBase>();
    if (!popup) {
        return nullptr;
    }
    if (CurPopUpUI) {
        PushPrevUI(KeyOf(*CurPopUpUI));
    }
    // Keeps a popup from returning to itself. With 20003 waiting and 20005 shown, opening 20003
    // makes the stack 20003, 20005 and then just 20005, which comes back when 20003 closes.
    std::erase(lPrevUI, key);
    Replace(CurPopUpUI, popup, std::move(option));
    screensChanged.Raise();
    if (const auto analytics = SceneInstance<TarvolinAnalyticsManager>()) {
        analytics->LogEvent_POPUP_POPUP_SHOWN(EnumName(uiType));
    }
    return popup;
}

void FrizoOutGameUIManager::ClosePopUpUI(Handle<FrizoOutGamePopUpUIBase> /*target*/, bool ignorePrevUI, UIOption option,
                                         const ClosePopupUiCallback& callback) {
    Close(std::exchange(CurPopUpUI, nullptr), ignorePrevUI, std::move(option), callback);
}

// Shared by sub screens and popups, whose callers have already emptied the layer. With no screen
// to close, the callback does not run and no event is raised.
void FrizoOutGameUIManager::Close(Handle<FrizoOutGameUIBase> screen, bool ignorePrevUI, UIOption option,
                                  const CloseSubUICallback& callback) {
    if (!screen) {
        return;
    }
    Hide(*screen, std::move(option));
    if (callback.OnClosed) {
        Guarded(this, "a close callback", callback.OnClosed);
    }
    if (!ignorePrevUI) {
        ShowPrevUI();
    }
    // A screen that came back has already raised this in Restore, so listeners can hear it twice
    // for one close.
    screensChanged.Raise();
}

// A key that is already waiting keeps its old place.
void FrizoOutGameUIManager::PushPrevUI(int key) {
    if (std::ranges::find(lPrevUI, key) == lPrevUI.end()) {
        lPrevUI.push_back(key);
    }
}

// Leaves the entry on the stack if the layer is taken. The lookup throws for a key without a
// cached screen, so only keys of built screens may be pushed. Sub screens and popups return as
// they were left; a main screen is opened again without an option.
template <class Screen>
void FrizoOutGameUIManager::Restore(Handle<Screen>& layer) {
    if (layer) {
        return;
    }
    layer = dCachedUITable.at(lPrevUI.back()).template As<Screen>();
    lPrevUI.pop_back();
    layer->GetNode().SetActive(true);
    if constexpr (std::is_same_v<Screen, FrizoOutGameMainUIBase>) {
        layer->OnOpened(nullptr);
    }
    screensChanged.Raise();
}

void FrizoOutGameUIManager::ShowPrevUI() {
    if (lPrevUI.empty()) {
        return;
    }
    // Each test is only a lower bound, so the highest range comes first: 20003 is a popup, 10002 a
    // sub screen, 1001 a main screen and 1000 the marker. Sub and popup types must therefore start
    // at 1 or more.
    const int key = lPrevUI.back();
    if (key > kPopUpKeys) {
        Restore(CurPopUpUI);
    } else if (key > kSubKeys) {
        Restore(CurSubUI);
    } else if (key > kMainKeys) {
        Restore(CurMainUI);
    } else {
        // A main screen that reports no type leaves only a marker.
        lPrevUI.pop_back();
    }
}

void FrizoOutGameUIManager::SetInputBlocker(bool enable, bool showLoadingImg, std::string_view caller) {
    if (!objinputBlocker) {
        return;
    }
    // With two holders, the first release leaves 1 and changes nothing on screen; the second
    // leaves 0 and switches the blocker off. A surplus release stays at 0, so the next holder
    // still counts as 1. Each new holder sets the loading image anew.
    nInputBlockerRefCount = std::max(nInputBlockerRefCount + (enable ? 1 : -1), 0);
    LogDebug("Input blocker {} by {}: {} holders", enable ? "taken" : "released", caller, nInputBlockerRefCount);
    if (enable || !IsInputBlocked()) {
        objinputBlocker->SetActive(enable);
        objInputBlockerLoadingImg->SetActive(showLoadingImg);
    }
}

// Drops all holders at once. Their own later releases do no harm at 0, but would count against
// anyone who has taken the blocker since.
void FrizoOutGameUIManager::ClearInputBlocker(std::string_view caller) {
    nInputBlockerRefCount = 0;
    SetInputBlocker(false, false, caller);
}

// Leaves the count alone, so IsInputBlocked does not see it, and a counted release that reaches 0
// switches the blocker off again.
void FrizoOutGameUIManager::TurnOnInputBlocker_NoRefCount(std::string_view caller) {
    LogDebug("Input blocker forced on by {}", caller);
    objinputBlocker->SetActive(true);
}

void FrizoOutGameUIManager::TurnOffInputBlocker_NoRefCount(std::string_view caller) {
    LogDebug("Input blocker forced off by {}", caller);
    objinputBlocker->SetActive(false);
}

void FrizoOutGameUIManager::ShowIndicator(bool show, std::function<void()> escape, std::string_view descid) {
    if (indicator) {
        indicator->ShowIndicator(show, true);
        indicator->SetEscapeCallback(std::move(escape));
        indicator->SetLabel(descid);
    }
}

void FrizoOutGameUIManager::FadeReloadAssetBundle(std::function<void()> end) {
    StartRoutine(blindTexture->Appear(std::move(end), kFadeSeconds));
}

// Only the topmost of indicator, popup and sub screen gets the press. A main screen never gets it
// from here.
void FrizoOutGameUIManager::OnEscapeOutGameUI() {
    const Handle<FrizoOutGameUIManager> instance = Instance();
    if (instance->indicator && instance->indicator->IsShowIndicator()) {
        instance->indicator->OnEscapeIndicator();
    } else if (instance->CurPopUpUI) {
        instance->CurPopUpUI->OnClickClose();
    } else if (instance->CurSubUI) {
        instance->CurSubUI->OnClickClose();
    }
}

}  // namespace frizo
