// The check that every text on the screen reads well in every language:
//
//     labels
//
// answers with "problems", one line for each label whose text is cut, shrunk below a readable size, lying over
// another text, or drawn with a glyph that no font has; one for each dialog whose title or close button lies under a
// toast; and one for each title or button of a dialog that lies under what a lesson has lifted from another screen.
#include "drive/label_audit.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/draw/label.h"
#include "engine/draw/placement.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "game/screens/overlays/toast_message.h"

namespace frizo::drive {
namespace {

using namespace engine;

// In layout units: a capital of the design screen's 1280 pixels is then still about 11 pixels high.
constexpr float kSmallestReadableSize = 16;
// Texts may touch; a real overlap covers more of the smaller one than this.
constexpr float kOverlapShare = 0.15f;
constexpr unsigned kMissingGlyph = 0;
// What dims the screens behind a dialog, and the two parts of a dialog that a toast must leave in sight.
constexpr std::string_view kBackdrop = "Backdrop";
constexpr std::string_view kRibbon = "Ribbon";
constexpr std::string_view kCloseButton = "Close";
// What a lesson lifts above every screen, so that it shows through the dark of its lesson.
constexpr std::string_view kLiftedLayer = "Tutorial";

struct Shown {
    Handle<Label> label;
    Rect area;  // In world units.
    std::pair<SortingLayer, int> stratum;
};

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

Rect WorldArea(const Node& node, const Rect& local) {
    const Transform toWorld = node.WorldTransform();
    const auto corners = local.Corners();
    Rect area{toWorld.Apply(corners[0]), toWorld.Apply(corners[0])};
    for (const Vec2 corner : corners) {
        area = area.Including(toWorld.Apply(corner));
    }
    return area;
}

Rect WorldArea(const Label& label) {
    return WorldArea(label.GetNode(), label.PrintedBounds());
}

bool IsShowing(const Sprite& sprite) {
    return sprite.IsLive() && InheritedAt(sprite.GetNode()).alpha > 0;
}

std::pair<SortingLayer, int> StratumOf(const Node& node) {
    const Inherited inherited = InheritedAt(node);
    return {inherited.layer, inherited.order};
}

// A toast is drawn over everything. It may hide what a dialog's backdrop has dimmed, and it may lie over a dialog's
// content for its moment, but never over what tells the player where they are and how to leave: the dialog's title
// ribbon and its close button.
struct Toasts {
    struct Dimmed {
        std::pair<SortingLayer, int> stratum;
        Rect area;
    };
    std::vector<Rect> slips;  // Of those showing, in world units.
    std::vector<Dimmed> backdrops;

    static Toasts Showing() {
        Toasts toasts;
        for (const Handle<FrizoUIToastMessage>& toast :
             Scenes::WorldRoot().GetComponentsInChildren<FrizoUIToastMessage>()) {
            for (const Handle<Sprite>& slip : toast->GetNode().GetComponentsInChildren<Sprite>()) {
                if (IsShowing(*slip)) {
                    toasts.slips.push_back(WorldArea(slip->GetNode(), slip->LocalBounds()));
                }
            }
        }
        for (const Handle<Sprite>& sprite : Scenes::WorldRoot().GetComponentsInChildren<Sprite>()) {
            if (sprite->GetNode().Name() == kBackdrop && IsShowing(*sprite)) {
                toasts.backdrops.push_back(
                    {StratumOf(sprite->GetNode()), WorldArea(sprite->GetNode(), sprite->LocalBounds())});
            }
        }
        return toasts;
    }

    // The ribbons and close buttons that a toast hides.
    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        if (slips.empty()) {
            return problems;
        }
        for (const Handle<Sprite>& sprite : Scenes::WorldRoot().GetComponentsInChildren<Sprite>()) {
            const Node& node = sprite->GetNode();
            const bool isGuide = node.Name() == kRibbon || node.Name() == kCloseButton;
            if (isGuide && IsShowing(*sprite) && Hide(StratumOf(node), WorldArea(node, sprite->LocalBounds()))) {
                problems.push_back(fmt::format("{} is under a toast", node.Path()));
            }
        }
        return problems;
    }

