#pragma once

#include "engine/core/math.h"
#include "engine/draw/sorted.h"

namespace engine {

class Canvas;

// Base of everything that is drawn. Its colour, layer and order are its own: only a Panel passes them on to children.
class Drawable : public Sorted {
  public:
    static void Describe(Schema<Drawable>& schema);

    Drawable() { drawRole = DrawRole::Drawable; }

    Color color;
    int depth = 0;          // Within one panel, the greater depth is in front.
    bool additive = false;  // Adds its light to what is behind it.

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Paints in the node's own space. The canvas applies `color`, the panels' alpha and their clips.
    // A run may never draw, so nothing that the game can see may change here.
    virtual void Emit(Canvas& canvas) const = 0;
};

}  // namespace engine
