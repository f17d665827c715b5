/*
 * Swaps the stages the game loads: a stage is read or compiled, written to a temporary folder and
 * opened as the bundle for all three kinds. UseShippedStages starts the manager's own loading
 * routine instead.
 */
#include "drive/stage_source.h"

#include "bake/stages/stage_source.h"
#include "drive/driver.h"
#include "engine/storage/files.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"

namespace frizo::drive {
namespace {

constexpr std::string_view kBlockStateFile = "BlockState.txt";

struct LooseStages : Service {
    TemporaryFolder folder;
};

StageFile ReadStage(const std::filesystem::path& file) {
    const std::string text = bake::ReadFile(file);
    const auto stages = bake::SplitStages(bake::ReadLines(file));
    // A source has a space in the first line of its first stage and does not begin with a brace.
    // The emptiness test must come first, as front() needs an element.
    const bool isSource =
        !stages.empty() && !text.starts_with('{') && stages.front().front().text.find(' ') != text.npos;
    return isSource ? bake::CompileStage(stages.front(), bake::StageRules::Waived).file
                    : StageFile::Read(file.string(), text);
}

}  // namespace

void UseShippedStages() {
    FrizoUserInfoManager& manager = *FrizoUserInfoManager::Instance();
    manager.StartRoutine(manager.TempAssetLoad());
}

void UseStage(const StageFile& stage, int number) {
    const std::filesystem::path folder = Use<LooseStages>().folder.Path();
    std::filesystem::remove_all(folder);
    const std::string text = bake::EncodeStage(stage);
    // Number 12 gives FrizoStage12.txt, BossGame12.txt and CheckMate12.txt with the same text.
    for (const std::string_view kind : {"FrizoStage", "BossGame", "CheckMate"}) {
        bake::WriteFile(folder / fmt::format("{}{}.txt", kind, number), text);
    }
    // The folder takes the place of the whole bundle, so the shipped block state file is copied in
    // beside the stages.
    bake::WriteFile(folder / kBlockStateFile, Bundle::Open("frizostage").value().Read(kBlockStateFile).value());
    FrizoUserInfoManager& manager = *FrizoUserInfoManager::Instance();
    manager.www = manager.wwwBoss = manager.wwwCheckMate =
        Bundle::Open(std::string(Bundle::kUrlScheme) + folder.string());
}

void UseStageFile(const std::filesystem::path& file) {
    try {
        // A last stage of 0 gives number 1.
        UseStage(ReadStage(file), std::max(Player().StageInfo.nLastStageID, 1));
    } catch (const std::exception& error) {
        throw CommandError(error.what());
    }
}

}  // namespace frizo::drive
