#pragma once

#include <deque>

#include "engine/storage/bundle.h"
#include "game/analytics/log_pairs.h"
#include "game/foundation/prelude.h"
#include "game/player/sync_version.h"
#include "game/player/user_info.h"
#include "game/server/callbacks.h"

namespace frizo {

enum eScreenRatios { eScreenRatios_NONE, eScreenRatios_X, eScreenRatios_Y };

// Owns the player's record, in the persistent scene: loads and saves it, merges it with the server's copy at the start
// and uploads it after each change. docs/player.md tells which copy wins.
class FrizoUserInfoManager : public Component {
  public:
    // Empty when no loaded scene has one.
    static Handle<FrizoUserInfoManager> Instance();
    static UserOfflineData& OfflineData() { return Player().userOfflineData; }

    FrizoUserInfo UserInfo;
    int64_t syncVer = 0;  // As the server last told it; the saved one after a start without the server.
    // The files of the normal, checkmate and boss stages.
    std::optional<Bundle> www;
    std::optional<Bundle> wwwCheckMate;
    std::optional<Bundle> wwwBoss;
    eScreenRatios eScreen = eScreenRatios_NONE;  // X when the screen is wider than 16:9.
    Rect rcIngameSafe;                           // In pixels.

    int nUkey = 0;
    int nUid = 0;

    void InitUKey(int key) { nUkey = key; }
    void InitUId(int id) { nUid = id; }

    void LoadLocalData();
    void SaveLocalData(int64_t savedAs);
    // Forgets the account: every saved value, and the tutorials seen.
    void ResetUserData();

    // The start without the server. It ends with OnLocalPlayStarted, for the live events to load their stored copy.
    void InitLocalPlay();
    static Event<>& OnLocalPlayStarted();
    // Gives the first wallet to a player who has never had it, together with the mark that says so. False otherwise.
    bool WelcomeNewPlayer();
    // The start with it. Each fetch raises its record's `isInitialized`, or calls back, also when it fails: the game
    // then goes on with what the device holds.
    void FetchData();
    void FetchAdsData();
    void FetchDailyMissionData();
    void FetchTreasurehuntData(int64_t eventSeq, OnDone recvCallback = {});
    void FetchCheckMateData(int64_t eventSeq, OnDone recvCallback = {});
    void FetchLevel(int level);
    // Opens the stage bundles, then raises OnStageBundlesOpened, to which the loading manager listens.
    Routine TempAssetLoad();
    static Event<>& OnStageBundlesOpened();
    // Whether the gift heart has outlived its day.
    static bool checkExFire(const UserHeartBox& box);

    // The device has yet to see the account's record, which will replace all that is gained meanwhile.
    bool IsProvisional() const { return version.IsDetached(); }
    // Saves the whole record and, unless the game is offline, uploads it.
    void SyncData();
    // For a change that its owner has saved on the device: an older copy at the server must not undo it.
    void NoteLocalChange();
    // The other requests that raise the server's version. Send them through here and not straight to the network
    // manager: this keeps the saved version right, and resends offline progress after the answer.
    void SyncDailyMission(const DailyMissionSyncParam& param, OnDone callback = {}, OnFailure onFailure = {});
    void SyncTreasurehunt(const TreasurehuntSyncParam& param, OnDone callback = {}, OnFailure onFailure = {});
    void SyncCheckMate(const CheckMateSyncParam& param, OnDone callback = {}, OnFailure onFailure = {});
    // Records the first result of a level, and uploads all results.
    void SyncLevel(int level, int score, int grade);
    // Sends the event progress that was made offline: that in memory, or that saved under a version.
    Routine SyncOfflineData();
    Routine SyncOfflineData(int64_t savedAs);
    void CheckOutHeartHistory(const std::vector<int64_t>& msgSeqList, OnDone callback);

    LogPairs GetUserInfoForLog() const;
    // The goals of the stage in play. It reads the game flow, so it is defined with it
    // (stage/gameflow/mission_info_log.cpp).
    static LogPairs GetMissionInfoForLog();
    LogPairs GetUserInfoForTarvolin() const;

    Rect GetInGameSafeArea();
    void GetScreenRatios();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The sound and support managers stand below the player and ask it for its settings and level.
    void AnswerLowerManagers();

    // Makes a request that reports to one of the two callbacks.
    using VersionedRequest = std::function<Routine(OnSuccess<SyncResponse>, OnFailure)>;

    static int64_t SavedVersion();
    void SaveVersion(int64_t savedAs);

    void StartFromDevice();
    // Loads the device's record and applies what the time away has done. True when the server should hear of it.
    bool LoadAndCatchUp();
    void Merge(const UserGameFetchResponse& answer);
    void TakeServerCopy(const UserGameFetchResponse& answer);
    Routine SyncLocalData(int64_t localSyncVer);

    void Enqueue(std::function<Routine()> request);
    void EnqueueVersioned(VersionedRequest request, OnDone callback, OnFailure onFailure);
    Routine SendQueuedRequests();
    template <class Part, class Call>
    Routine Resend(Part* part, Call call);

    // Like Bind, and an answer that comes after a change of account is dropped too.
    template <class Callback>
    auto ForThisAccount(Callback callback) {
        return Bind([this, callback, account = accountChanges](const auto& answer) {
            if (account == accountChanges) {
                callback(answer);
            }
        });
    }

    SyncVersion version;
    // The requests that read or raise the server's version. They leave one at a time, in order.
    std::deque<std::function<Routine()>> requests;
    bool isSending = false;
    bool isResending = false;
    bool isLoaded = false;  // Until then the record is blank, and must not be saved.
    int accountChanges = 0;
};

}  // namespace frizo
