/*
 * Keeps the league's stage pool in a shuffled order and saves it under the number of the run it
 * belongs to. A run first tries LoadChampionsLeaguePool; SetChampionsLeaguePool stores a new
 * order. The trophy count then walks through the pool and starts over at its end.
 */
#include "game/player/records/champions_league_info.h"

#include <random>

#include "game/foundation/prelude.h"
#include "game/foundation/save/save_local_util.h"

namespace frizo {
namespace {

using Store = FrizoSaveLocalUtil;

constexpr const char* kBeforePlayKey = "BeforePlayChampionsLeague";

}  // namespace

void FrizoChampionsLeagueInfo::Init() {
    bIsChampionsLeague = false;
    nChampionLeagueLevel = 0;
    bIsBeforePlay = Store::GetValue(kBeforePlayKey, false);
}

void FrizoChampionsLeagueInfo::SetBefroePlay(bool bSet) {
    bIsBeforePlay = bSet;
    Store::SaveValue(kBeforePlayKey, bSet);
}

// Returns the stage's ID, not its place. The remainder wraps the count: in a pool of 5, 7 trophies
// give the entry at place 2. Trophies must not be negative.
int FrizoChampionsLeagueInfo::GetChampionsLeagueStageIndex(int trophies) const {
    return lChampionsLeagueID.empty() ? 0 : lChampionsLeagueID[trophies % lChampionsLeagueID.size()];
}

int FrizoChampionsLeagueInfo::GetChampionsLeagueStageIndexByStageID(int stageID) const {
    const auto place = std::ranges::find(lChampionsLeagueID, stageID);
    return place == lChampionsLeagueID.end() ? -1 : static_cast<int>(place - lChampionsLeagueID.begin());
}

// With a pool of 10 this holds at 10 and 20 trophies, but not at 0 or 7. An empty pool counts as
// full.
bool FrizoChampionsLeagueInfo::HasFull() const {
    return lChampionsLeagueID.empty() ||
           (nChampionLeagueLevel > 0 && nChampionLeagueLevel % lChampionsLeagueID.size() == 0);
}

void FrizoChampionsLeagueInfo::LoadChampionsLeaguePool(int64_t eventSeq) {
    local_EventSeq = Store::GetValue(VersionKey, int64_t{0});
    if (local_EventSeq == eventSeq) {
        const std::string saved = Store::GetValue(Format(DataKey, eventSeq), "");
        // If the saved text cannot be read, the pool already in memory stays.
        lChampionsLeagueID = FromJson<std::vector<int>>(saved).value_or(lChampionsLeagueID);
    } else if (local_EventSeq != 0) {
        Store::DeleteKey(VersionKey);
        Store::DeleteKey(Format(InitKey, local_EventSeq));
        Store::DeleteKey(Format(DataKey, local_EventSeq));
    }
}

void FrizoChampionsLeagueInfo::SetChampionsLeaguePool(int64_t eventSeq, std::vector<int> pool) {
    lChampionsLeagueID = std::move(pool);
    // Shuffled before saving, so that a restart plays on in the same order.
    Random::Shuffle(lChampionsLeagueID);
    local_EventSeq = eventSeq;
    Store::SaveValue(VersionKey, eventSeq);
    Store::SaveValue(Format(DataKey, eventSeq), ToJson(lChampionsLeagueID));
}

void FrizoChampionsLeagueInfo::PrintStageInfo() const {
    LogInfo("{}", ToJson(lChampionsLeagueID));
}

std::span<int> FrizoChampionsLeagueInfo::ShuffleArray(std::span<int> array, int seed) {
    std::ranges::shuffle(array, std::mt19937(seed));
    return array;
}

}  // namespace frizo
