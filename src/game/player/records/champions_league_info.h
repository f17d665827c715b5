#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace frizo {

// The player's place in the champions league: a pool of stages in an order of their own, played round and round.
struct FrizoChampionsLeagueInfo {
    // In the last two, {0} is the league's eventSeq.
    static constexpr const char* VersionKey = "ChampionsLeague_Version";
    static constexpr const char* DataKey = "ChampionsLeague_Data_{0}";
    static constexpr const char* InitKey = "ChampionsLeague_Initialize_{0}";

    bool bIsChampionsLeague = false;
    int nChampionLeagueLevel = 0;  // Trophies: the stages won in this run of the league.
    std::vector<int> lChampionsLeagueID;
    int64_t local_EventSeq = 0;  // The run that the pool belongs to.
    bool bIsBeforePlay = false;  // The player has begun a stage of this run, and not claimed its reward.

    void Init();
    void SetBefroePlay(bool bSet);

    // The stage to play with that many trophies; 0 while the pool is empty.
    int GetChampionsLeagueStageIndex(int trophies) const;
    int GetNowChampionsLeagueStageIndex() const { return GetChampionsLeagueStageIndex(nChampionLeagueLevel); }
    // The stage's place in the pool, or -1.
    int GetChampionsLeagueStageIndexByStageID(int stageID) const;
    // Whether a round of the pool has just been completed.
    bool HasFull() const;

    // Loads the saved order of that run, or forgets what another run left.
    void LoadChampionsLeaguePool(int64_t eventSeq);
    // Shuffles the pool and saves it.
    void SetChampionsLeaguePool(int64_t eventSeq, std::vector<int> pool);

    int64_t GetLocalEventSeq() const { return local_EventSeq; }
    bool GetChampionsLeagueOn() const { return bIsChampionsLeague; }
    void SetChampionsLeagueOn(bool on) { bIsChampionsLeague = on; }
    int GetChampionsLeagueLevel() const { return nChampionLeagueLevel; }
    void SetChampionsLeagueLevel(int trophies) { nChampionLeagueLevel = trophies; }
    bool GetBeforePlay() const { return bIsBeforePlay; }
    void PrintStageInfo() const;
    // One seed gives one order.
    static std::span<int> ShuffleArray(std::span<int> array, int seed);
};

}  // namespace frizo
