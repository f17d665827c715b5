/*
 * Moves HUD panels between a layer below the tutorial's shade and one above it, and regroups
 * colliders so that touches miss the shaded buttons. SetOverlay is the common reset: it puts the
 * whole HUD below, and single parts are lifted afterwards.
 */
#include "game/stage/ingame_ui/tutorial/tutorial_highlight.h"

#include "engine/draw/panel.h"
#include "engine/input/collider.h"
#include "engine/motion/animator.h"
#include "game/stage/ingame_ui/hud_layers.h"

namespace frizo {
namespace {

// Touches pass the colliders of this group by. Their enabled flags are left to the dialogs.
constexpr std::string_view kOutOfReachGroup = "Shaded";

void SetInReach(const Panel& panel, bool inReach) {
    for (const Handle<Collider>& collider : panel.GetNode().GetComponentsInChildren<Collider>()) {
        collider->group = inReach ? Collider::kUiGroup : kOutOfReachGroup;
    }
}

std::string_view LayerFor(bool shaded) {
    return shaded ? kHudLayer : kHudLiftedLayer;
}

}  // namespace

COMPONENT(FrizoUITutorialHighlight) {
    FIELDS(objAll, uiItem, uiChar, uiMission, uiPause, uiItemHammer, uiItemPunch, uiItemIron, uiItemShuffle);
}

void FrizoUITutorialHighlight::Init() {
    SetOverlay(true);
}

void FrizoUITutorialHighlight::FadeWithIntro() {
    GetNode().GetComponent<Animator>()->Play("DimForIntro");
}

void FrizoUITutorialHighlight::EndTutorial() {
    SetOverlay(false);
}

void FrizoUITutorialHighlight::SetOverlay(bool up) {
    SetItem(true);
    SetChar(true);
    SetMission(true);
    // This must follow SetItem(true), which has just put the item panel out of reach; when the
    // overlay goes down, this line gives it back.
    SetInReach(*uiItem, !up);
    SetInReach(*uiPause, !up);
    objAll->SetActive(up);
    GetNode().SetActive(up);
}

void FrizoUITutorialHighlight::SetItem(bool show) {
    uiItem->SetLayer(LayerFor(show));
    SetInReach(*uiItem, !show);
    // Undoes LiftItemButton. Lifting the panel leaves the buttons' own layers alone.
    if (show) {
        for (const Handle<Panel>& button : {uiItemHammer, uiItemPunch, uiItemIron, uiItemShuffle}) {
            button->SetLayer(kHudLayer);
        }
    }
}

void FrizoUITutorialHighlight::SetChar(bool show) {
    uiChar->SetLayer(LayerFor(show));
}

void FrizoUITutorialHighlight::SetMission(bool show) {
    uiMission->SetLayer(LayerFor(show));
}

void FrizoUITutorialHighlight::LiftItemButton(eGoodsType item) {
    if (IsGameItem(item)) {
        const std::array buttons{uiItemHammer, uiItemPunch, uiItemIron, uiItemShuffle};
        // The array must keep the order of the enum: eGoodsType_GAME_HAMMER gives index 0, the
        // next item 1. IsGameItem keeps other goods from indexing it.
        buttons[item - eGoodsType_GAME_HAMMER]->SetLayer(kHudLiftedLayer);
    }
}

}  // namespace frizo
