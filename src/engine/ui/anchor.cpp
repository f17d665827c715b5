/*
 * Lays a node out against the screen, in layout units counted from the centre of the view. Apply
 * places the node by its side first; stretching then replaces the position along the stretched
 * axes and resizes the widget, clip and collider. Covering comes last, because it measures the
 * bounds that the stretching has left.
 */
#include "engine/ui/anchor.h"

#include "engine/draw/bounds.h"
#include "engine/draw/panel.h"
#include "engine/draw/screen.h"
#include "engine/input/collider.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

Rect InLayoutUnits(const Rect& world) {
    // The safe area is also measured from the centre of the full view, so both rectangles share
    // one origin.
    const Vec2 centre = Screen::View().Centre();
    return {(world.min - centre) * kLayoutUnitsPerWorldUnit, (world.max - centre) * kLayoutUnitsPerWorldUnit};
}

}  // namespace

COMPONENT(Anchor) {
    FIELDS(side, offset, stretch, left, right, top, bottom, safeArea, cover);
}

void Anchor::Apply() {
    const Rect screen = InLayoutUnits(safeArea ? Screen::SafeView() : Screen::View());
    const Vec2 fraction = PivotFraction(side);
    const Vec2 point = screen.min + screen.Size() * fraction + offset;
    Vec2& position = GetNode().position;
    // On a screen from -500 to 500, a fraction of 0 with an offset of 20 gives -480.
    if (fraction.x != 0.5f || offset.x != 0) {
        position.x = point.x;
    }
    if (fraction.y != 0.5f || offset.y != 0) {
        position.y = point.y;
    }
    if (stretch != Stretch::None) {
        StretchTo({screen.min + Vec2(left, bottom), screen.max - Vec2(right, top)});
    }
    if (cover) {
        Cover(screen);
    }
}

void Anchor::StretchTo(const Rect& area) const {
    // Takes the wanted value along the stretched axes and keeps the old one along the other.
    const auto stretched = [this](Vec2 old, Vec2 wanted) {
        return Vec2(stretch == Stretch::Height ? old.x : wanted.x, stretch == Stretch::Width ? old.y : wanted.y);
    };
    Node& owner = GetNode();
    const Handle<Widget> widget = owner.GetComponent<Widget>();
    const Vec2 pivot = PivotFraction(widget ? widget->pivot : Pivot::Centre);
    owner.position = stretched(owner.position, area.min + area.Size() * pivot);
    // Clip and collider centres are relative to the node, so its position must be set first. In an
    // area from -490 to 490 with a pivot fraction of 0, the node goes to -490 and the centre to
    // 490.
    const Vec2 centre = area.Centre() - owner.position;
    if (widget) {
        widget->size = stretched(widget->Size(), area.Size());
    }
    const Handle<Panel> panel = owner.GetComponent<Panel>();
    if (panel && panel->clip) {
        panel->clip = stretched(*panel->clip, area.Size());
        panel->clipCentre = stretched(panel->clipCentre, centre);
    }
    // A collider without a size follows the widget or the clip by itself.
    const bool shaped = widget || (panel && panel->clip);
    if (const Handle<Collider> collider = owner.GetComponent<Collider>(); collider && (collider->size || !shaped)) {
        collider->size = stretched(collider->Box().Size(), area.Size());
        collider->centre = stretched(collider->centre, centre);
    }
}

void Anchor::Cover(const Rect& screen) const {
    const Vec2 size = BoundsOf(GetNode()).value_or(Rect()).Size();
    if (size.x > 0 && size.y > 0) {
        // The larger ratio covers both axes: bounds of 1000 by 400 on a screen of 1200 by 800 give
        // a scale of 2. It is at least 1, and empty bounds leave the scale alone.
        GetNode().scale = Vec2::Both(std::max({1.0f, screen.Size().x / size.x, screen.Size().y / size.y}));
    }
}

}  // namespace engine
