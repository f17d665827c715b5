#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/core/runtime.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/window/window.h"

namespace engine {
namespace {

// The app starts in front, so the focus that a new window gets is no news.
struct AppFocus : Service {
    bool focused = true;
};

void SetFocus(bool focused) {
    if (std::exchange(Use<AppFocus>().focused, focused) != focused) {
        Runtime::Current().Notify(focused ? AppEvent::Resumed : AppEvent::FocusLost);
        Runtime::Current().Notify(focused ? AppEvent::FocusGained : AppEvent::Paused);
    }
}

void TakeKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE) {
        Input::QueueText("\b");
    } else if (event.repeat) {
        return;
    } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        Input::QueueBack();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Input::QueueText("\n");
    } else if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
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
            return Input::QueueMove(toWorld(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return Input::QueueWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
            return TakeKey(event.key);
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
