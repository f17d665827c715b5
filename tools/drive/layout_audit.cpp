// The check that the stage's screen keeps its pieces where a player can see them:
//
//     layout
//
// answers with "problems", one line for each: Zubly of the top bar reaching past the screen's edge, a goal's picture
// or count leaving the goals' card or lying over another goal, and the lesson's box lying over a cell that the lesson
// lights, or over the board at all from the top of the screen.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/draw/label.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"
#include "game/stage/board/block/object_base.h"
#include "game/stage/board/cell/cell.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/ingame_ui/hud/mission_icon.h"

namespace frizo::drive {
namespace {

using namespace engine;

constexpr float kCellSize = 76;  // In layout units.
// Pictures have soft edges and shadows: a real overlap is deeper than this, in layout units.
constexpr float kTolerance = 4;

Rect WorldArea(const Node& node, const Rect& local) {
    const Transform toWorld = node.WorldTransform();
    const auto corners = local.Corners();
    Rect area{toWorld.Apply(corners[0]), toWorld.Apply(corners[0])};
    for (const Vec2 corner : corners) {
        area = area.Including(toWorld.Apply(corner));
    }
    return area;
}

Rect Shrunk(const Rect& area) {
    const Vec2 margin{kTolerance / kLayoutUnitsPerWorldUnit, kTolerance / kLayoutUnitsPerWorldUnit};
    return {area.min + margin, area.max - margin};
}

// What the sprites below a node cover, in world units; empty when none shows.
Rect DrawnArea(const Node& node) {
    std::optional<Rect> area;
    for (const Handle<Sprite>& sprite : node.GetComponentsInChildren<Sprite>()) {
        if (!sprite->SpriteName().empty() && sprite->color.a > 0) {
            const Rect one = WorldArea(sprite->GetNode(), sprite->LocalBounds());
            area = area ? area->Including(one.min).Including(one.max) : one;
        }
    }
    return area.value_or(Rect{});
}

Handle<Node> Shown(std::string_view path) {
    const Handle<Node> node = Scenes::WorldRoot().Find(path);
    return node && node->IsActiveInTree() ? node : nullptr;
}

void AuditZubly(std::vector<std::string>& problems) {
    const Handle<Node> zubly = Shown("TopUI/Character/Zubly");
    if (zubly && !Screen::View().Encloses(Shrunk(DrawnArea(*zubly)))) {
        problems.emplace_back("Zubly of the top bar reaches past the screen's edge");
    }
}

// A goal's picture and its count, in world units.
struct Goal {
    std::string name;
    std::vector<Rect> areas;
};

std::vector<Goal> ShownGoals(const Node& icons) {
    std::vector<Goal> goals;
    for (const Handle<FrizoMissionIcon>& shown : icons.GetComponentsInChildren<FrizoMissionIcon>()) {
        Goal goal;
        for (const Handle<Sprite>& icon : shown->GetNode().GetComponentsInChildren<Sprite>()) {
            if (icon->GetNode().Name() == "Icon" && !icon->SpriteName().empty()) {
                goal.name = icon->SpriteName();
                goal.areas.push_back(Shrunk(WorldArea(icon->GetNode(), icon->LocalBounds())));
            }
        }
        for (const Handle<Label>& count : shown->GetNode().GetComponentsInChildren<Label>()) {
            if (!count->text.empty()) {
                goal.areas.push_back(Shrunk(WorldArea(count->GetNode(), count->PrintedBounds())));
            }
        }
        goals.push_back(std::move(goal));
    }
    return goals;
}

bool Overlap(const Goal& one, const Goal& other) {
    return std::ranges::any_of(one.areas, [&](const Rect& area) {
        return std::ranges::any_of(other.areas, [&](const Rect& next) { return area.Overlaps(next); });
    });
}

void AuditGoals(std::vector<std::string>& problems) {
    const Handle<Node> card = Shown("TopUI/Goals/Card");
    const Handle<Node> icons = Shown("TopUI/Goals/GoalIcons");
    if (!card || !icons) {
        return;
    }
    const Rect inside = DrawnArea(*card);
    const std::vector<Goal> goals = ShownGoals(*icons);
    for (size_t i = 0; i < goals.size(); ++i) {
        if (!std::ranges::all_of(goals[i].areas, [&](const Rect& area) { return inside.Encloses(area); })) {
            problems.push_back(fmt::format("the goal {} leaves its card", goals[i].name));
        }
        for (size_t j = i + 1; j < goals.size(); ++j) {
            if (Overlap(goals[i], goals[j])) {
                problems.push_back(fmt::format("the goal {} lies over {}", goals[i].name, goals[j].name));
            }
        }
    }
}

Rect CellArea(const FrizoCell& cell) {
    return Shrunk(WorldArea(cell.GetNode(), Rect::Around({}, {kCellSize, kCellSize})));
}

bool IsLit(const FrizoCell& cell) {
    return cell.linkBlock && cell.linkBlock->bIsHighLight;
}

// The box of a step, or the pop-up with its button, lies over no cell that the lesson lights; at the top of the
// screen it lies over no cell at all.
void AuditLesson(std::string_view name, std::vector<std::string>& problems) {
    const Handle<Node> panel = Shown(name);
    if (!panel) {
        return;
    }
    const Handle<Node> frame = panel->Find("Pivot/Frame");
    const Handle<Node> button = Shown(fmt::format("{}/TutorialContinue", name));
    const bool atTop = Shown(fmt::format("{}/AtTop/Message", name)) != nullptr;
    const Rect frameArea = frame ? DrawnArea(*frame) : Rect{};
    const Rect buttonArea = button ? DrawnArea(*button) : Rect{};
    for (const Handle<FrizoCell>& cell : flow::CellsWhere(flow::IsReal)) {
        const Rect area = CellArea(*cell);
        const bool covered = area.Overlaps(frameArea) || area.Overlaps(buttonArea);
        if (covered && (IsLit(*cell) || (atTop && area.Overlaps(frameArea)))) {
            problems.push_back(fmt::format("the lesson's box lies over cell {},{}", cell->pCoord.x, cell->pCoord.y));
        }
    }
}

void Layout(Driver& driver, Arguments&, Json& answer) {
    driver.GetRuntime().Step();
    std::vector<std::string> problems;
    AuditZubly(problems);
    AuditGoals(problems);
    AuditLesson("TutorialBox", problems);
    AuditLesson("TutorialPopUp", problems);
    answer["problems"] = problems;
}

const Driver::Commands kCommands = {{"layout", Layout}};

}  // namespace
}  // namespace frizo::drive
