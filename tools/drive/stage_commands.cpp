// The commands that open and play a stage.
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/stage_player.h"
#include "drive/stage_source.h"
#include "engine/net/web.h"
#include "engine/scene/scenes.h"
#include "game/foundation/components/small_components.h"
#include "game/player/quick_start.h"
#include "game/player/user_info.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/startup/scene_names.h"

namespace frizo::drive {

namespace {

// A start that is still at the splash or the title is given up, or the title would cover the board.
void LeaveTitle(Driver& driver) {
    if (Scenes::ActiveName() != kSplashScene && Scenes::ActiveName() != kStartScene) {
        return;
    }
    const SceneOperation load = Scenes::Load("Empty");
    driver.RunUntil([&] { return load.IsDone(); }, Time::kStep, "the end of the title");
    // This object outlives a change of scene, so loading the empty scene does not remove it and it
    // is destroyed by hand.
    if (const auto managers = Scenes::FindComponent<DontDestroyOnLoadObject>()) {
        managers->GetNode().Destroy();
    }
    // Drops what the abandoned start still had under way on the network, so that it does not carry
    // over into the stage.
    Web::DropAll();
    driver.GetRuntime().Step();
}

// stage N | FILE | boss N | midboss N | league N | checkmate
void OpenStage(Driver& driver, Arguments& arguments, Json&) {
    LeaveTitle(driver);
    StartWithoutTitle();
    // Read from a copy, so that the first word can still be taken from the original. For `stage my
    // level.json`, `what` is "my" while `whole` keeps the full name for UseStageFile.
    const std::string whole = Arguments(arguments).Rest();
    const std::string what = arguments.Word();
    const std::optional<int> number = ParseInt(what);
    // Comes before the choice of stage, so that a file named by an earlier `stage` command does
    // not stay in use for a number or a boss. Only the last branch below switches to a file.
    UseShippedStages();
    StagePlayer player(driver.GetRuntime());
    // These flags belong to the player and outlast a stage. Without the reset, a plain stage
    // opened after a boss or league stage would still be marked as one.
    Player().BossStageInfo.bIsBossOn = Player().BossStageInfo.bIsMidBossOn = false;
    Player().ChampionsLeagueInfo.bIsChampionsLeague = false;
    if (what == "boss" || what == "midboss") {
        player.OpenBoss(arguments.Int(), what == "midboss");
    } else if (what == "league") {
        player.OpenLeague(arguments.Int());
    } else if (what == "checkmate") {
        player.OpenCheckMate();
    } else if (number && *number < 0) {
        throw CommandError("there is no stage " + what);
    } else if (number) {
        player.Open(*number);
    } else {
        UseStageFile(whole);
        player.Open();
    }
}

void Tap(Driver& driver, Arguments& arguments, Json&) {
    // Read in a statement of its own, which fixes the order: `tap 3 5` is x 3 and y 5.
    const int x = arguments.Int();
    StagePlayer(driver.GetRuntime()).TapNow({x, arguments.Int()});
}

void Settle(Driver& driver, Arguments&, Json&) {
    StagePlayer(driver.GetRuntime()).Settle();
}

void Auto(Driver& driver, Arguments&, Json& answer) {
    answer["won"] = StagePlayer(driver.GetRuntime()).PlayToEnd();
    answer["moves"] = Game().snUsedTurn;
}

Json Describe(const FrizoMissionBoard::MissionBoardInfo& goal) {
    // A goal is either a block or a layer of a cell, and CellInfo is used only when BlockInfo is
    // empty. The two types come from different enums, so the "layer" key tells a reader which one
    // the number belongs to. The unary plus turns the enum into a number for the JSON.
    if (goal.BlockInfo) {
        return {{"type", +goal.BlockInfo->type}, {"left", goal.snRemainCount}};
    }
    return {{"type", +goal.CellInfo->subType}, {"left", std::max(goal.snRemainCount, 0)}, {"layer", true}};
}

Json Describe(const FrizoCell& cell) {
    // A cell without a block reports the type and special of a default FrizoBlockInfo, with hp set
    // to 0.
    const FrizoBlockInfo block = cell.linkBlock ? cell.linkBlock->blockInfo : FrizoBlockInfo();
    return {{"x", cell.pCoord.x},  {"y", cell.pCoord.y},        {"layer", +cell.cellInfo.subType},
            {"type", +block.type}, {"special", +block.special}, {"hp", cell.linkBlock ? block.nHP : 0}};
}

void State(Driver&, Arguments&, Json& answer) {
    const Handle<FrizoGameManager> game = FrizoGameManager::I();
    // Outside a stage this adds no keys and is no error, so `state` can be asked at any time.
    if (!game) {
        return;
    }
    // The size of the literal counts its closing null, so 7 characters are cut: "eState" and the
    // underscore after it.
    answer["state"] = EnumName(game->eGameState).substr(std::size("eState"));
    answer["turn"] = game->snTurn;
    answer["score"] = game->snUserScore;
    answer["stars"] = game->nStarGrade;
    answer["goals"] = Json::array();
    for (const FrizoMissionBoard::MissionBoardInfo& goal : game->bMissionBoard->lMissionBoardInfo) {
        answer["goals"].push_back(Describe(goal));
    }
    answer["cells"] = Json::array();
    for (const Handle<FrizoCell> cell : flow::CellsWhere(flow::IsReal)) {
        answer["cells"].push_back(Describe(*cell));
    }
}

const Driver::Commands kCommands = {
    {"stage", OpenStage}, {"tap", Tap}, {"settle", Settle}, {"auto", Auto}, {"state", State},
};

}  // namespace
}  // namespace frizo::drive
