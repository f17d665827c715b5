/*
 * Fades the opacity of one node, which Value looks up on its first call and keeps. Begin starts
 * from that opacity, or samples the end and switches the tween off when there is no duration.
 */
#include "game/foundation/tweening/tween_panel_alpha.h"

#include "engine/draw/drawable.h"
#include "engine/draw/panel.h"
#include "engine/motion/property.h"

namespace frizo {

REGISTER_COMPONENT(TweenPanelAlpha);

TweenPanelAlpha& TweenPanelAlpha::Begin(Node& go, float seconds, float alpha, float delaySeconds) {
    TweenPanelAlpha& tween = WidgetTween::Begin<TweenPanelAlpha>(go, seconds, delaySeconds);
    tween.SetStartToCurrentValue();
    tween.to = alpha;
    if (seconds <= 0) {
        tween.Sample(1, true);
        tween.SetEnabled(false);
    }
    return tween;
}

float& TweenPanelAlpha::Value() {
    // The flag is set even if nothing is found, so the search never runs again.
    if (!std::exchange(mCached, true)) {
        if (GetNode().GetComponent<Drawable>()) {
            target = GetNode();
        } else if (const Handle<Panel> panel = GetNode().GetComponentInChildren<Panel>()) {
            target = panel->GetNode();
        }
    }
    // Set anew on each call, so without a target the opacity reads as 1 whatever was written
    // before.
    opacityOfNothing = 1;
    return target ? OpacityOf(*target) : opacityOfNothing;
}

}  // namespace frizo
