#include "drive/monkey.h"

#include <nlohmann/json.hpp>

#include "drive/board_audit.h"
#include "drive/driver.h"
#include "drive/stage_bot.h"
#include "drive/stage_player.h"
#include "engine/draw/screen.h"
#include "engine/input/controls.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/scene/scenes.h"
#include "game/lobby/lobby.h"
#include "game/screens/bases/screen_base.h"
#include "game/screens/ui_manager.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/presentation.h"
#include "game/stage/ingame_ui/tutorial/tutorial_manager.h"
#include "game/stage/ingame_ui/tutorial/tutorial_msg.h"

namespace frizo::drive {
namespace {

constexpr float kPatienceSeconds = 120;
constexpr int kMostActionsInAStage = 5000;
constexpr int kHastyPercent = 45;
constexpr int kHandsOffPercent = 15;
constexpr int kLongestPauseFrames = 40;
constexpr int kLongestDragFrames = 20;
constexpr int kLongestAbsenceSeconds = 3600;
constexpr int kPointsAcross = 1000;
// Past the time that the web gives a request, so that a screen waiting on an answer has had it.
constexpr float kLongestHoldSeconds = 70;
// A screen with a way out is left within so many presses of the back key or of its controls.
constexpr int kTriesToLeave = 40;
constexpr float kLongestWayOutSeconds = 3;

// Taken only once in so many times, or few stages would be played to their end.
constexpr std::string_view kWaysOut[] = {"Pause", "Exit", "Restart"};
constexpr int kReluctance = 4;

bool IsBoardCovered() {
    return flow::Ui().IsItemBarCovered() || FrizoTutorialManager::I()->UITutorialPopUp->bIsTutoPop;
}

bool IsBoardOpen() {
    const Handle<FrizoGameManager> game = FrizoGameManager::I();
    return game && game->bIsLoadingStage && !StagePlayer::HasEnded() && !IsBoardCovered();
}

// In a stage the item bar is always within reach, so there it takes a dialog to count.
bool OffersAControl() {
    const bool waitsForBoard = FrizoGameManager::I() && !IsBoardCovered();
    return !waitsForBoard && !ReachableControls().empty();
}

// Typing waits for the player, who stops it with a tap anywhere or the back key; the screen may hold its input
// meanwhile.
bool IsTyping() {
    return Keyboard::Current() != nullptr;
}

bool IsOutGameInputHeld() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    return ui && ui->IsInputBlocked();
}

// The out-game screen on top, if it is one that the player must be able to leave: a popup, a sub screen, or a main
// screen other than the lobby.
std::string ScreenToLeave() {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    if (!ui) {
        return {};
    }
    if (ui->CurPopUpUI) {
        return ui->CurPopUpUI->GetNode().Name();
    }
    if (ui->CurSubUI) {
        return ui->CurSubUI->GetNode().Name();
    }
    const bool isAway = ui->CurMainUI && !ui->CurMainUI.As<FrizoLobby>();
    return isAway ? ui->CurMainUI->GetNode().Name() : std::string();
}

std::string WhereItIs() {
    std::string where = "in the scene " + Scenes::ActiveName() + ", with the controls";
    for (const Control& control : ReachableControls()) {
        where += " " + control.node->Name();
    }
    if (const std::string screen = ScreenToLeave(); !screen.empty()) {
        where += ", below " + screen;
    }
    if (IsOutGameInputHeld()) {
        where += ", the input held";
    }
    return where + StagePlayer::WhatIsBusy();
}

}  // namespace

void Monkey::Roam(int actions) {
    for (; actions > 0; --actions) {
        Act();
        Pause([] { return false; });
    }
}

int Monkey::PlayStage() {
    const Handle<FrizoGameManager> game = FrizoGameManager::I();
    int moves = 0;
    for (int actions = 0; game; ++actions) {
        if (actions == kMostActionsInAStage) {
            throw std::runtime_error("the monkey finds no way on " + WhereItIs());
        }
        moves = game->snUsedTurn;
        Act();
        Pause([game] { return !game; });
    }
    return moves;
}

void Monkey::Act() {
    struct Action {
        void (Monkey::*act)();
        int percentOnBoard;
        int percentElsewhere;
    };
    static constexpr Action kActions[] = {
        {&Monkey::TapCell, 52, 0},       {&Monkey::TapGoodMove, 30, 0},   {&Monkey::TapControl, 9, 59},
        {&Monkey::TapAnywhere, 5, 15},   {&Monkey::Drag, 2, 7},           {&Monkey::PressBack, 1, 15},
        {&Monkey::LeaveAndReturn, 1, 1}, {&Monkey::LeaveTheScreen, 0, 3},
    };
    const auto share = IsBoardOpen() ? &Action::percentOnBoard : &Action::percentElsewhere;
    int roll = Below(100);
    const Action* const action =
        std::ranges::find_if(kActions, [&](const Action& candidate) { return (roll -= candidate.*share) < 0; });
    (this->*action->act)();
    while (Input::HasQueuedEvents()) {
        runtime.Step();
    }
}

