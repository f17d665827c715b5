/*
 * Fits a thumb to its track from the view's visible share and fraction, when the offset has
 * changed and otherwise every tenth frame, since content can change size without moving.
 */
#include "engine/ui/scroll_bar.h"

#include "engine/core/time.h"
#include "engine/draw/widget.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll_view.h"

namespace engine {

COMPONENT(ScrollBar) {
    FIELDS(view, thumb, minLength);
}

void ScrollBar::Validate() const {
    if (!view || !thumb || !GetNode().GetComponent<Widget>()) {
        throw std::invalid_argument("it needs a view, a thumb and a widget on its node");
    }
}

void ScrollBar::LateUpdate() {
    // Empty after OnEnable, and so unequal to any offset: the first update always lays the thumb
    // out.
    const bool moved = std::exchange(shownOffset, view->Offset()) != view->Offset();
    if (!moved && Time::Frame() % ScrollView::kFramesBetweenChecks != 0) {
        return;
    }
    const Rect track = GetNode().GetComponent<Widget>()->LocalBounds();
    const bool vertical = view->direction == ScrollView::Direction::Vertical;
    const float trackLength = vertical ? track.Size().y : track.Size().x;
    const float share = view->VisibleShare();
    const float length = std::max(minLength, trackLength * share);
    // The distance to the thumb's centre. A track of 400 with a share of 0.25 gives a length of
    // 100, and halfway along 50 + 300 * 0.5 = 200.
    const float along = length / 2 + (trackLength - length) * view->Fraction();
    thumb->SetEnabled(share < 1);
    if (vertical) {
        thumb->SetHeight(length);
        thumb->GetNode().position.y = track.max.y - along;
    } else {
        thumb->SetWidth(length);
        thumb->GetNode().position.x = track.min.x + along;
    }
}

}  // namespace engine
