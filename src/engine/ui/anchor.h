#pragma once

#include "engine/draw/widget.h"

namespace engine {

// Fits its node to the screen whenever it is enabled. The parent's origin stands for the screen's centre, so a page
// that has slid away or a dialog that is still popping in is laid out as it will be seen.
class Anchor : public Component {
  public:
    NESTED_ENUM_CLASS(Stretch, None, Width, Height, Both);

    static void Describe(Schema<Anchor>& schema);

    // Puts the node `offset` away from that side. Along the side it stays where it was, unless the offset moves it.
    Pivot side = Pivot::Centre;
    Vec2 offset;
    // Makes the node's widget, collider and panel clip reach from margin to margin.
    Stretch stretch = Stretch::None;
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    bool safeArea = false;  // Measures from the safe area and not from the screen's edges.
    bool cover = false;     // Scales the node up evenly until its widgets cover the screen.

    void Apply();

    void OnEnable() override { Apply(); }

  private:
    void StretchTo(const Rect& area) const;
    void Cover(const Rect& screen) const;
};

}  // namespace engine
