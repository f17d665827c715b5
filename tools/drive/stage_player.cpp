/*
 * Plays a stage with queued touches and lets the board settle between them. Opening a stage sets
 * the player's state, loads the scene and settles; PlayToEnd then repeats one move, chosen by the
 * bot or led by the tutorial, until HasEnded. The waits that must succeed go through RunUntil,
 * which throws with a list of what is busy. A stage must be open before a tap, since HasEnded
 * throws without a game manager.
 */
#include "drive/stage_player.h"

#include "drive/board_audit.h"
#include "drive/stage_bot.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/foundation/save/save_local_util.h"
#include "game/player/quick_start.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/presentation.h"
#include "game/stage/ingame_ui/items/item_button.h"
#include "game/stage/ingame_ui/tutorial/tutorial_manager.h"
#include "game/stage/ingame_ui/tutorial/tutorial_msg.h"

namespace frizo::drive {
namespace {

// Limits each single wait in RunUntil, so a whole game may run far longer.
constexpr float kPatienceSeconds = 120;
// One rule may set off the next a frame or two later, as when a doll that has landed leaves.
constexpr int kQuietFrames = 3;
constexpr float kPopUpSeconds = 0.5f;
constexpr float kQuickTapSeconds = 0.1f;
constexpr int kMaxIdleTaps = 20;
constexpr int kMidBossStages[] = {3, 6};

bool IsTutorialWaiting() {
    return Game().bIsTutorial && FrizoTutorialManager::I()->eStep == FrizoTutorialManager::eTutorialStep_CHECK &&
           !Game().bIsNextTutorial;
}

// HasEnded comes first because it throws without a game manager. An ended stage counts as ready,
// so a wait to tap does not stall on it.
bool IsReadyForTap() {
    return StagePlayer::HasEnded() || Game().TakesInput() || IsTutorialWaiting();
}

bool AreGoalObjectsInFlight(const FrizoGameManager& game) {
    return !game.dMakeBallon.empty() || !game.dMakeDoll.empty() || !game.dMakePea.empty() || !game.dMakeBubble.empty();
}

// Taking taps is not enough, since effects and goal objects in flight may still change the board.
// In a tutorial the lesson's own waiting replaces TakesInput.
bool IsAtRest() {
    const FrizoGameManager& game = Game();
    const bool takesTaps = game.bIsTutorial ? IsTutorialWaiting() : game.TakesInput();
    return takesTaps && game.eGameState == eState_USER && game.IsAllEffectStop() && game.IsBoardAtRest() &&
           !FrizoObjectBase::isBubble && !game.bIsCrashWall && !AreGoalObjectsInFlight(game);
}

}  // namespace

// One busy frame sets the count back to 0. With kQuietFrames at 3, the fourth quiet call in a row
// is the first to return true.
bool StagePlayer::RestWatch::HasComeToRest() {
    quietFrames = FrizoGameManager::I() && IsAtRest() ? quietFrames + 1 : 0;
    return quietFrames > kQuietFrames;
}

// The text starts with a semicolon because RunUntil appends it to its message. It is empty without
// a game manager, as may happen while the scene still loads.
std::string StagePlayer::WhatIsBusy() {
    const Handle<FrizoGameManager> game = FrizoGameManager::I();
    if (!game) {
        return {};
    }
    std::string busy = fmt::format("; {}, {} moves running, special {}, soda {}, toy rockets {}, crab {}",
                                   EnumName(game->eGameState), game->nMatchingCount, game->bIsSpecial,
                                   game->bIsSodaFireCheck, game->nToyRocketActionCount, FrizoObjectBase::isBubble);
    for (const Handle<FrizoCell> cell : flow::AllCells()) {
        if (FrizoBlockBase* const block = flow::BlockIn(cell); block && !block->IsStop()) {
            busy +=
                fmt::format("; {} {} {}", cell->pCoord.ToString(), EnumName(cell->BlockType()), EnumName(block->state));
        }
    }
    for (const Handle<Node> root : {Stage().trBlockRoot, game->trRoot}) {
        // Blocks are left to the loop above, which names just those that have not stopped.
        for (const Handle<Node> child : root->Children()) {
            if (child->IsActive() && !child->GetComponent<FrizoBlockBase>()) {
                busy += "; " + child->Name();
            }
        }
    }
    return busy;
}

bool StagePlayer::HasEnded() {
    const Handle<FrizoGameManager> game = FrizoGameManager::I();
    if (!game) {
        throw std::runtime_error("no stage is open");
    }
    const bool showsLoss = game->eFailStep == eStepFail_MSGSHOWING || game->eFailStep == kStepFailDialog;
    return game->bIsSuccess || (game->eGameState == eState_FAIL && showsLoss);
}

void StagePlayer::Open(int stage) {
    StartWithoutTitle();
    // The default of -1 is saved too, so it replaces a number left by an earlier call.
    FrizoSaveLocalUtil::SaveValue("TEST", stage);
    const SceneOperation load = Scenes::Load("FrizoGame");
    RunUntil([&] { return load.IsDone(); }, "the game scene");
    runtime.Step();
    if (!FrizoGameManager::I() || flow::AllCells().empty()) {
        throw std::runtime_error("the stage was refused");
    }
    Settle();
}

void StagePlayer::OpenBoss(int stage, bool isMidBoss) {
    StartWithoutTitle();
    FrizoUserBossStageInfo& boss = Player().BossStageInfo;
    boss.bIsBossOn = true;
    // Stages 3 and 6 are mid-boss stages even when isMidBoss is false; stage 4 is one only when
    // asked for.
    boss.bIsMidBossOn = isMidBoss || std::ranges::count(kMidBossStages, stage) > 0;
    boss.nPlayStageID = stage;
    Open();
}

// The league's own order of stages comes with its event, so the stage of that number stands in.
void StagePlayer::OpenLeague(int level) {
    StartWithoutTitle();
    FrizoChampionsLeagueInfo& league = Player().ChampionsLeagueInfo;
    league.bIsChampionsLeague = true;
    league.nChampionLeagueLevel = level;
    Open(level);
}

void StagePlayer::OpenCheckMate() {
    StartWithoutTitle();
    FrizoSaveLocalUtil::SaveValue("CHECKMATE", true);
    Open();
}

void StagePlayer::Tap(Point cell) {
    RunUntil(IsReadyForTap, "the board to take taps");
    TapNow(cell);
}

void StagePlayer::TapNow(Point cell) {
    if (!cell.IsOnBoard()) {
        throw std::runtime_error("there is no cell " + cell.ToString());
    }
    // The result is not checked: after a tenth of a second the touch goes out even if the board is
    // still busy.
    runtime.StepUntil(IsReadyForTap, kQuickTapSeconds);
    Touch(Board().CellAt(cell)->GetNode().WorldPosition());
}

// Waits until no touches are held, and after queueing until the queue is empty, so the caller's
// next check comes after the tap has left it.
void StagePlayer::Touch(Vec2 world) {
    RunUntil([] { return !Input::AreTouchesHeld(); }, "the closing screen");
    Input::QueueTap(world);
    RunUntil([] { return !Input::HasQueuedEvents(); }, "the touch");
}

void StagePlayer::Settle() {
    RestWatch watch;
    RunUntil([&] { return HasEnded() || watch.HasComeToRest(); }, "the board to rest");
    if (!HasEnded()) {
        AuditRestingBoard();
    }
}

bool StagePlayer::PlayToEnd() {
    Settle();
    for (int idleTaps = 0; !HasEnded(); ++idleTaps) {
        const int used = Game().snUsedTurn;
        if (Game().bIsTutorial) {
            FollowTutorial();
        } else if (const std::optional<Point> move = StageBot().ChooseMove()) {
            Tap(*move);
        }
        Settle();
        // Counts rounds in a row that leave snUsedTurn unchanged. From the start the counter reads
        // 0 in the first such round and 21 in the 22nd, which throws; after a used turn it goes on
        // from 1, so the 21st throws.
        idleTaps = Game().snUsedTurn == used ? idleTaps : 0;
        if (idleTaps > kMaxIdleTaps) {
            throw std::runtime_error("the board takes none of the bot's moves");
        }
    }
    return Game().bIsSuccess;
}

// Takes one step and leaves the rest to the next round of PlayToEnd: a pop-up's button goes first,
// then the lesson's item, and a highlighted cell is tapped only once that item is the selected
// one.
void StagePlayer::FollowTutorial() {
    const FrizoTutorialManager& tutorial = *FrizoTutorialManager::I();
    if (tutorial.UITutorialPopUp->bIsTutoPop) {
        runtime.StepFor(kPopUpSeconds);
        Touch(tutorial.UITutorialPopUp->GetNode().GetComponentInChildren<Button>()->GetNode().WorldPosition());
    } else if (tutorial.eItemType != Game().nSelectItemId) {
        Touch(flow::Ui().GetItemButton(tutorial.eItemType)->GetNode().WorldPosition());
    } else if (const std::optional<Point> move = StageBot().ChooseAmong(tutorial.lHilightCell)) {
        Tap(*move);
    }
}

void StagePlayer::RunUntil(const std::function<bool()>& condition, std::string_view what) {
    // The watch runs before the condition, so it also sees the frame that ends the wait.
    const auto watched = [&] {
        if (frameWatch) {
            frameWatch();
        }
        return condition();
    };
    if (!runtime.StepUntil(watched, kPatienceSeconds)) {
        throw std::runtime_error(fmt::format("waited {} s in vain for {}{}", kPatienceSeconds, what, WhatIsBusy()));
    }
}

}  // namespace frizo::drive
