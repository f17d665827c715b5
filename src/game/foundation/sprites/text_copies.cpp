/*
 * Draws outlines and shadows as tinted copies of a label, each on a child node at a fixed offset.
 * Start creates the copies; KeepInStep then carries the label's fields over to them. Offsets are
 * settled at Start, so a later change of weight adds or moves no copy.
 */
#include "game/foundation/sprites/text_copies.h"

#include "engine/draw/label.h"

namespace frizo {

void TextCopies::AddCopy(std::string name, Vec2 offset) {
    Node& copy = GetNode().CreateChild(std::move(name));
    copy.position = offset;
    copies.emplace_back(copy.AddComponent<Label>());
}

void TextCopies::KeepInStep() const {
    Label& text = *GetNode().GetComponent<Label>();
    for (const Handle<Label>& copy : copies) {
        // Must come first: it overwrites the colour, depth and order that the next lines adjust.
        text.Type()->schema.CopyFields(static_cast<Component*>(copy.Get()), static_cast<Component*>(&text));
        // Fades with the text: an outline alpha of 0.5 under a text alpha of 0.5 gives 0.25.
        copy->color = outlineColor.WithAlpha(outlineColor.a * text.Alpha());
        copy->depth = text.depth - 1;
        // With an order of its own the text is sorted by its place in the tree before its depth counts.
        if (text.SortsItself()) {
            copy->order = text.Order() - 1;
        }
    }
}

COMPONENT(OutlineTextMesh) {
    FIELDS(weight, outlineColor);
}

void OutlineTextMesh::Start() {
    for (int y = -weight; y <= weight; ++y) {
        const int reach = weight - std::abs(y) + 1;
        for (int x = -reach; x <= reach; ++x) {
            // Skips both axes. Weight 1 gives the four diagonal copies, weight 2 gives twelve, and
            // weight 0 none.
            if (x != 0 && y != 0) {
                AddCopy("outline", {x, y});
            }
        }
    }
}

COMPONENT(ShadowTextMesh) {
    FIELDS(weight, outlineColor);
    schema.Field<&ShadowTextMesh::density>("_density");
}

void ShadowTextMesh::Start() {
    for (const float y : OffsetsTowards(weight.y)) {
        for (const float x : OffsetsTowards(weight.x)) {
            AddCopy("shadow", {x, y});
        }
    }
}

std::vector<float> ShadowTextMesh::OffsetsTowards(float reach) const {
    const float limit = std::trunc(std::abs(reach));
    std::vector<float> offsets;
    for (float offset = -limit; offset <= limit; offset += 1 / std::abs(density)) {
        // Keeps the side that reach points to, and zero. A reach of -2 at density 1 gives -2, -1,
        // 0; density 2 halves the step and gives five offsets, so 25 copies when both axes do so.
        if (offset * reach >= 0) {
            offsets.push_back(offset);
        }
    }
    return offsets;
}

}  // namespace frizo
