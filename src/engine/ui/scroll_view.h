#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/named_enum.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/action.h"

namespace engine {

// Slides its content behind the clip of the Panel on its node: by drags anywhere inside, by the wheel, or from code.
// It glides on after a drag and springs back from beyond the ends, in unscaled time. Disabling it stops all that.
//
// The *offset* grows as the view moves down or right through the content: it is the content's y, or minus its x.
// The ends follow the content's active widgets, so the content may lie anywhere and change at any time.
class ScrollView : public Component, public Scrollable {
  public:
    NESTED_ENUM_CLASS(Direction, Vertical, Horizontal);
    NESTED_ENUM_CLASS(Align, Start, Centre, End);

    struct Range {
        float min = 0;
        float max = 0;

        float Clamp(float offset) const { return std::clamp(offset, min, max); }
    };

    // Measuring the content is too dear for every frame at rest.
    static constexpr int kFramesBetweenChecks = 10;

    static void Describe(Schema<ScrollView>& schema);

    Direction direction = Direction::Vertical;
    Align align = Align::Start;  // Where it starts, and where content that fits lies.
    float padding = 0;           // Room before and after the content.
    bool paging = false;         // Comes to rest centred on one of the content's active children.
    bool dragIfFits = true;
    // Takes no drag and no wheel while set, as when the page in view must stay; code still moves it.
    bool isDragLocked = false;
    float dragFactor = 1;
    std::optional<Range> limits;  // Stands in for the measured ends, for a list that recycles its rows.
    Action onPageChange;
    Event<int> pageChanged;  // As soon as the view heads for another page.
    Event<> dragStarted;
    Event<> dragEnded;
    Event<> moved;
    Event<> stopped;

    // The `content` field, or else the first child.
    Node& Content() const;
    // The clip, in the node's space.
    Rect View() const;
    Range Ends() const;
    // The share of the content that is in view, at most 1.
    float VisibleShare() const;

    float Offset() const;
    // These end a glide. An offset beyond the ends is clamped.
    void ScrollTo(float offset);
    void SpringTo(float offset);
    // The offset at which a node of the content is in the middle of the view.
    float OffsetOf(const Node& inner) const;
    // From 0 at the top or left end to 1 at the other.
    float Fraction() const;
    void SetFraction(float fraction);
    // Goes back to where it starts, now and once more after this frame's layout.
    void ResetPosition();
    void Stop();

    int Page() const { return page; }
    void ScrollToPage(int index);
    void SpringToPage(int index);

    bool IsDragging() const { return dragging; }
    bool IsMoving() const { return dragging || velocity != 0 || goal; }
    // Of the offset, in layout units a second.
    float Velocity() const { return velocity; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Validate() const override;

    bool ScrollsAlong(bool horizontal) const override;
    bool Catch() override;
    void BeginDrag() override;
    void DragBy(Vec2 delta) override;
    void EndDrag() override;
    // A paging view goes back to the page it was on; any other rests where it is, or springs back inside its ends.
    void CancelDrag() override;
    bool TurnWheel(float notches) override;

  private:
    // The part of a vector that counts as offset: content further down or right has less of it.
    float Along(Vec2 vector) const { return direction == Direction::Vertical ? vector.y : -vector.x; }
    float ViewLength() const { return std::abs(Along(View().Size())); }
    float AlignedShare() const { return static_cast<float>(align) / 2; }
    std::vector<float> PageOffsets() const;
    float TurnToPage(int index);
    int PageAfterDrag() const;
    void Place(float offset);
    void GoToStart();
    void Glide();
    void Approach();

    Handle<Node> content;
    int page = 0;
    std::optional<float> goal;
    float velocity = 0;
    float draggedThisFrame = 0;
    bool dragging = false;
    bool wasMoving = false;
    bool resetDue = true;
};

}  // namespace engine
