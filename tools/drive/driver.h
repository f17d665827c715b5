#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/application.h"

namespace engine {
class Label;
class Window;
}  // namespace engine

namespace frizo::drive {

using Json = nlohmann::json;

// Thrown by a command that cannot be carried out; the message is the answer's "error".
class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The rest of a command's line, taken word by word. Asking for what isn't there throws CommandError.
class Arguments {
  public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    std::string Word();
    int Int();
    double Number();
    std::string Rest();
    // The rest of the line, which must not be empty.
    std::string Text();

  private:
    std::string_view rest;
};

// Runs the real game without a window, as fast as it can, one command at a time.
class Driver {
  public:
    using Command = void (*)(Driver& driver, Arguments& arguments, Json& answer);

    // A static one of these adds commands. Where several have one name they all run, and fill one answer.
    struct Commands {
        Commands(std::initializer_list<std::pair<std::string_view, Command>> commands);
    };

    explicit Driver(const Options& options);
    ~Driver();

    // The answer holds "ok", and "error" when that is false.
    Json Execute(std::string_view line);

    Application& GetApplication() { return application; }
    engine::Runtime& GetRuntime() { return application.GetRuntime(); }
    // Opened on first use, since most runs draw nothing.
    engine::Window& GetWindow();

    // Starts the game without its title, unless it has been booted.
    void NeedGame();
    // Steps until the condition holds; a CommandError that names `what` when that takes longer than the limit.
    void RunUntil(const std::function<bool()>& condition, float limitSeconds, std::string_view what);
    // Steps until the game has had all queued input, and one frame more to act on it.
    void DeliverInput();
    // Steps while a screen that a tap closed still takes the touches, as a player's next deliberate tap comes later.
    void AwaitTouches();

  private:
    Application application;
    std::unique_ptr<engine::Window> window;
};

// Whether a player would see the label's text: live, not transparent, and on the screen inside its clip.
bool IsVisible(const engine::Label& label);

}  // namespace frizo::drive
