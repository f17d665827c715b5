/*
 * Shifts the top of the HUD by the change in the safe-area inset, not to an absolute place, so
 * nTop must match the offset already applied. Awake does the first shift; Update polls and shifts
 * again when the area differs from the last one. After focus returns, polling pauses until the
 * delayed call clears bIsOnFocus.
 */
#include "game/stage/ingame_ui/hud/ingame_ui_anchor.h"

#include "engine/draw/screen.h"
#include "engine/ui/anchor.h"

namespace frizo {
namespace {

// Some devices report a wrong safe area for a moment after the app comes back.
constexpr float kFocusSettleSeconds = 0.1f;

}  // namespace

COMPONENT(FrizoIngameUIAnchor) {
    FIELDS(TopWidget);
}

void FrizoIngameUIAnchor::SetTopUISafeArea() {
    ApplySafeArea(GetInGameSafeArea());
}

Rect FrizoIngameUIAnchor::GetInGameSafeArea() {
    const Rect safe = Screen::SafeArea();
    return {{0, safe.min.y}, {Screen::PixelSize().x, safe.max.y}};
}

void FrizoIngameUIAnchor::ApplySafeArea(const Rect& area) {
    LastSafeArea = area;
    const float height = Screen::PixelSize().y;
    const int inset = static_cast<int>((height - area.max.y) * Screen::LayoutSize().y / height);
    // Only the change is applied: with 2000 pixels for 1000 layout units and max.y at 1900 the
    // inset is 50, so the first call moves by -50 and a repeat by 0.
    const int rise = std::exchange(nTop, inset) - inset;
    GetNode().position.y += rise;
    if (TopWidget) {
        TopWidget->position.y += rise;
    }
}

void FrizoIngameUIAnchor::GetUpdateChildAnchor(const Node& node) {
    for (const Handle<Anchor>& anchor : node.GetComponentsInChildren<Anchor>()) {
        anchor->Apply();
    }
}

void FrizoIngameUIAnchor::Update() {
    if (!bIsOnFocus && GetInGameSafeArea() != LastSafeArea) {
        SetTopUISafeArea();
    }
}

void FrizoIngameUIAnchor::OnApplicationFocus(bool focused) {
    if (focused) {
        bIsOnFocus = true;
        Invoke(kFocusSettleSeconds, [this] { DelayedFocus(); });
    }
}

}  // namespace frizo