    bool Hide(std::pair<SortingLayer, int> stratum, const Rect& area) const {
        const bool isDimmed = std::ranges::any_of(backdrops, [&](const Dimmed& backdrop) {
            return backdrop.stratum > stratum && backdrop.area.Contains(area.Centre());
        });
        return !isDimmed &&
               std::ranges::any_of(slips, [&area](const Rect& slip) { return !slip.Intersection(area).IsEmpty(); });
    }
};

// A lesson lifts a part of the screen it teaches above the others. A dialog that opens over the lesson's screen must
// still show its title and take the taps of its buttons: nothing lifted from another screen may lie over them.
struct Lifted {
    struct Part {
        Handle<Node> node;
        Rect area;
    };
    std::vector<Part> parts;

    static Lifted Showing() {
        Lifted lifted;
        const Node& root = Scenes::WorldRoot();
        for (const Handle<Sprite>& sprite : root.GetComponentsInChildren<Sprite>()) {
            if (sprite->LayerName() == kLiftedLayer && IsShowing(*sprite) && sprite->color.a > 0) {
                lifted.parts.push_back({&sprite->GetNode(), WorldArea(sprite->GetNode(), sprite->LocalBounds())});
            }
        }
        for (const Handle<Label>& label : root.GetComponentsInChildren<Label>()) {
            if (label->LayerName() == kLiftedLayer && IsVisible(*label)) {
                lifted.parts.push_back({&label->GetNode(), WorldArea(*label)});
            }
        }
        return lifted;
    }

    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        if (parts.empty()) {
            return problems;
        }
        for (const Handle<Sprite>& backdrop : Scenes::WorldRoot().GetComponentsInChildren<Sprite>()) {
            if (backdrop->GetNode().Name() == kBackdrop && IsShowing(*backdrop) && backdrop->GetNode().Parent()) {
                AuditDialog(*backdrop->GetNode().Parent(), problems);
            }
        }
        return problems;
    }

    void AuditDialog(const Node& dialog, std::vector<std::string>& problems) const {
        for (const Handle<Sprite>& ribbon : dialog.GetComponentsInChildren<Sprite>()) {
            if (ribbon->GetNode().Name() == kRibbon && IsShowing(*ribbon)) {
                AuditGuide(dialog, ribbon->GetNode(), WorldArea(ribbon->GetNode(), ribbon->LocalBounds()), problems);
            }
        }
        for (const Handle<Pressable>& button : dialog.GetComponentsInChildren<Pressable>()) {
            if (const std::optional<Rect> area = DrawnArea(button->GetNode())) {
                AuditGuide(dialog, button->GetNode(), *area, problems);
            }
        }
    }

    void AuditGuide(const Node& dialog, const Node& guide, const Rect& area, std::vector<std::string>& problems) const {
        const SortKey guideKey = SortKeyOf(guide);
        for (const Part& part : parts) {
            const bool isForeign = !part.node->IsInside(dialog);
            if (isForeign && SortKeyOf(*part.node) > guideKey && part.area.Overlaps(area)) {
                problems.push_back(
                    fmt::format("{} lies under {}, which a lesson lifted", guide.Path(), part.node->Path()));
                return;
            }
        }
    }

    // What the sprites on a button and below it cover, in world units.
    static std::optional<Rect> DrawnArea(const Node& button) {
        std::optional<Rect> area;
        for (const Handle<Sprite>& sprite : button.GetComponentsInChildren<Sprite>()) {
            if (IsShowing(*sprite)) {
                const Rect one = WorldArea(sprite->GetNode(), sprite->LocalBounds());
                area = area ? area->Including(one.min).Including(one.max) : one;
            }
        }
        return area;
    }
};

// The printed font size as the design screen would show it.
float ReadableSize(const Label& label) {
    const float scale = std::sqrt(std::abs(label.GetNode().WorldTransform().Determinant()));
    return label.Layout().fontSize * scale * kLayoutUnitsPerWorldUnit;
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
    std::vector<std::string> problems = Toasts::Showing().Problems();
    for (std::string& problem : Lifted::Showing().Problems()) {
        problems.push_back(std::move(problem));
    }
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
