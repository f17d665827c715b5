/*
 * Arranges child nodes in a grid whose columns are as wide as their widest cell and whose rows are
 * as high as their highest. Reposition settles the layouts inside each child, measures all cells
 * and then places them around the pivot. It records the children in `placed`; LateUpdate runs it
 * again when the active ones differ from that list, which OnEnable clears.
 */
#include "engine/ui/layout.h"

#include <numeric>

#include "engine/draw/bounds.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

float Span(std::span<const float> lengths, float gap) {
    // Three lengths of 100 with a gap of 10 span 320. There must be at least one length, or a gap
    // would be subtracted.
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f) + gap * (std::ssize(lengths) - 1);
}

}  // namespace

std::vector<Handle<Node>> ActiveChildren(const Node& node) {
    std::vector<Handle<Node>> children = node.Children();
    std::erase_if(children, [](const Handle<Node>& child) { return !child->IsActive(); });
    return children;
}

COMPONENT(Layout) {
    FIELDS(columns, pivot, automatic);
}

void Layout::Reposition() {
    placed = ActiveChildren(GetNode());
    if (placed.empty()) {
        return;
    }
    const size_t perRow = columns > 0 ? std::min<size_t>(columns, placed.size()) : placed.size();
    std::vector<Rect> cells;
    std::vector<float> widths(perRow);
    // Rounds up, so 7 children at 3 to a row make 3 rows.
    std::vector<float> heights((placed.size() + perRow - 1) / perRow);
    for (size_t i = 0; i < placed.size(); ++i) {
        // The layouts inside a child have to move their own children first, or its cell would be
        // measured from their old places.
        SettleAll(*placed[i]);
        const Vec2 size = cells.emplace_back(CellOf(*placed[i])).Size();
        widths[i % perRow] = std::max(widths[i % perRow], size.x);
        heights[i / perRow] = std::max(heights[i / perRow], size.y);
    }

    const Vec2 gap = Gap();
    const Vec2 share = PivotFraction(pivot);
    float top = Span(heights, gap.y) * (1 - share.y);
    for (size_t first = 0; first < placed.size(); first += perRow) {
        const size_t count = std::min(perRow, placed.size() - first);
        const float height = heights[first / perRow];
        // A short last row spans only its own columns, so the pivot aligns it by itself.
        float left = -Span(std::span(widths).first(count), gap.x) * share.x;
        for (size_t column = 0; column < count; ++column) {
            const Rect& cell = cells[first + column];
            const Vec2 slack = Vec2(widths[column], height) - cell.Size();
            // Spare room is shared out by the pivot across and halved in height. Subtracting the
            // cell's corner turns a place for the cell into one for the child's origin: a cell
            // from -50 to 50 in a column of 120, at a share of 0.5, puts the child at left + 60.
            placed[first + column]->position = Vec2(left, top - height) + slack * Vec2(share.x, 0.5f) - cell.min;
            left += widths[column] + gap.x;
        }
        top -= height + gap.y;
    }
}

void Layout::SettleAll(const Node& node) {
    for (const Handle<Layout>& layout : node.GetComponentsInChildren<Layout>()) {
        layout->LateUpdate();
    }
}

void Layout::LateUpdate() {
    if (IsDue()) {
        Reposition();
    }
}

COMPONENT(Grid) {
    schema.Inherit<Layout>();
    FIELDS(cell);
}

COMPONENT(Table) {
    schema.Inherit<Layout>();
    FIELDS(spacing);
}

Rect Table::CellOf(const Node& child) const {
    const std::optional<Rect> bounds = BoundsInParent(child);
    // Bounds are made relative to the child's position, so moving the child does not change its
    // cell. A child without bounds takes no room but still gets its gap.
    return bounds ? Rect{bounds->min - child.position, bounds->max - child.position} : Rect();
}

}  // namespace engine
