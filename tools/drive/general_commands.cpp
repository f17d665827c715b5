// The commands that know nothing of the game: time, touches, screens and screenshots.
#include <charconv>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/draw/label.h"
#include "engine/draw/placement.h"
#include "engine/draw/screen.h"
#include "engine/input/collider.h"
#include "engine/input/controls.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/window/window.h"

namespace frizo::drive {
namespace {

using namespace engine;

constexpr int kDragFrames = 12;
constexpr float kDoubleTapGap = 0.15f;

// In layout units from the centre of the screen.
Vec2 ReadPoint(Arguments& arguments) {
    // Read into a variable first, since the order in which a call's arguments are evaluated is not
    // fixed and y could be taken before x.
    const float x = arguments.Number();
    return Vec2(x, arguments.Number()) / kLayoutUnitsPerWorldUnit;
}

void Boot(Driver& driver, Arguments&, Json&) {
    driver.GetApplication().Boot();
    driver.GetRuntime().Step();
}

void OpenScene(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Word();
    driver.NeedGame();
    Scenes::Load(name);
    driver.RunUntil([&] { return Scenes::IsLoaded(name); }, Time::kStep, "the scene");
    driver.GetRuntime().Step();
}

void ShowTemplate(Driver& driver, Arguments& arguments, Json&) {
    const Handle<Node> original = Templates::Find(arguments.Word());
    if (!original) {
        throw CommandError("there is no such template");
    }
    driver.NeedGame();
    // Stays inactive until it has been placed, so what runs on activation finds it at its final
    // position.
    const Handle<Node> copy = InstantiateInactive(original);
    if (!arguments.IsEmpty()) {
        copy->SetWorldPosition(ReadPoint(arguments));
    }
    copy->SetActive(true);
    driver.GetRuntime().Step();
}

void Wait(Driver& driver, Arguments& arguments, Json&) {
    const double seconds = arguments.Number();
    if (seconds < 0) {
        throw CommandError("game time does not run backwards");
    }
    driver.GetRuntime().StepFor(seconds);
}

void Clock(Driver&, Arguments& arguments, Json&) {
    // Seconds become whole milliseconds: 1.5 shifts the clock by 1500, and a negative number
    // shifts it back.
    Time::ShiftWallClock(std::llround(arguments.Number() * 1000));
}

// The name may be the end of a path, to tell controls apart: "Row2/Buy".
Vec2 PointOnControl(const std::string& name) {
    std::string problem = "no visible control is called " + name;
    for (const Control& control : FindControls()) {
        // The slash makes the match begin at a whole name: "Buy" fits "Row2/Buy" but not
        // "Row2/QuickBuy".
        if (!control.node->Path().ends_with("/" + name)) {
            continue;
        }
        if (control.point) {
            return *control.point;
        }
        // Only remembered, since a later control of the same name may still have a free point; the
        // last cover found is the one reported.
        if (control.cover) {
            problem = name + " is covered by " + control.cover->Path();
        }
    }
    throw CommandError(problem);
}

// The control must be there at once; the tap waits only for a closing screen to let the touches go.
void Press(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Text();
    // Throws for a missing control before any time passes. The point is looked up again after the
    // wait, as those steps may have moved or covered the control.
    PointOnControl(name);
    driver.AwaitTouches();
    Input::QueueTap(PointOnControl(name));
    driver.DeliverInput();
}

// The second tap falls on whatever is under the finger by then, as it comes before the first has been taken in.
void DoubleTap(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Text();
    PointOnControl(name);
    driver.AwaitTouches();
    // Serves both taps: a second look-up would throw if the first tap had closed or covered the
    // control.
    const Vec2 point = PointOnControl(name);
    Input::QueueTap(point);
    driver.DeliverInput();
    driver.GetRuntime().StepFor(kDoubleTapGap);
    Input::QueueTap(point);
    driver.DeliverInput();
}

void Touch(Driver& driver, Arguments& arguments, Json&) {
    driver.AwaitTouches();
    Input::QueueTap(ReadPoint(arguments));
    driver.DeliverInput();
}

// From a point to a point, or from the middle of a visible control by an offset: "drag StarChest -400 0".
void Drag(Driver& driver, Arguments& arguments, Json&) {
    // Owns the text that both readers below view, so it must live as long as they do.
    const std::string line = arguments.Text();
    Arguments words(line);
    const std::string first = words.Word();
    double number = 0;
    // The word counts as a number only if it is used up to its end: "-400" is a coordinate, while
    // "3Stars" stops at the S and names a control.
    const bool fromPoint =
        std::from_chars(first.data(), first.data() + first.size(), number).ptr == first.data() + first.size();
    // Starts over at the line's beginning, as `words` has already taken the first word. "0 0 100
    // 50" is read wholly from here; "StarChest -400 0" takes its offset from `words`.
    Arguments points(line);
    const Vec2 from = fromPoint ? ReadPoint(points) : PointOnControl(first);
    const Vec2 to = fromPoint ? ReadPoint(points) : from + ReadPoint(words);
    driver.AwaitTouches();
    Input::QueuePress(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Stepping first lets the press go ahead of the first move and puts a frame between moves.
        // They reach 1/12 to 12/12 of the way, so the last lies on `to`, where the release
        // follows.
        driver.GetRuntime().Step();
        Input::QueueMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    Input::QueueRelease(to);
    driver.DeliverInput();
}

void Back(Driver& driver, Arguments&, Json&) {
    Input::QueueBack();
    driver.DeliverInput();
}

void Type(Driver& driver, Arguments& arguments, Json&) {
    Input::QueueText(arguments.Text());
    driver.DeliverInput();
}

void State(Driver&, Arguments&, Json& answer) {
    answer["scene"] = Scenes::ActiveName();
    answer["errors"] = FailureCount();
}

// In the units of `touch`: the middle and the size of what holds the box, which the control's turn may tilt.
Json Place(const Rect& box) {
    // Undoes the division in ReadPoint, so x and y can be given back to `touch` as they are.
    const Vec2 middle = box.Centre() * kLayoutUnitsPerWorldUnit;
    const Vec2 size = box.Size() * kLayoutUnitsPerWorldUnit;
    return {{"x", middle.x}, {"y", middle.y}, {"width", size.x}, {"height", size.y}};
}

Rect WorldBox(const Control& control) {
    const Rect box = control.node->GetComponent<Collider>()->Box();
    const std::array<Vec2, 4> corners = box.Corners();
    // Starts at a corner with no size, so that only the control's own corners stretch it. All four
    // count because of a turn: a square of 100 turned by 45 degrees needs a box about 141 wide.
    Rect world = Rect::Around(control.node->ToWorld(corners[0]), {});
    for (const Vec2 corner : corners) {
        world = world.Including(control.node->ToWorld(corner));
    }
    return world;
}

void Ui(Driver&, Arguments&, Json& answer) {
    // Set even when nothing is found, so that a condition such as `ui controls == []` meets an
    // empty list rather than a missing path.
    answer["controls"] = Json::array();
    answer["places"] = Json::array();
    for (const Control& control : ReachableControls()) {
        answer["controls"].push_back({{"name", control.node->Name()}});
        Json place = Place(WorldBox(control));
        place["name"] = control.node->Name();
        answer["places"].push_back(place);
    }
    answer["screen"] = Place(Screen::View());
    answer["texts"] = Json::array();
    for (const Handle<Label>& label : Scenes::WorldRoot().GetComponentsInChildren<Label>()) {
        if (IsVisible(*label)) {
            answer["texts"].push_back(label->PlainText());
        }
    }
}

void Shot(Driver& driver, Arguments& arguments, Json& answer) {
    driver.GetWindow().SavePng(arguments.Text());
    answer["drawCalls"] = driver.GetWindow().DrawCalls();
}

const Driver::Commands kCommands = {
    {"boot", Boot},   {"scene", OpenScene}, {"show", ShowTemplate}, {"wait", Wait},        {"clock", Clock},
    {"press", Press}, {"touch", Touch},     {"drag", Drag},         {"back", Back},        {"type", Type},
    {"state", State}, {"ui", Ui},           {"shot", Shot},         {"double", DoubleTap},
};

}  // namespace

bool IsVisible(const Label& label) {
    const Inherited inherited = InheritedAt(label.GetNode());
    const Transform place = label.GetNode().WorldTransform();
    // A scale of zero on either axis makes the determinant zero and leaves nothing to see. The
    // clip and the screen are tested at the label's origin alone, not over its whole text.
    return label.IsLive() && !label.text.empty() && label.color.a * inherited.alpha > 0 && place.Determinant() != 0 &&
           inherited.Shows(place.origin) && Screen::View().Contains(place.origin);
}

}  // namespace frizo::drive
