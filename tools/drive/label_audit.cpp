// The check that every text on the screen reads well in every language:
//
//     labels
//
// answers with "problems", one line for each label whose text is cut, shrunk below a readable size, lying over
// another text, or drawn with a glyph that no font has.
#include "drive/label_audit.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/draw/label.h"
#include "engine/draw/placement.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_layout.h"

namespace frizo::drive {
namespace {

using namespace engine;

// In layout units: a capital of the design screen's 1280 pixels is then still about 11 pixels high.
constexpr float kSmallestReadableSize = 16;
// Texts may touch; a real overlap covers more of the smaller one than this.
constexpr float kOverlapShare = 0.15f;
constexpr unsigned kMissingGlyph = 0;

struct Shown {
    Handle<Label> label;
    Rect area;  // In world units.
    std::pair<SortingLayer, int> stratum;
};

Rect WorldArea(const Label& label) {
    const Transform toWorld = label.GetNode().WorldTransform();
    const auto corners = label.PrintedBounds().Corners();
    Rect area{toWorld.Apply(corners[0]), toWorld.Apply(corners[0])};
    for (const Vec2 corner : corners) {
        area = area.Including(toWorld.Apply(corner));
    }
    return area;
}

// The printed font size as the design screen would show it.
float ReadableSize(const Label& label) {
    const float scale = std::sqrt(std::abs(label.GetNode().WorldTransform().Determinant()));
    return label.Layout().fontSize * scale * kLayoutUnitsPerWorldUnit;
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

bool Overlap(const Shown& one, const Shown& other) {
    if (one.stratum != other.stratum) {
        return false;  // One is drawn over the other, as a dialog is over the screen behind it.
    }
    const float smaller = std::min(Area(one.area), Area(other.area));
    return smaller > 0 && Area(one.area.Intersection(other.area)) > kOverlapShare * smaller;
}

std::vector<std::string> ProblemsOf(const Label& label) {
    const TextLayout& layout = label.Layout();
    std::vector<std::string> problems;
    if (layout.cut) {
        problems.emplace_back("is cut");
    }
    if (layout.splitWord) {
        problems.emplace_back("breaks a word");
    }
    if (const float size = ReadableSize(label); size < kSmallestReadableSize) {
        problems.push_back(fmt::format("is shrunk to {:.0f}", size));
    }
    if (std::ranges::any_of(layout.glyphs, [](const auto& glyph) { return glyph.index == kMissingGlyph; })) {
        problems.emplace_back("has a missing glyph");
    }
    return problems;
}

std::vector<Shown> ShownLabels() {
    std::vector<Shown> shown;
    for (const Handle<Label>& label : Scenes::WorldRoot().GetComponentsInChildren<Label>()) {
        if (IsVisible(*label) && label->fontSize > 0) {
            const Inherited inherited = InheritedAt(label->GetNode());
            shown.push_back({label, WorldArea(*label), {inherited.layer, inherited.order}});
        }
    }
    return shown;
}

std::string Describe(const Label& label) {
    return fmt::format("{} \"{}\"", label.GetNode().Path(), label.PlainText());
}

void Labels(Driver& driver, Arguments&, Json& answer) {
    driver.GetRuntime().Step();
    answer["problems"] = AuditLabels();
}

const Driver::Commands kCommands = {{"labels", Labels}};

}  // namespace

std::vector<std::string> AuditLabels() {
    const std::vector<Shown> shown = ShownLabels();
    std::vector<std::string> problems;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Label& label = *shown[i].label;
        for (const std::string& problem : ProblemsOf(label)) {
            problems.push_back(fmt::format("{} {}", Describe(label), problem));
        }
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (Overlap(shown[i], shown[j])) {
                problems.push_back(fmt::format("{} overlaps {}", Describe(label), Describe(*shown[j].label)));
            }
        }
    }
    return problems;
}

}  // namespace frizo::drive
