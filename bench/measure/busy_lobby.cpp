/*
 * Drives the game into a crowded lobby, then finds, taps and closes what opens over it. The set-up
 * goes through text commands to the driver, while the helpers read the engine's controls directly.
 * The names that LobbyOpeners gives are what QueueTapOn looks up, and BackToLobby clears the way
 * for the next one. The set-up ends on the team tab, so the home tab must be brought back before
 * the openers are listed.
 */
#include "busy_lobby.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/input/controls.h"
#include "engine/input/input.h"
#include "measure.h"

namespace frizo::measure {
namespace {

using engine::Control;
using engine::Input;

constexpr int kChatLines = 40;
// Each back is followed by a second's wait, so closing takes at most about six seconds before the
// lobby is opened anew.
constexpr int kMostBacks = 6;
// Each plan begins an hour ago and runs for days, so that every button stands in the lobby.
constexpr const char* kEvents[] = {"league", "star_race", "team_race", "team_chest", "checkmate", "treasure_hunt"};
// The order matters: a press follows the wait for what it needs, and the level and nickname are
// set before the lobby is opened and the team joined.
constexpr const char* kToTheTeamChat[] = {"boot",
                                          "until ui controls has Ok",
                                          "wait 0.5",
                                          "press Ok",
                                          "until ui controls has Start",
                                          "press Start",
                                          "until state scene == FrizoGame",
                                          "settle",
                                          "level 52",
                                          "nickname Tester",
                                          "lobby",
                                          "press TeamTab",
                                          "until ui texts has Bubble Busters",
                                          "wait 1",
                                          "press Team_1/Join",
                                          "until ui texts has Weekly helps",
                                          "press Frame/Join",
                                          "until team tab == Chat"};
// What leaves the lobby, or only moves within it, rather than opening something over it.
constexpr const char* kNotOpeners[] = {"HomeTab", "TeamTab", "ShopTab", "LivesTab", "RankTab", "LeaderboardTab"};

// The Play button stands for the home tab: while it can't be reached, something else is taken to
// be in front.
bool HomeInReach() {
    return std::ranges::any_of(engine::ReachableControls(),
                               [](const Control& control) { return control.node->Name() == "Play"; });
}

}  // namespace

// The events are planned before the steps, whose first is the boot, so the game starts with them
// already running.
void MakeLobbyBusy(drive::Driver& driver) {
    for (const char* const kind : kEvents) {
        Do(driver, fmt::format("events plan {} -1 200 120 24", kind));
    }
    for (const char* const step : kToTheTeamChat) {
        Do(driver, step);
    }
    // The chat itself is counted before each line, so entries already there count towards the 40,
    // and the number typed may be smaller.
    for (int line = 1; Do(driver, "team")["chat"].get<int>() < kChatLines; ++line) {
        const std::string text = fmt::format("Line {} of the busy lobby", line);
        // Waiting for the text to show keeps the next count from missing a line still on its way.
        // The number in each line keeps an earlier one from ending that wait.
        for (const std::string& step :
             {std::string("press Write"), "type " + text, std::string("enter"), "until ui texts has " + text}) {
            Do(driver, step);
        }
    }
}

std::vector<std::string> LobbyOpeners() {
    std::vector<std::string> names;
    for (const Control& control : engine::ReachableControls()) {
        const std::string& name = control.node->Name();
        // A name is kept once, since QueueTapOn goes by name and would tap the same first match
        // again.
        if (std::ranges::find(kNotOpeners, name) == std::end(kNotOpeners) &&
            std::ranges::find(names, name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

void QueueTapOn(const std::string& control) {
    for (const Control& found : engine::FindControls()) {
        // A control of that name without a point is passed over, and a later one may still be
        // tapped.
        if (found.node->Name() == control && found.point) {
            Input::QueueTap(*found.point);
            return;
        }
    }
    throw std::runtime_error(control + " is out of reach");
}

bool BackToLobby(drive::Driver& driver) {
    // Reach is checked before each back, so none is sent when the home tab is already in front.
    for (int backs = 0; backs < kMostBacks && !HomeInReach(); ++backs) {
        driver.Execute("back");
        driver.Execute("wait 1");
    }
    if (!HomeInReach()) {
        driver.Execute("lobby");
    }
    // The commands' own answers are ignored; this last look alone decides the result.
    return HomeInReach();
}

}  // namespace frizo::measure
