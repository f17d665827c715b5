/*
 * Plays queued events into the state of one frame, which the polls then read. Run clears that
 * state and applies events in order; touches go on to PointerRouter and typing to Keyboard. The
 * pointer position, `held` and `swallowed` outlive the frame, since a touch usually spans several.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/draw/screen.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer_router.h"
#include "engine/input/raycast.h"

namespace engine {

bool Input::PointerDown() {
    return Use<Input>().frame.down;
}

bool Input::PointerUp() {
    return Use<Input>().frame.up;
}

bool Input::PointerHeld() {
    const Input& input = Use<Input>();
    return input.held && !input.swallowed;
}

Vec2 Input::PointerWorld() {
    return Use<Input>().pointer;
}

Vec2 Input::PointerPixel() {
    return Screen::WorldToPixel(PointerWorld());
}

bool Input::IsPointerOverUi() {
    return Use<Input>().frame.releasedOverUi || RaycastUi(PointerWorld());
}

bool Input::BackDown() {
    return Use<Input>().frame.back;
}

bool Input::TakeBack() {
    // Clears the flag as it reads it, so the first caller alone gets true.
    return std::exchange(Use<Input>().frame.back, false);
}

bool Input::KeyDown(char key) {
    return Use<Input>().frame.keys.find(key) != std::string::npos;
}

void Input::QueuePress(Vec2 world) {
    Use<Input>().queue.push_back({Kind::Press, world});
}

void Input::QueueMove(Vec2 world) {
    Use<Input>().queue.push_back({Kind::Move, world});
}

void Input::QueueRelease(Vec2 world) {
    Use<Input>().queue.push_back({Kind::Release, world});
}

void Input::QueueTap(Vec2 world) {
    QueuePress(world);
    QueueRelease(world);
}

void Input::QueueWheel(float notches) {
    Use<Input>().queue.push_back({.kind = Kind::Wheel, .notches = notches});
}

void Input::QueueBack() {
    Use<Input>().queue.push_back({Kind::Back});
}

void Input::QueueKey(char key) {
    Use<Input>().queue.push_back({.kind = Kind::Key, .text = {key}});
}

void Input::QueueText(std::string text) {
    Use<Input>().queue.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void Input::QueueEdit(TextEdit edit) {
    Use<Input>().queue.push_back({.kind = Kind::Edit, .edit = edit});
}

bool Input::HasQueuedEvents() {
    return !Use<Input>().queue.empty();
}

bool Input::AreTouchesHeld() {
    return Use<PointerRouter>().IsClosing();
}

void Input::CancelTouch() {
    Use<PointerRouter>().Cancel();
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) {
        return;
    }
    frame = {};
    // Press, move, release and press again take three frames: the press, then the move with the
    // release, then the second press. A swallowed touch or a back key that closes the keyboard
    // sets none of these flags, so the loop goes on past it.
    while (!queue.empty() && !frame.down && !frame.up && !frame.back) {
        // Taken off the queue before it is applied, so that events queued by a handler line up
        // behind the rest.
        const Queued event = std::move(queue.front());
        queue.pop_front();
        Apply(event);
    }
}

void Input::Apply(const Queued& event) {
    switch (event.kind) {
        case Kind::Press:
            return Press(event.position);
        case Kind::Move:
            return MoveTo(event.position);
        case Kind::Release:
            return Release(event.position);
        case Kind::Wheel:
            // A wheel event carries no position of its own and turns where the pointer was last.
            return PointerRouter::TurnWheel(pointer, event.notches);
        case Kind::Back:
            return Back();
        case Kind::Key:
            // Keys add up, as several may arrive in one frame. Those that come while the keyboard
            // is open are dropped.
            frame.keys += Keyboard::Current() ? "" : event.text;
            return;
        case Kind::Text:
            return Keyboard::Type(event.text);
        case Kind::Edit:
            return Keyboard::Edit(event.edit);
    }
}

void Input::MoveTo(Vec2 world) {
    // The exchange comes first, so the pointer follows even when nothing is held. The router hears
    // only of real changes during a touch that is not swallowed.
    if (std::exchange(pointer, world) != world && held && !swallowed) {
        Use<PointerRouter>().Move(world);
    }
}

// The whole touch, its release included, goes to the closing screen.
void Input::Press(Vec2 world) {
    MoveTo(world);
    // A second press without a release between them only moves the pointer.
    if (std::exchange(held, true)) {
        return;
    }
    // Decided once, at the press: the touch stays swallowed even if the screen has finished
    // closing before the finger lifts.
    swallowed = AreTouchesHeld();
    if (swallowed) {
        LogDebug("A touch falls on a closing screen");
    } else {
        frame.down = true;
        Use<PointerRouter>().Press(world);
    }
}

void Input::Release(Vec2 world) {
    MoveTo(world);
    // Clears the mark for the next touch. Neither the frame nor the router learns of this release.
    if (std::exchange(swallowed, false)) {
        held = false;
        return;
    }
    // A release without a press does no more than move the pointer.
    if (std::exchange(held, false)) {
        frame.up = true;
        frame.releasedOverUi = bool(RaycastUi(world));
        Use<PointerRouter>().Release(world);
    }
}

void Input::Back() {
    if (Keyboard::Current()) {
        Keyboard::Close(KeyboardStatus::Canceled);
    } else {
        frame.back = true;
    }
}

}  // namespace engine
