#pragma once

#include <vector>

#include "engine/draw/widget.h"
#include "engine/scene/node.h"

namespace engine {

std::vector<Handle<Node>> ActiveChildren(const Node& node);

// Places its node's active children in rows, left to right and top to bottom. It does so on Reposition, and by itself
// late in a frame in which it was enabled or its active children changed.
class Layout : public Component {
  public:
    static void Describe(Schema<Layout>& schema);

    int columns = 0;              // Children in a row; 0 puts all in one row, 1 makes a column.
    Pivot pivot = Pivot::Centre;  // The point of the whole that lies on the node. It also aligns a short last row.
    bool automatic = true;        // False leaves all placing to Reposition.

    void Reposition();
    // Does now what the layouts at and below the node would do late in this frame, the inner ones first.
    static void SettleAll(const Node& node);

    void OnEnable() override { placed.clear(); }
    void LateUpdate() override;

  protected:
    // The room that a child takes, around its position.
    virtual Rect CellOf(const Node& child) const = 0;
    virtual Vec2 Gap() const { return {}; }

  private:
    bool IsDue() const { return automatic && IsLive() && placed != ActiveChildren(GetNode()); }

    std::vector<Handle<Node>> placed;
};

// A layout whose cells all have one size, each with a child at its centre.
class Grid : public Layout {
  public:
    static void Describe(Schema<Grid>& schema);

    Vec2 cell{100, 100};

  protected:
    Rect CellOf(const Node& /*child*/) const override { return Rect::Around({}, cell); }
};

// A layout that gives each child the room its widgets take.
class Table : public Layout {
  public:
    static void Describe(Schema<Table>& schema);

    Vec2 spacing;

  protected:
    Rect CellOf(const Node& child) const override;
    Vec2 Gap() const override { return spacing; }
};

}  // namespace engine
