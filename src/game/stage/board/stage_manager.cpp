/*
 * Loads a stage into bDefault and takes objects from the pools for the board. The public openers
 * differ in file prefix and bundle and share OpenFile, which falls back to stage 1, parses the
 * text, sets the goal counters and then reads the drop timings. Building the board is a separate,
 * later step that works from bDefault.
 */
#include "game/stage/board/stage_manager.h"

#include "game/foundation/basics/singleton.h"
#include "game/foundation/pools/game_object_manager.h"
#include "game/player/user_info_manager.h"
#include "game/stage/board/stage_file.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

constexpr int kFallBackStage = 1;
constexpr std::string_view kBlockStateFile = "BlockState.txt";

// A bundle that is absent looks the same as a file that is absent, so callers have one case to
// handle.
std::optional<std::string> ReadAsset(const std::optional<Bundle>& bundle, std::string_view name) {
    return bundle ? bundle->Read(name) : std::nullopt;
}

}  // namespace

COMPONENT(FrizoGameStageManager) {
    FIELDS(trCellRoot, trBlockRoot);
}

Handle<FrizoGameStageManager> FrizoGameStageManager::I() {
    return SceneInstance<FrizoGameStageManager>();
}

void FrizoGameStageManager::Open(int stage_index) {
    OpenFile("FrizoStage", stage_index, FrizoUserInfoManager::Instance()->www);
}

void FrizoGameStageManager::OpenBoss(int stage_index) {
    OpenFile("BossGame", stage_index, FrizoUserInfoManager::Instance()->wwwBoss);
    // This must follow OpenFile, which fills stageInfo. A stage without the boss flag leaves the
    // remaining turns as they were.
    if (bDefault.stageInfo.bIsBoss) {
        FrizoGameManager::I()->nBossRemainIntervalTurn = bDefault.stageInfo.nBossIntervalTurn;
    }
}

void FrizoGameStageManager::OpenCheckMate(int stage_index) {
    OpenFile("CheckMate", stage_index, FrizoUserInfoManager::Instance()->wwwCheckMate);
}

void FrizoGameStageManager::OpenFile(std::string_view prefix, int stage_index, const std::optional<Bundle>& bundle) {
    std::string name = fmt::format("{}{}.txt", prefix, stage_index);
    std::optional<std::string> text = ReadAsset(bundle, name);
    // Only a missing file leads to stage 1. A file that is there but refused throws from
    // StageFile::Read instead.
    bIsFallBackStage = !text;
    if (bIsFallBackStage) {
        LogWarning("There is no stage file {}", name);
        FrizoGameManager::I()->SetStage(kFallBackStage);
        name = fmt::format("{}{}.txt", prefix, kFallBackStage);
        text = ReadAsset(bundle, name);
    }
    if (!text) {
        throw StageFileError(fmt::format("The stage file {} is missing", name));
    }

    // The parse ends before bDefault is touched, so a refused file leaves the former stage's
    // records in place.
    StageFile file = StageFile::Read(name, *text);
    bDefault.stageInfo = std::move(file.stageInfo);
    bDefault.stageDisposeInfos = std::move(file.stageDisposeInfos);
    for (FrizoMissionInfo::BlockData& goal : bDefault.stageInfo.missionInfo.lBlockData) {
        goal.snCount = goal.count;
    }
    for (FrizoMissionInfo::CellData& goal : bDefault.stageInfo.missionInfo.lCellData) {
        goal.snCount = goal.count;
    }
    ReadBlockState();
}

void FrizoGameStageManager::ReadBlockState() {
    BlockState.Init();
    const std::optional<std::string> text = ReadAsset(FrizoUserInfoManager::Instance()->www, kBlockStateFile);
    std::string error;
    // Only the first line is parsed; without a line end, find_first_of gives npos and substr takes
    // the whole text. A missing file keeps the defaults without an error.
    if (text && !ReadJson(text->substr(0, text->find_first_of("\r\n")), BlockState, &error)) {
        LogError("{} does not parse: {}", kBlockStateFile, error);
        // ReadJson works on the member itself, so the defaults are set again to drop what a failed
        // parse left there.
        BlockState.Init();
    }
}

Handle<Node> FrizoGameStageManager::Spawn(std::string_view group, std::string_view name, Vec2 position) const {
    const Handle<Node> object = GameObjectManager::I()->CreateGameObject(group, name);
    if (object) {
        // The position is in the block root's space, so a caller with a world position converts it
        // first, as FrizoWall::Break does.
        object->SetParent(trBlockRoot);
        object->position = position;
        object->scale = {1, 1};
        object->SetActive(true);
    }
    return object;
}

}  // namespace frizo
