/*
 * Sets the drawing order of objects from authored values. SortingLayer2D copies a layer and order
 * to its drawable. The other component hides its object, waits in a routine until the widget is
 * live, then shows the object and derives its depth from the widget's.
 */
#include "game/foundation/sprites/sorting.h"

#include "engine/draw/widget.h"

namespace frizo {

COMPONENT(SortingLayer2D) {
    FIELDS(layerName, sortingOrder);
}

void SortingLayer2D::Awake() {
    // The node must carry a Drawable, as the result is used unchecked.
    Drawable& drawable = *GetNode().GetComponent<Drawable>();
    drawable.layer = layerName;
    drawable.order = sortingOrder;
}

COMPONENT(uSetRenderQ_Relative) {
    FIELDS(targetWidget, rendererObject_, relativeRenderQ_, initOnStart_);
    HANDLERS(UpdateRenderQ);
}

void uSetRenderQ_Relative::Start() {
    if (initOnStart_) {
        Init();
    }
}

void uSetRenderQ_Relative::Init() {
    StartRoutine(FollowWidget());
}

void uSetRenderQ_Relative::Init(Handle<Node> rendererObj) {
    rendererObject_ = rendererObj;
    Init();
}

void uSetRenderQ_Relative::Init(Handle<Widget> widget) {
    targetWidget = widget;
    Init();
}

bool uSetRenderQ_Relative::IsWidgetShown() const {
    return targetWidget && targetWidget->IsLive();
}

Routine uSetRenderQ_Relative::FollowWidget() {
    if (rendererObject_) {
        rendererObject_->SetActive(false);
    }
    co_await Until([this] { return IsWidgetShown(); });
    // Runs once per Init: if the widget's depth changes later, UpdateRenderQ has to be called
    // again.
    UpdateRenderQ();
}

void uSetRenderQ_Relative::UpdateRenderQ() {
    if (!IsWidgetShown() || !rendererObject_) {
        return;
    }
    rendererObject_->SetActive(true);
    resultRenderQ_ = targetWidget->depth + relativeRenderQ_;
    // A copy of the child list, so adding the object itself does not alter the tree. Deeper
    // descendants keep their depth. A widget at depth 10 with the default offset of 1 gives 11.
    std::vector<Handle<Node>> followers = rendererObject_->Children();
    followers.push_back(rendererObject_);
    for (const Handle<Node>& follower : followers) {
        if (const Handle<Drawable> drawable = follower->GetComponent<Drawable>()) {
            drawable->depth = resultRenderQ_;
        }
    }
}

}  // namespace frizo
