#pragma once

namespace engine {

class Runtime;
class Window;

// Steps the runtime in real time, whatever the display's rate, and shows it until it is asked to quit.
void RunMainLoop(Runtime& runtime, Window& window);

}  // namespace engine