void Monkey::Pause(const std::function<bool()>& isDone) {
    const int roll = Below(100);
    if (roll < kHandsOffPercent) {
        AwaitResponse(isDone);
    } else if (roll >= kHandsOffPercent + kHastyPercent) {
        runtime.StepFor(Below(kLongestPauseFrames) * Time::kStep);
    }
    if (FailureCount() > 0) {
        throw std::runtime_error("a failure was counted " + WhereItIs());
    }
}

void Monkey::AwaitResponse(const std::function<bool()>& isDone) {
    StagePlayer::RestWatch watch;
    const auto responds = [&] {
        if (watch.HasComeToRest()) {
            AuditRestingBoard();
            return true;
        }
        // A game that has asked to quit (its quit dialog, a deleted account) is closing, not stalled.
        return isDone() || OffersAControl() || IsTyping() || runtime.IsQuitRequested();
    };
    if (!runtime.StepUntil(responds, kPatienceSeconds)) {
        throw std::runtime_error("the game stalls " + WhereItIs());
    }
    const auto letsGo = [this] { return !IsOutGameInputHeld() || IsTyping() || runtime.IsQuitRequested(); };
    if (!runtime.StepUntil(letsGo, kLongestHoldSeconds)) {
        throw std::runtime_error("the input is left blocked " + WhereItIs());
    }
}

// Every screen but the lobby must have a way back to it: the back key or one of the screen's controls.
void Monkey::LeaveTheScreen() {
    const std::string screen = ScreenToLeave();
    if (screen.empty()) {
        return;
    }
    for (int tries = 0; tries < kTriesToLeave; ++tries) {
        const std::vector<Control> controls = ReachableControls();
        if (controls.empty() || Below(3) == 0) {
            Input::QueueBack();
        } else {
            Input::QueueTap(*controls[Below(controls.size())].point);
        }
        while (Input::HasQueuedEvents()) {
            runtime.Step();
        }
        // A screen may leave only once its way out has played, such as a reward flying to its counter.
        const auto hasLeft = [&] { return ScreenToLeave() != screen || runtime.IsQuitRequested(); };
        if (runtime.StepUntil(hasLeft, kLongestWayOutSeconds)) {
            return;
        }
        AwaitResponse(hasLeft);
    }
    throw std::runtime_error("the screen " + screen + " has no way out " + WhereItIs());
}

void Monkey::TapCell() {
    const CellList cells = flow::CellsWhere(flow::IsReal);
    Input::QueueTap(cells[Below(cells.size())]->GetNode().WorldPosition());
}

// Without these it would hardly ever fire a combination, or win.
void Monkey::TapGoodMove() {
    if (const std::optional<Point> move = StageBot().ChooseMove()) {
        Input::QueueTap(Board().CellAt(*move)->GetNode().WorldPosition());
    }
}

void Monkey::TapControl() {
    const std::vector<Control> controls = ReachableControls();
    if (controls.empty()) {
        return;
    }
    const Control& control = controls[Below(controls.size())];
    if (std::ranges::count(kWaysOut, control.node->Name()) == 0 || Below(kReluctance) == 0) {
        Input::QueueTap(*control.point);
    }
}

void Monkey::TapAnywhere() {
    Input::QueueTap(AnyPoint());
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const int frames = 1 + Below(kLongestDragFrames);
    Input::QueuePress(from);
    for (int frame = 1; frame <= frames; ++frame) {
        runtime.Step();
        Input::QueueMove(Lerp(from, to, static_cast<float>(frame) / frames));
    }
    Input::QueueRelease(to);
}

void Monkey::PressBack() {
    Input::QueueBack();
}

void Monkey::LeaveAndReturn() {
    runtime.Notify(AppEvent::FocusLost);
    runtime.Notify(AppEvent::Paused);
    Time::ShiftWallClock(Below(kLongestAbsenceSeconds) * int64_t{1000});
    runtime.Notify(AppEvent::Resumed);
    runtime.Notify(AppEvent::FocusGained);
}

Vec2 Monkey::AnyPoint() {
    const Vec2 share{Below(kPointsAcross), Below(kPointsAcross)};
    return Screen::View().min + Screen::View().Size() * share / kPointsAcross;
}

namespace {

// monkey SEED [ACTIONS]
void LetLoose(Driver& driver, Arguments& arguments, Json& answer) {
    Monkey monkey(driver.GetRuntime(), arguments.Int());
    if (arguments.IsEmpty()) {
        answer["moves"] = monkey.PlayStage();
    } else {
        monkey.Roam(arguments.Int());
    }
}

const Driver::Commands kCommands = {{"monkey", LetLoose}};

}  // namespace
}  // namespace frizo::drive
