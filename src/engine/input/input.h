#pragma once

#include <deque>
#include <string>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/input/keyboard.h"

namespace engine {

// What the player does: one finger, the back key and typing. The window, the driver and tests queue events; the game
// polls the state of the current frame, and controls hear of it through PointerListener.
//
// A frame takes at most one press, release or back key from the queue, so none of them is ever missed.
class Input : public Service {
  public:
    static bool PointerDown();
    static bool PointerUp();
    static bool PointerHeld();
    // In world units, as Node::WorldPosition and Raycast have them.
    static Vec2 PointerWorld();
    // In logical pixels from the bottom left corner.
    static Vec2 PointerPixel();
    // Whether a control or a backdrop lies under the pointer.
    static bool IsPointerOverUi();
    static bool BackDown();
    // The same, and nobody who asks later in the frame sees the press.
    static bool TakeBack();
    // For a letter or digit, in lower case, while nothing is being typed.
    static bool KeyDown(char key);

    // Positions are in world units.
    static void QueuePress(Vec2 world);
    static void QueueMove(Vec2 world);
    static void QueueRelease(Vec2 world);
    // A press and its release: two frames.
    static void QueueTap(Vec2 world);
    // Positive notches turn the wheel away from the player.
    static void QueueWheel(float notches);
    // While the keyboard is open this closes it, and the game hears nothing.
    static void QueueBack();
    static void QueueKey(char key);
    // Goes to the open Keyboard. '\b' rubs a character out and '\n' ends the entry.
    static void QueueText(std::string text);
    // Moves the caret of the open Keyboard, or marks text.
    static void QueueEdit(TextEdit edit);
    static bool HasQueuedEvents();
    // A screen that a tap has just closed is taking the touches: a press now reaches neither a control nor the game.
    static bool AreTouchesHeld();
    // Takes the touch in progress away from what it pressed or drags, without a click: for what comes up over the
    // finger. The finger touches nothing more until it is lifted.
    static void CancelTouch();

    void Run(Phase phase) override;

  private:
    enum class Kind { Press, Move, Release, Wheel, Back, Key, Text, Edit };

    struct Queued {
        Kind kind;
        Vec2 position;
        float notches = 0;
        std::string text;
        TextEdit edit = TextEdit::End;
    };

    struct ThisFrame {
        bool down = false;
        bool up = false;
        bool back = false;
        bool releasedOverUi = false;  // Noted before the click, which may close what it hit.
        std::string keys;
    };

    void Apply(const Queued& event);
    void MoveTo(Vec2 world);
    void Press(Vec2 world);
    void Release(Vec2 world);
    void Back();

    std::deque<Queued> queue;
    ThisFrame frame;
    Vec2 pointer;
    bool held = false;
    bool swallowed = false;  // The touch held now fell on a closing screen.
};

}  // namespace engine
