/*
 * Saves the normal and the boss progress under separate keys, and works out the episode number of
 * a stage from a short table of runs. OnStartStage changes only memory, so SaveLocalStageInfo has
 * to follow for the stage to outlast the session.
 */
#include "game/player/records/stage_progress.h"

#include "engine/core/log.h"
#include "game/foundation/save/save_local_util.h"

namespace frizo {
namespace {

using Store = FrizoSaveLocalUtil;

// From the stage after `afterStage` on, episodes are `length` stages long, and the first is number `firstEpisode`.
struct EpisodeRun {
    int afterStage;
    int length;
    int firstEpisode;
};

// Keep the rows in ascending order of afterStage: GetEpisodeIndex walks them all and the last row
// that fits wins.
constexpr EpisodeRun kEpisodeRuns[] = {{0, 20, 1}, {200, 40, 11}, {320, 30, 14}, {350, 50, 15}, {2200, 50, 1}};

}  // namespace

void FrizoUserStageInfo::SaveLocalStageInfo() const {
    Store::SaveValue(Store::strUserLastPlayStageIndex, nLastStageID);
    Store::SaveValue(Store::strUserLastClearStageTimeStamp, userLastStageClearTimeStamp);
}

void FrizoUserStageInfo::LoadLocalStageInfo() {
    nLastStageID = Store::GetValue(Store::strUserLastPlayStageIndex, 1);
    userLastStageClearTimeStamp = Store::GetValue(Store::strUserLastClearStageTimeStamp, int64_t{0});
}

void FrizoUserStageInfo::OnStartStage(int selectedStageID) {
    nLastStageID = selectedStageID;
}

int FrizoUserStageInfo::GetEpisodeIndex(int stage, bool showDebug) {
    int episode = 0;
    for (const EpisodeRun& run : kEpisodeRuns) {
        if (stage > run.afterStage) {
            // The -1 keeps the last stage of an episode inside it: stage 240 gives 11 + 39 / 40 =
            // 11, and stage 241 gives 11 + 40 / 40 = 12. A stage below 1 fits no row and stays at
            // episode 0.
            episode = run.firstEpisode + (stage - run.afterStage - 1) / run.length;
        }
    }
    if (showDebug) {
        engine::LogDebug("GetEpisodeIndex nStage = {} nEpisodeIndex = {}", stage, episode);
    }
    return episode;
}

void FrizoUserBossStageInfo::SaveLocalStageInfo() const {
    Store::SaveValue(Store::strUserLastPlayBossStageIndex, nLastStageID);
    Store::SaveValue(Store::strUserLastStartBossStageIndex, nLastStartStageID);
}

void FrizoUserBossStageInfo::LoadLocalStageInfo() {
    nLastStageID = Store::GetValue(Store::strUserLastPlayBossStageIndex, 1);
    // -1 is also the field's initial value, so a fresh save and a fresh record agree.
    nLastStartStageID = Store::GetValue(Store::strUserLastStartBossStageIndex, -1);
}

}  // namespace frizo
