#pragma once

namespace engine {

class Window;

// Hands what has happened in the window to the current runtime; call it before each round of frames.
// The mouse is a finger, Escape the back key, the window's focus the app's, and closing it asks to quit.
void PumpWindowEvents(const Window& window);

}  // namespace engine
