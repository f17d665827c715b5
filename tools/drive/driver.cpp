/*
 * Turns a line of text into calls of the functions registered under its first word, and gathers
 * what they write into one JSON answer. Static Commands objects must fill the shared table before
 * Execute looks a name up; an exception from a command becomes a failed answer. The other methods
 * start the game on demand or step its runtime, so that commands can wait for a condition or for
 * input to arrive.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/parse.h"
#include "engine/input/input.h"
#include "engine/window/window.h"
#include "game/player/quick_start.h"

namespace frizo::drive {
namespace {

constexpr std::string_view kSpace = " \t\r";

std::string_view TrimLeft(std::string_view text) {
    // Without a character to keep the search gives npos, at which substr would throw; the clamp to
    // the size yields an empty view.
    return text.substr(std::min(text.find_first_not_of(kSpace), text.size()));
}

template <class Number>
Number Require(std::optional<Number> number, const std::string& word) {
    if (!number) {
        throw CommandError(fmt::format("\"{}\" is not a fitting number", word));
    }
    return *number;
}

std::multimap<std::string_view, Driver::Command>& AllCommands() {
    // Built on first use, because static Commands objects in other files may be constructed before
    // this file's own statics.
    static std::multimap<std::string_view, Driver::Command> commands;
    return commands;
}

}  // namespace

// For a blank line npos + 1 wraps to 0, so the view is empty. It points into the caller's text,
// which must outlive it.
Arguments::Arguments(std::string_view line) : rest(TrimLeft(line.substr(0, line.find_last_not_of(kSpace) + 1))) {}

std::string Arguments::Word() {
    if (rest.empty()) {
        throw CommandError("an argument is missing");
    }
    const std::string word(rest.substr(0, rest.find_first_of(kSpace)));
    rest = TrimLeft(rest.substr(word.size()));
    return word;
}

int Arguments::Int() {
    const std::string word = Word();
    return Require(engine::ParseInt(word), word);
}

double Arguments::Number() {
    const std::string word = Word();
    return Require(engine::ParseDouble(word), word);
}

std::string Arguments::Rest() {
    return std::string(std::exchange(rest, {}));
}

std::string Arguments::Text() {
    if (rest.empty()) {
        throw CommandError("an argument is missing");
    }
    return Rest();
}

Driver::Commands::Commands(std::initializer_list<std::pair<std::string_view, Command>> commands) {
    AllCommands().insert(commands.begin(), commands.end());
}

Driver::Driver(const Options& options) : application(Program::Driver, options) {}

Driver::~Driver() {
    // The members still exist here, so the runtime can be told before the window and the
    // application go.
    GetRuntime().Notify(engine::AppEvent::Quitting);
}

Json Driver::Execute(std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto [first, last] = AllCommands().equal_range(name);
        if (first == last) {
            throw CommandError("there is no command " + name);
        }
        for (auto command = first; command != last; ++command) {
            // Commands that share a name each start at the first argument, whatever an earlier one
            // has read.
            Arguments own = arguments;
            command->second(*this, own, answer);
        }
    } catch (const std::exception& error) {
        // Fields written before the throw stay in the answer.
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    return answer;
}

engine::Window& Driver::GetWindow() {
    if (!window) {
        window = std::make_unique<engine::Window>(engine::Window::Options{.offscreen = true});
    }
    return *window;
}

void Driver::NeedGame() {
    if (!application.IsBooted()) {
        StartWithoutTitle();
    }
}

void Driver::RunUntil(const std::function<bool()>& condition, float limitSeconds, std::string_view what) {
    if (!GetRuntime().StepUntil(condition, limitSeconds)) {
        throw CommandError(fmt::format("waited {} s in vain for {}", limitSeconds, what));
    }
}

void Driver::AwaitTouches() {
    RunUntil([] { return !engine::Input::AreTouchesHeld(); }, 1, "the closing screen to let the touches go");
}

void Driver::DeliverInput() {
    while (engine::Input::HasQueuedEvents()) {
        GetRuntime().Step();
    }
    GetRuntime().Step();
}

}  // namespace frizo::drive
