/*
 * Finds episodes by number or by stage, and tells from a player's stage whether an episode is
 * still locked.
 */
#include "game/foundation/tables/episode_table.h"

namespace frizo {

bool Episode::IsLockedAt(int currentStage) const {
    const Episode* const reached = Table<FrizoEpisodeTable>().GetEpisodeWithStage(currentStage);
    // Compares episode numbers: with the current stage in episode 3, episode 4 is locked and 3 is
    // not. Without episodes nothing is locked.
    return reached && reached->num < num;
}

const Episode* FrizoEpisodeTable::GetEpisode(int episodeNum) const {
    return FindRow(episodeData.listEpisode, &Episode::num, episodeNum);
}

const Episode* FrizoEpisodeTable::GetEpisodeWithStage(int stageNum) const {
    const std::vector<Episode>& episodes = episodeData.listEpisode;
    for (const Episode& episode : episodes) {
        if (episode.episodeRange.IsIncluded(stageNum)) {
            return &episode;
        }
    }
    if (episodes.empty()) {
        return nullptr;
    }
    // If the last episode ends at stage 100, 101 gives the last episode, while 0 or a gap gives
    // the first.
    return stageNum > GetLastStage() ? &episodes.back() : &episodes.front();
}

int FrizoEpisodeTable::GetLastStage() const {
    return episodeData.LastStage();
}

void FrizoEpisodeTable::AddEpisode(Episode episode) {
    episodeData.listEpisode.push_back(std::move(episode));
}

}  // namespace frizo
