/*
 * Keeps the scroll position in the content's own node and changes it through Place, which raises
 * `moved`. Drags move the content at once and add up their steps, which LateUpdate turns into a
 * velocity; after the release it either approaches `goal`, if one is set, or glides until the
 * velocity dies away. The ends are worked out anew at each call, so jumps settle the layout before
 * they clamp to them. BeginDrag has to come first: without it DragBy, EndDrag and CancelDrag do
 * nothing.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/draw/bounds.h"
#include "engine/draw/panel.h"
#include "engine/input/collider.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Shares are per frame, speeds in layout units a second.
constexpr float kGlideKeep = 0.955f;
constexpr float kOvershootKeep = 0.55f;
constexpr float kSpringShare = 0.2f;
constexpr float kVelocitySmoothing = 0.4f;
constexpr float kRestSpeed = 20;
constexpr float kCatchSpeed = 300;
constexpr float kFlickSpeed = 350;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelStep = 120;
// Beyond an end the content follows the finger by this share at first, and not at all half a view further out.
constexpr float kRubberBand = 0.5f;

}  // namespace

COMPONENT(ScrollView) {
    FIELDS(content, direction, align, padding, paging, page, dragIfFits, onPageChange);
    HANDLERS(SpringToPage, ResetPosition);
}

void ScrollView::Validate() const {
    if (!GetNode().GetComponent<Panel>() || (!content && GetNode().ChildCount() == 0)) {
        throw std::invalid_argument("it needs a Panel with a clip on its node, and a child to move");
    }
}

void ScrollView::Awake() {
    GetNode().GetOrAddComponent<Collider>();
}

void ScrollView::OnDisable() {
    dragging = false;
    Stop();
}

Node& ScrollView::Content() const {
    return content ? *content : GetNode().Child(0);
}

Rect ScrollView::View() const {
    return GetNode().GetComponent<Panel>()->ClipRect().value_or(Rect());
}

// Fixed limits win over pages, and pages over the measured bounds. With nothing to measure both
// ends are the present offset, so nothing moves.
ScrollView::Range ScrollView::Ends() const {
    if (limits) {
        return *limits;
    }
    if (const std::vector<float> pages = PageOffsets(); !pages.empty()) {
        return {std::ranges::min(pages), std::ranges::max(pages)};
    }
    const std::optional<Rect> bounds = BoundsInParent(Content());
    if (!bounds) {
        return {Offset(), Offset()};
    }
    // The offset that would centre the content. The bounds already contain the present scroll, so
    // adding Offset() makes the result independent of it. A view of 400 centred on 0, with content
    // of 600 centred on -100 at offset 0, gives 100, an excess of 200 and ends at 0 and 200.
    const float centred = Offset() + Along(View().Centre() - bounds->Centre());
    const float excess = std::abs(Along(bounds->Size())) + 2 * padding - ViewLength();
    if (excess < 0) {
        // Content shorter by 100 has an excess of -100: Start gives centred + 50, which is against
        // the top or left, and End gives centred - 50.
        const float aligned = centred + excess * (AlignedShare() - 0.5f);
        return {aligned, aligned};
    }
    return {centred - excess / 2, centred + excess / 2};
}

float ScrollView::VisibleShare() const {
    const Range ends = Ends();
    // Reckoned from the ends rather than the content's size, so that it holds for limits and pages
    // too: a view of 400 with ends 0 and 200 shows 400 / 600.
    return ends.max > ends.min ? ViewLength() / (ViewLength() + ends.max - ends.min) : 1;
}

float ScrollView::Offset() const {
    return Along(Content().position);
}

float ScrollView::OffsetOf(const Node& inner) const {
    Vec2 position;
    // Each step takes the point into the parent's space, until it is in the space of this node,
    // where View() is measured too.
    for (const Node* step = &inner; step && step != &GetNode(); step = step->Parent().Get()) {
        position = step->LocalTransform().Apply(position);
    }
    return Offset() + Along(View().Centre() - position);
}

float ScrollView::Fraction() const {
    const Range ends = Ends();
    return ends.max > ends.min ? Clamp01((Offset() - ends.min) / (ends.max - ends.min)) : 0;
}

void ScrollView::SetFraction(float fraction) {
    Layout::SettleAll(Content());
    const Range ends = Ends();
    ScrollTo(Lerp(ends.min, ends.max, fraction));
}

void ScrollView::ScrollTo(float offset) {
    Stop();
    // A reset still due would otherwise undo this jump in the next LateUpdate.
    resetDue = false;
    Layout::SettleAll(Content());
    Place(Ends().Clamp(offset));
}

void ScrollView::SpringTo(float offset) {
    // Carried out now, because a reset left for LateUpdate would go through ScrollTo and drop the
    // new goal.
    if (std::exchange(resetDue, false)) {
        GoToStart();
    }
    Stop();
    goal = Ends().Clamp(offset);
}

void ScrollView::ResetPosition() {
    GoToStart();
    // Set after the jump, since ScrollTo clears it.
    resetDue = true;
}

void ScrollView::GoToStart() {
    if (paging) {
        ScrollToPage(page);
    } else {
        SetFraction(AlignedShare());
    }
}

void ScrollView::Stop() {
    velocity = 0;
    goal.reset();
}

void ScrollView::ScrollToPage(int index) {
    ScrollTo(TurnToPage(index));
}

void ScrollView::SpringToPage(int index) {
    SpringTo(TurnToPage(index));
}

std::vector<float> ScrollView::PageOffsets() const {
    std::vector<float> offsets;
    if (paging) {
        for (const Handle<Node>& child : ActiveChildren(Content())) {
            offsets.push_back(OffsetOf(*child));
        }
    }
    return offsets;
}

// Returns that page's offset.
float ScrollView::TurnToPage(int index) {
    Layout::SettleAll(Content());
    const std::vector<float> pages = PageOffsets();
    if (pages.empty()) {
        return Offset();
    }
    index = std::clamp<int>(index, 0, std::ssize(pages) - 1);
    // The page is stored before anyone is told, so a listener that asks Page() gets the new one.
    // Turning to the same page tells nobody.
    if (std::exchange(page, index) != index) {
        onPageChange(std::to_string(index));
        pageChanged.Raise(index);
    }
    return pages[index];
}

// A flick goes on to the next page in its direction; a slow drag to the nearest.
int ScrollView::PageAfterDrag() const {
    const std::vector<float> pages = PageOffsets();
    const auto rank = [this](float offset) {
        const float ahead = offset - Offset();
        // False sorts before true, so in a flick the pages behind come last, and distance decides
        // among the rest. At offset 120 with velocity 400, page offset 300 beats 0 although 0 is
        // nearer.
        return std::pair(std::abs(velocity) > kFlickSpeed && ahead * velocity < 0, std::abs(ahead));
    };
    return static_cast<int>(std::ranges::min_element(pages, {}, rank) - pages.begin());
}

bool ScrollView::ScrollsAlong(bool horizontal) const {
    return !isDragLocked && horizontal == (direction == Direction::Horizontal) && (dragIfFits || VisibleShare() < 1);
}

bool ScrollView::Catch() {
    // Stops a glide and tells whether it was a fast one. In a paging view the exchange is skipped,
    // so the velocity stays.
    return !paging && std::abs(std::exchange(velocity, 0)) > kCatchSpeed;
}

// Also for a host that hands its drags on without asking ScrollsAlong.
void ScrollView::BeginDrag() {
    if (isDragLocked) {
        return;
    }
    Stop();
    dragging = true;
    dragStarted.Raise();
}

void ScrollView::DragBy(Vec2 delta) {
    if (!dragging) {
        return;
    }
    // The delta comes in world space; the inverse transform makes it layout units, whatever the
    // scale or rotation of the node.
    const float step = Along(GetNode().WorldTransform().Inverse().ApplyToVector(delta)) * dragFactor;
    const Range ends = Ends();
    const float from = Offset();
    // The part of the step that leads outwards beyond an end meets resistance.
    const float free = std::clamp(from + step, std::min(from, ends.min), std::max(from, ends.max));
    // With ends 0 and 200 and a view of 400, a step of 30 from 190 is free up to 200, and the
    // other 20 count half: 210. Another 30 from there has nothing free and gives 30 * 0.475, as 10
    // beyond costs 10 / 400. A step back inwards is free in full.
    const float beyond = std::abs(free - ends.Clamp(free));
    const float give = std::max(0.0f, kRubberBand - beyond / ViewLength());
    // The whole step, without the resistance, so that the velocity is that of the finger. Several
    // drags in one frame add up.
    draggedThisFrame += step;
    Place(free + (from + step - free) * give);
}

void ScrollView::EndDrag() {
    if (!std::exchange(dragging, false)) {
        return;
    }
    if (paging) {
        // The page is chosen before SpringTo stops the view, as the choice needs the velocity.
        SpringToPage(PageAfterDrag());
    }
    dragEnded.Raise();
}

void ScrollView::CancelDrag() {
    if (!std::exchange(dragging, false)) {
        return;
    }
    velocity = 0;
    if (paging) {
        SpringToPage(page);
    }
    dragEnded.Raise();
}

bool ScrollView::TurnWheel(float notches) {
    if (isDragLocked || paging || dragging || VisibleShare() == 1) {
        return false;
    }
    // Counts on from the goal, not from where the content has got to, so quick notches add up: two
    // of -1 from offset 0 aim at 240.
    SpringTo(goal.value_or(Offset()) - notches * kWheelStep);
    return true;
}

void ScrollView::LateUpdate() {
    if (std::exchange(resetDue, false)) {
        GoToStart();
    }
    const float dragSpeed = std::exchange(draggedThisFrame, 0) / Time::UnscaledDelta();
    if (dragging) {
        velocity = Lerp(velocity, dragSpeed, kVelocitySmoothing);
    } else if (goal) {
        // Gliding also runs once after a movement and every tenth frame at rest, to bring the view
        // back when it lies beyond its ends, for instance because the content has shrunk.
        Approach();
    } else if (velocity != 0 || wasMoving || Time::Frame() % kFramesBetweenChecks == 0) {
        Glide();
    }
    // True just in the frame in which the movement ends, so `stopped` is raised once for each.
    if (std::exchange(wasMoving, IsMoving()) && !IsMoving()) {
        stopped.Raise();
    }
}

void ScrollView::Glide() {
    if (velocity != 0) {
        Place(Offset() + velocity * Time::UnscaledDelta());
    }
    const float inside = Ends().Clamp(Offset());
    const bool beyond = std::abs(inside - Offset()) > kRestDistance;
    velocity *= beyond ? kOvershootKeep : kGlideKeep;
    if (std::abs(velocity) < kRestSpeed) {
        velocity = 0;
        // Too slow to go on: beyond an end the goal takes over from the next frame, inside the
        // view simply rests.
        goal = beyond ? std::optional(inside) : std::nullopt;
    }
}

void ScrollView::Approach() {
    const float wanted = *goal;
    if (std::abs(wanted - Offset()) < kRestDistance) {
        // Cleared before Place, so that a goal set by a listener of `moved` is kept. A distance of
        // 100 shrinks to 80, then 64, and the last half unit is jumped.
        goal.reset();
    }
    Place(goal ? Lerp(Offset(), wanted, kSpringShare) : wanted);
}

void ScrollView::Place(float offset) {
    if (direction == Direction::Vertical) {
        Content().position.y = offset;
    } else {
        Content().position.x = -offset;
    }
    moved.Raise();
}

}  // namespace engine
