#pragma once

#include <span>
#include <vector>

#include "engine/draw/batch_merger.h"
#include "engine/draw/canvas.h"
#include "engine/draw/placement.h"

namespace engine {

class Drawable;
class SpriteMask;

// Turns the scene tree into a mesh: one walk over the active nodes, a sort, and each drawable's Emit.
// Keep one from frame to frame, so that it keeps its memory.
class DrawList {
  public:
    // `magnification` is how many pixels of the display a pixel of the logical screen covers.
    const Mesh& Build(float magnification = 1);
    // What the last Build drew, from back to front.
    std::vector<const Drawable*> Drawables() const;

  private:
    // The same order as SortKey's, with places counted along the walk.
    struct Key {
        int layer;
        int order;
        int group;
        int depth;
        int item;

        auto operator<=>(const Key&) const = default;
    };

    struct Scope {
        Inherited inherited;
        int group = 0;
    };

    struct Item {
        const Drawable* drawable;
        Transform toWorld;
        int scope;
    };

    void Visit(const Node& node, const Transform& parentToWorld, int scope);
    void CollectMasks(const Node& node, const Transform& toWorld);
    void AddMask(const SpriteMask& mask, const Transform& toWorld);
    int EnterPanel(const Panel& panel, const Transform& toWorld, int scope, int place);
    void AddItem(const Drawable& drawable, const Transform& toWorld, int scope, int place);
    void Emit(const Item& item);

    std::vector<Scope> scopes;
    std::vector<Item> items;
    std::vector<Key> keys;
    std::vector<Key> walkedKeys;  // Last frame's, before and after sorting.
    std::vector<Key> sortedKeys;
    int visitedNodes = 0;
    // The nodes left out of the walk, wholly clipped away, with their transforms.
    std::vector<std::pair<const Node*, Transform>> hidden;
    bool anyMasked = false;
    Canvas canvas;
    BatchMerger merger;
};

}  // namespace engine
