// What the device tells the server: the record, the results of levels and features, and progress made offline.
#include "game/foundation/tables/episode_table.h"
#include "game/player/server_copy.h"
#include "game/player/user_info_manager.h"
#include "game/server/callback_rules.h"
#include "game/server/connection_state.h"
#include "game/server/network_manager.h"

namespace frizo {

// Notes and saves the change on the device before looking at the network, so a change made in
// airplane mode, while detached or without an account is kept too. Before the record is loaded it
// does nothing, or an unfilled record would replace the saved one.
void FrizoUserInfoManager::SyncData() {
    if (!isLoaded) {
        return;
    }
    const int64_t change = version.NoteChange();
    SaveLocalData(version.ToSave());
    const auto network = SceneInstance<FrizoNetworkManager>();
    if (FrizoConnectionState::IsAirplaneMode() || version.IsDetached() || !network || !network->HasAccount()) {
        return;
    }
    // The copy is made when its turn comes: a fetch ahead of it in the queue may bring a newer record.
    const auto upload = [this](auto onAnswer, const auto&) {
        const UserGameSyncParam copy = MakeServerCopy(UserInfo, Network().userSeq);
        // Without an answer onAnswer is not called, so the change stays unacknowledged.
        return Network().SyncUserGame(copy, [onAnswer](const std::optional<SyncResponse>& answer) {
            if (answer) {
                onAnswer(*answer);
            }
        });
    };
    // Acknowledges the number noted by this call, not the latest one: a change noted while the
    // request was under way may be absent from the copy sent.
    EnqueueVersioned(upload, [this, change] { version.Acknowledge(change); }, {});
}

void FrizoUserInfoManager::NoteLocalChange() {
    if (isLoaded) {
        version.NoteChange();
        SaveVersion(version.ToSave());
    }
}

// The manager and the parameters are bound now; the two callbacks that EnqueueVersioned hands over
// when the request's turn comes fill the remaining places.
void FrizoUserInfoManager::SyncDailyMission(const DailyMissionSyncParam& param, OnDone callback, OnFailure onFailure) {
    EnqueueVersioned(std::bind_front(&FrizoNetworkManager::SyncDailyMission, &Network(), param), callback, onFailure);
}

void FrizoUserInfoManager::SyncTreasurehunt(const TreasurehuntSyncParam& param, OnDone callback, OnFailure onFailure) {
    EnqueueVersioned(std::bind_front(&FrizoNetworkManager::SyncTreasurehunt, &Network(), param), callback, onFailure);
}

void FrizoUserInfoManager::SyncCheckMate(const CheckMateSyncParam& param, OnDone callback, OnFailure onFailure) {
    EnqueueVersioned(std::bind_front(&FrizoNetworkManager::SyncCheckMate, &Network(), param), callback, onFailure);
}

// The version is saved before the request leaves, since its answer may never come.
void FrizoUserInfoManager::EnqueueVersioned(VersionedRequest request, OnDone callback, OnFailure onFailure) {
    const auto onAnswer = ForThisAccount([this, callback](const SyncResponse& answer) {
        syncVer = answer.syncVer;
        version.NoteAnswer(syncVer);
        CallIfSet(callback);
        // Saved after the callback, because SyncData's callback acknowledges its change in the
        // same version object.
        SaveVersion(version.ToSave());
        // An answer shows that the server can be reached, so offline progress gets its next try
        // here.
        StartRoutine(SyncOfflineData());
    });
    Enqueue([=, this] {
        // Tested when the request's turn comes, not when it was queued, as the mode may have
        // changed in between.
        if (!FrizoConnectionState::IsAirplaneMode()) {
            version.NoteRequest();
            SaveVersion(version.ToSave());
        }
        return request(onAnswer, onFailure);
    });
}

// Starts the sender only when none is running; a running one finds the new entry by itself in its
// loop.
void FrizoUserInfoManager::Enqueue(std::function<Routine()> request) {
    requests.push_back(std::move(request));
    if (!isSending) {
        StartRoutine(SendQueuedRequests());
    }
}

Routine FrizoUserInfoManager::SendQueuedRequests() {
    isSending = true;
    while (!requests.empty()) {
        // Moved into a local and popped before the wait: the function and what it captured must
        // outlive the request, while new entries may join the queue.
        const std::function<Routine()> request = std::move(requests.front());
        requests.pop_front();
        co_await request();
    }
    isSending = false;
}

// Adds a result only for a level that has none; a level already listed keeps its score and grade.
// The whole list is then sorted by level and sent, outside the queue. The level must belong to an
// episode in the table, whose num goes into the record.
void FrizoUserInfoManager::SyncLevel(int level, int score, int grade) {
    const auto network = SceneInstance<FrizoNetworkManager>();
    if (!network) {
        return;
    }
    std::vector<UserLevel>& results = UserInfo.StageInfo.userlevels;
    if (std::ranges::count(results, level, &UserLevel::userLv) == 0) {
        results.push_back({level, Table<FrizoEpisodeTable>().GetEpisodeWithStage(level)->num, grade, score});
    }
    std::ranges::sort(results, {}, &UserLevel::userLv);
    StartRoutine(network->UserLevelSync(results, [](const auto&) { LogDebug("User level Sync"); }));
}

Routine FrizoUserInfoManager::SyncOfflineData(int64_t savedAs) {
    UserInfo.userOfflineData = UserOfflineData::Load(savedAs);
    co_await SyncOfflineData();
}

Routine FrizoUserInfoManager::SyncOfflineData() {
    // Each versioned answer leads here, so a second run may start while the first still waits; the
    // flag keeps it from sending the same parts twice.
    if (isResending || !UserInfo.userOfflineData.isChanged()) {
        co_return;
    }
    isResending = true;
    UserOfflineData& data = UserInfo.userOfflineData;
    co_await Resend(&data.UserOfflineChampionsLeague, &FrizoNetworkManager::ChampionsLeagueUpdateRequest);
    co_await Resend(&data.UserOfflineStarRace, &FrizoNetworkManager::StarRaceUpdateRequest);
    co_await Resend(&data.UserOfflineTeamRace, &FrizoNetworkManager::TeamRaceUpdateRequest);
    co_await Resend(&data.UserOfflineTeamChest, &FrizoNetworkManager::TeamChestUpdateRequest);
    isResending = false;
    LogDebug("Change OfflineData");
}

// A part is done with once the server has taken or refused it. Without an answer it is kept for the next time.
template <class Part, class Call>
Routine FrizoUserInfoManager::Resend(Part* part, Call call) {
    if (!part->isChanged) {
        co_return;
    }
    // A snapshot, because the part can gain progress during the wait; Complete is told what was
    // sent, not what the part holds by then.
    const auto sent = part->GetSyncParameter();
    // Success and refusal both end here. Only REACHABILITY leaves the part untouched, so its
    // isChanged still stands for the next run.
    const OnFailure settle = ForThisAccount([this, part, sent](ErrorType code) {
        if (code != ErrorType::REACHABILITY) {
            part->Complete(sent);
            SaveVersion(SavedVersion());
        }
    });
    co_await (Network().*call)(sent, [settle](const auto&) { settle(ErrorType::SUCCESS); }, settle);
}

void FrizoUserInfoManager::CheckOutHeartHistory(const std::vector<int64_t>& msgSeqList, OnDone callback) {
    StartRoutine(Network().CheckOutHeartHistory(msgSeqList, std::move(callback)));
}

}  // namespace frizo
