/*
 * Drains SDL's event queue and translates each event into calls on Input and Runtime. Mouse
 * positions become world points by way of the window's screen pixels. Keys are offered first to
 * the text entry, if one is open, and only what it leaves becomes back, Enter or a plain key.
 * Input gets queued calls, whereas focus changes and quitting go straight to the runtime.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/window/window.h"

namespace engine {
namespace {

// The app starts in front, so the focus that a new window gets is no news.
struct AppFocus : Service {
    bool focused = true;
};

void SetFocus(bool focused) {
    // Notifies only on a real change, so a repeated focus event does nothing. The two orders
    // mirror each other: Resumed then FocusGained on the way in, FocusLost then Paused on the way
    // out.
    if (std::exchange(Use<AppFocus>().focused, focused) != focused) {
        Runtime::Current().Notify(focused ? AppEvent::Resumed : AppEvent::FocusLost);
        Runtime::Current().Notify(focused ? AppEvent::FocusGained : AppEvent::Paused);
    }
}

// The caret keys and the clipboard, while something is being typed.
bool TakeEditingKey(const SDL_KeyboardEvent& event) {
    const std::shared_ptr<TextEntry> entry = Keyboard::Current();
    if (!entry) {
        return false;
    }
    const SDL_Keycode key = event.keysym.sym;
    const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    const bool command = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    const auto move = [&](TextEdit plain, TextEdit marking) {
        Input::QueueEdit(shift ? marking : plain);
        return true;
    };
    // These keys are handled before the check for repeats, so holding Left keeps the caret moving.
    // Delete has no marking form and does the same with Shift.
    switch (key) {
        case SDLK_LEFT:
            return move(TextEdit::Left, TextEdit::SelectLeft);
        case SDLK_RIGHT:
            return move(TextEdit::Right, TextEdit::SelectRight);
        case SDLK_HOME:
            return move(TextEdit::Home, TextEdit::SelectHome);
        case SDLK_END:
            return move(TextEdit::End, TextEdit::SelectEnd);
        case SDLK_DELETE:
            return move(TextEdit::Delete, TextEdit::Delete);
        default:
            break;
    }
    // A held shortcut acts once: its repeats are refused here, and TakeKey then drops them as
    // well.
    if (!command || event.repeat) {
        return false;
    }
    if (key == SDLK_a) {
        Input::QueueEdit(TextEdit::SelectAll);
    } else if ((key == SDLK_c || key == SDLK_x) && !entry->Selected().empty()) {
        // The selection is read and copied at once, while the rubbing out that completes a cut
        // waits in the input queue.
        SDL_SetClipboardText(entry->Selected().c_str());
        if (key == SDLK_x) {
            Input::QueueText("\b");
        }
    } else if (key == SDLK_v && SDL_HasClipboardText()) {
        // SDL allocates this string and it has to be given back with SDL_free, which the pointer
        // does on leaving the block.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        // A pasted line break would end the entry.
        std::string text = pasted ? pasted.get() : "";
        // A '\b' in the paste would rub out text, so it becomes a space too.
        std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\b'; }, ' ');
        Input::QueueText(std::move(text));
    }
    // The four shortcuts count as taken even when there was nothing to copy or paste. Otherwise
    // Ctrl+C with no selection would go on to QueueKey as a plain c.
    return key == SDLK_a || key == SDLK_c || key == SDLK_x || key == SDLK_v;
}

void TakeKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (TakeEditingKey(event)) {
        return;
    }
    // Stands before the check for repeats, so that holding Backspace goes on deleting.
    if (key == SDLK_BACKSPACE) {
        Input::QueueText("\b");
    } else if (event.repeat) {
        return;
    } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        Input::QueueBack();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Input::QueueText("\n");
    } else if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        // SDL's codes for these keys are their ASCII characters, so SDLK_a arrives as 'a', in
        // lower case whatever Shift says.
        Input::QueueKey(static_cast<char>(key));
    }
}

void Take(const SDL_Event& event, const Window& window) {
    const auto toWorld = [&window](int x, int y) { return Screen::PixelToWorld(window.ToScreenPixel({x, y})); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto queue = event.button.state == SDL_PRESSED ? Input::QueuePress : Input::QueueRelease;
                queue(toWorld(event.button.x, event.button.y));
            }
            return;
        case SDL_MOUSEMOTION:
            // Moves are queued whether or not a button is down.
            return Input::QueueMove(toWorld(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return Input::QueueWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
            return TakeKey(event.key);
        // Typed characters come from here, already composed by SDL as UTF-8; the key events above
        // supply only the editing and control keys.
        case SDL_TEXTINPUT:
            return Input::QueueText(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            }
            return;
        case SDL_QUIT:
            return Runtime::Current().RequestQuit();
    }
}

}  // namespace

void PumpWindowEvents(const Window& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Take(event, window);
    }
}

}  // namespace engine
