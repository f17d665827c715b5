#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace frizo {

// The player's place in the champions league: a ladder of extra stages, drawn from a pool in an order of the player's
// own. Each win is a trophy, and the trophy count says which stage comes next.
class FrizoChampionsLeagueInfo {
  public:
    // {0} is the league's eventSeq. InitKey reads true until the run's introduction has been closed.
    static constexpr const char* VersionKey = "ChampionsLeague_Version";
    static constexpr const char* DataKey = "ChampionsLeague_Data_{0}";
    static constexpr const char* InitKey = "ChampionsLeague_Initialize_{0}";

    // Out of the league and without trophies, until the event manager says otherwise.
    void Init();
    void SetBefroePlay(bool bSet);

    // The stage at that position, going round the pool; 0 while there is no pool.
    int GetChampionsLeagueStageIndex(int n) const;
    int GetNowChampionsLeagueStageIndex() const { return GetChampionsLeagueStageIndex(nChampionLeagueLevel); }
    // The stage's position in the pool, or -1.
    int GetChampionsLeagueStageIndexByStageID(int stageID) const;
    // Whether the last trophy completed a pass of the pool.
    bool HasFull() const;

    // Takes the order saved for this run. What was saved for another run is deleted.
    void LoadChampionsLeaguePool(int64_t eventSeq);
    // Shuffles the stages, and saves that order.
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

    bool bIsChampionsLeague = false;
    int nChampionLeagueLevel = 0;  // Trophies.
    std::vector<int> lChampionsLeagueID;
    int64_t local_EventSeq = 0;  // The run that the pool belongs to.
    bool bIsBeforePlay = false;  // A league stage was started, and the result has not been claimed.
};

}  // namespace frizo
