#pragma once

#include <string>
#include <vector>

#include "game/foundation/basics/pair.h"
#include "game/foundation/tables/table_manager.h"

namespace frizo {

// A run of stages that share a name and their backgrounds.
struct Episode {
    int num = 0;
    std::string EpisodeName;
    Range episodeRange;
    std::string bgAtlasName;
    std::string bgSpriteName;
    std::string stageBgAtlasName;  // Behind the board.
    std::string stageBgSpriteName;
    std::string bgSkeletonName;  // The animated background.

    // Until the player's current stage reaches it. It reads the player's record, so it is defined with the player
    // (player/records/episode_lock.cpp).
    bool IsLocked() const;
    bool IsLockedAt(int currentStage) const;
    Episode Clone() const { return *this; }

    JSON_FIELDS(num, EpisodeName, episodeRange, bgAtlasName, bgSpriteName, stageBgAtlasName, stageBgSpriteName,
                bgSkeletonName)
};

struct FrizoEpisodeData {
    std::vector<Episode> listEpisode;

    FrizoEpisodeData Clone() const { return *this; }
    // The episodes come in order, so the last one ends the game. 0 without episodes.
    int LastStage() const { return listEpisode.empty() ? 0 : listEpisode.back().episodeRange.Second; }

    JSON_FIELDS(listEpisode)
};

// The episodes of the lobby's map, in order.
class FrizoEpisodeTable : public FrizoTableObject {
  public:
    static constexpr auto kFile = "episodes.json";

    FrizoEpisodeData episodeData;

    const Episode* GetEpisode(int episodeNum) const;
    // The last episode for a stage beyond all, the first for any other that none holds. Null only without episodes.
    const Episode* GetEpisodeWithStage(int stageNum) const;
    int GetLastStage() const;
    void AddEpisode(Episode episode);

    JSON_FIELDS(episodeData)
};

}  // namespace frizo
