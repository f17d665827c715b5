#pragma once

#include "game/foundation/basics/singleton.h"
#include "game/server/callbacks.h"
#include "game/server/records/content_type.h"
#include "game/server/records/event_records.h"

namespace frizo {

// Holds what the server said about the live events, keeps a copy for a start without network, and reports each won
// stage to the events that it counts for. A fetch replaces the records whole, so read them afresh at each use.
class FrizoEventManager : public SingletonMono<FrizoEventManager> {
  public:
    // Keys of the local store; {0} is the event's eventSeq. A scheduler flag marks a result that was dismissed.
    static constexpr const char* kStarRaceSchedulerKey = "STAR_RACE_SCHEDULER_{0}";
    static constexpr const char* kTeamRaceSchedulerKey = "TEAM_RACE_SCHEDULER_{0}";
    static constexpr const char* kStarRaceRankKey = "STAR_RACE_LOCALRANK_{0}";
    static constexpr const char* kTeamRaceRankKey = "TEAM_RACE_LOCALRANK_{0}";
    static constexpr const char* kTeamChestCompletedKey = "TEAM_CHEST_COMPLETED_{0}";
    static constexpr int kTreasurehuntWins = 20;

    static void Describe(Schema<FrizoEventManager>& schema);

    // The start-up fetch, which ends by raising isInit. When it fails, the game goes on with the events that it knew.
    void Initialize();
    void RefreshFetchAll(OnDone callback = {}, OnFailure onFailure = {});
    void LoadLocalEventInfo();
    void SaveLocalEventInfo() const;
    void LoadLocalEventPushInfo();
    void SaveLocalEventPushInfo() const;

    // Schedules the reminders: offline from the stored schedule and without calling back, else from a fresh one.
    void SetNotification(bool offline, OnDone callback = {});
    void AddLocalNotification() const;

    // Chooses the first race that is running or still has a result to show. Without one, an earlier choice stands.
    void SelectStarRace(const std::vector<EventMstStarTournament>& masters,
                        const std::vector<UserStarTournament>& records);
    void RefreshStarRace();
    void SetChampionsLeagueEvent(int64_t now);

    // Whether the event is on for a player of that level, its result time included.
    bool CanProceedTeamChest(int level) const;
    bool CanProceedTeamRace(int level) const;
    bool CanProceedStarRace(int level) const;
    bool CanProceedCheckMate(int level) const;
    // The reward for the checkmate stage; the usual one while the event's data is not known.
    static int CheckMateGold();

    // The cached record of that star race; null when there is none.
    UserStarTournament* FindStarRaceRecord(int64_t eventSeq);

    // Grants one rank reward.
    static void GetRewarded(const EventRewardInfo& info, ContentType contentType);

    // A won stage. Each of these does nothing when the win does not count for its event.
    void ChampionsLeagueUpdate(int trophy);
    void StarRaceUpdate(int level, int amount);
    void TeamRaceUpdate(int level, int amount);
    void TeamChestUpdate(int level, int amount);
    // True when the win was sent.
    bool TreasurehuntUpdate(int level);
    // Calls back only once the server has recorded the event's first win.
    void CheckMateSync(OnDone callback);

    // Calls back once the player has a league record.
    void JoinChampionsLeague(OnDone callback, OnFailure onFailure = {});
    // `onFailure` also hears of a claim that could not be sent.
    void TreasurehuntReward(int level, OnDone callback, OnFailure onFailure = {});
    // The player's record of that run of the hunt; a gift that it shows claimed is paid if its payment still waits.
    // Calls back also when the fetch fails.
    static void FetchTreasurehunt(int64_t eventSeq, OnDone callback);

    // Lends the start-up's contents fetch this manager's share, and listens for a start without the server.
    void Awake() override;
    void OnDestroy() override;

    static inline bool isInit = false;

    std::optional<EventFetchAllResponse> cachedData;
    std::optional<EventPushResponse> cachedPushData;
    // The chosen star race, and the player's record in it.
    std::optional<EventMstStarTournament> mstStarTournament;
    std::optional<UserStarTournament> userStarTournament;

  private:
    // At the start and at each refresh: the events anew, then the player's records in the treasure hunt and the
    // checkmate when they run.
    static Routine FetchForContents(Handle<FrizoEventManager> events);
    void ApplyCachedData();
    bool HasLeagueRecord() const;
    void SendLeagueUpdate(const ChampionsLeagueUpdateParameter& parameter,
                          OnSuccess<ChampionsLeagueUpdateResponse> callback, OnFailure onFailure = {});
    void OnStarRaceUpdated(int64_t eventSeq, const StarRaceUpdateResponse& answer);
    void SetUserStar(int userStar);
    bool TakesTeamChestStars() const;
    bool IsTreasurehuntOpen(int level) const;
    void SendTreasurehuntWin(int64_t eventSeq);
    void SendCheckMateWin(int64_t eventSeq, OnDone callback);
};

}  // namespace frizo
