// The ways in which the record is filled at the start: from the device, from the server's copy, or from both.
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/tables/episode_table.h"
#include "game/player/server_copy.h"
#include "game/player/user_info_manager.h"
#include "game/server/callback_rules.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

using Store = FrizoSaveLocalUtil;

// Held by a service, so that the static accessors hand the same two events to those who listen and
// those who raise.
struct StartEvents : Service {
    Event<> localPlayStarted;
    Event<> stageBundlesOpened;
};

// Positive for a moment that has passed, negative for one still to come: a time 6000 ms ago gives
// 6.
double SecondsSince(int64_t unixMs) {
    return TotalSeconds(ServerSyncTimeManager::GetSyncTime() - DateTime::FromUnixMs(unixMs));
}

void CheckDailyBonusDay(FrizoDailyBonusInfo& bonus) {
    // Compares days, not hours: a claim on day 100 counts while today is 100 and no longer on day
    // 101.
    bonus.isRewarded = ServerSyncTimeManager::DayNumber(bonus.dailyBonusRewardDt) >= ServerSyncTimeManager::Today();
}

// A stage that was abandoned costs the crowns. True when it did.
bool SettleCrownRush(FrizoUserInfo& player) {
    FrizoUserGameInfo& rush = player.CrownRushInfo;
    rush.bIsCrownOn = player.StageInfo.nLastStageID >= player.constValue.UnlockedCrownRushLevel;
    if (rush.ForcedQuit || !rush.GetIsCrown()) {
        rush.nCrownRushLevel = 0;
    }
    // Reads and lowers the flag in one step, so an abandoned stage is settled once. Clearing the
    // level for want of a crown does not by itself make the result true.
    return std::exchange(rush.ForcedQuit, false);
}

}  // namespace

void FrizoUserInfoManager::InitLocalPlay() {
    Network().userSeq = Store::GetValue(FrizoNetworkManager::kUserSeqKey, int64_t{0});
    Network().accessToken = Store::GetValue(FrizoNetworkManager::kAccessTokenKey, "");
    if (Network().userSeq == 0) {
        // The mark goes to the store alone: the network manager keeps 0 for this run, and the next
        // start reads the mark.
        Store::SaveValue(FrizoNetworkManager::kUserSeqKey, FrizoNetworkManager::kPlayedOnlyLocally);
    }
    StartFromDevice();
    OnLocalPlayStarted().Raise();
}

Event<>& FrizoUserInfoManager::OnLocalPlayStarted() {
    return Use<StartEvents>().localPlayStarted;
}

bool FrizoUserInfoManager::WelcomeNewPlayer() {
    if (UserInfo.IsIntroShown()) {
        return false;
    }
    // The mark and the wallet are both set before SyncData, so one save holds the two together,
    // and a second call stops at the check above.
    UserInfo.ShowIntro();
    UserInfo.GoodsInfo.SetDefaultGoods();
    SyncData();
    return true;
}

void FrizoUserInfoManager::StartFromDevice() {
    syncVer = SavedVersion();
    // Resume counts one unacknowledged change, so a record saved as 7 is next saved as 8. Detach
    // has to follow it, because Resume ends a detachment.
    version.Resume(syncVer);
    if (syncVer == 0 && Network().HasAccount()) {
        // An account with no saved version means that its record has never been on this device.
        // Detached, the version to save is 0, which gives way to the server at the next start.
        version.Detach();
    }
    if (LoadAndCatchUp()) {
        SyncData();
    }
    if (UserInfo.StageInfo.nLastStageID != 1) {
        // Whoever is at another stage than the first has played before, and must not get the first
        // wallet again.
        UserInfo.ShowIntro();
    }
    UserInfo.isInitialized = true;
}

bool FrizoUserInfoManager::LoadAndCatchUp() {
    LoadLocalData();
    const int64_t heartDue = Store::GetValue(Store::strRemainTime, int64_t{0});
    // 0 means that no time was stored. Taken as a date it would be 1970, and the hearts would be
    // credited with over a billion seconds.
    UserInfo.GoodsInfo.HeartChargeTime(heartDue == 0 ? 0 : SecondsSince(heartDue));
    CheckDailyBonusDay(UserInfo.dailyBonusInfo);
    return SettleCrownRush(UserInfo);
}

void FrizoUserInfoManager::FetchData() {
    // While this is down, Update leaves the boost and heart clocks alone.
    UserInfo.isInitialized = false;
    Enqueue([this] {
        return Network().FetchUserGame(ForThisAccount([this](const std::optional<UserGameFetchResponse>& answer) {
            answer ? Merge(*answer) : StartFromDevice();
        }));
    });
}

// A level below 1 at the server means no played record there, so the device's goes up. Otherwise
// the device wins only with the higher version: 8 against 7 is uploaded, while 7 or 8 against 8
// takes the server's copy. A server version of 0 takes the server's copy too.
void FrizoUserInfoManager::Merge(const UserGameFetchResponse& answer) {
    const int64_t localSyncVer = SavedVersion();
    syncVer = answer.syncVer;
    // This comes before the branches, since the saves in them work out their version from it.
    version.AgreeOn(syncVer);
    if (answer.userGame->userLv < 1) {
        LoadAndCatchUp();
        // The very first upload has to hold the wallet: the next start takes the server's copy for a played one.
        if (!WelcomeNewPlayer()) {
            SyncData();
        }
        UserInfo.isInitialized = true;
    } else if (localSyncVer > syncVer && syncVer != 0) {
        LogInfo("localSyncVer > syncVer");
        StartRoutine(SyncLocalData(localSyncVer));
    } else {
        TakeServerCopy(answer);
    }
}

Routine FrizoUserInfoManager::SyncLocalData(int64_t localSyncVer) {
    // Merge has just marked all changes as acknowledged, yet the device is ahead. With the server
    // at 7, this makes the next save 8 instead of 7.
    version.NoteChange();
    LoadAndCatchUp();
    // The offline progress lies under the old local version, and saving erases that entry, so it
    // is sent before SyncData.
    co_await SyncOfflineData(localSyncVer);
    SyncData();
    UserInfo.isInitialized = true;
}

// The device's record is loaded first, for all that the server's copy does not hold.
void FrizoUserInfoManager::TakeServerCopy(const UserGameFetchResponse& answer) {
    LoadLocalData();
    UserInfo.ShowIntro();
    bool changed = OverlayServerCopy(UserInfo, answer);
    // The compound assignment runs its right side even when changed is already true; a
    // short-circuiting || would leave the crown rush unsettled.
    changed |= SettleCrownRush(UserInfo);
    CheckDailyBonusDay(UserInfo.dailyBonusInfo);

    FrizoGoods& wallet = UserInfo.GoodsInfo;
    const int64_t heartDue = answer.userGame->heartNextChargeDt;
    // When the server names no due time, the wallet's own charge time, loaded above, is used.
    changed |= wallet.HeartChargeTime(heartDue == 0 ? wallet.fHeartChargeTime : SecondsSince(heartDue));
    const std::vector<int64_t> gifts = wallet.CollectGifts(answer.userHeartBoxHistory);
    std::erase_if(wallet.heartBoxes, checkExFire);

    if (changed || !gifts.empty()) {
        SyncData();
    } else {
        // With nothing to tell the server, the record is saved under the server's version, so the
        // next start does not mistake it for newer.
        SaveLocalData(syncVer);
    }
    if (gifts.empty()) {
        UserInfo.isInitialized = true;
    } else {
        // The record counts as ready only when the checkout of the gifts has called back.
        CheckOutHeartHistory(gifts, Bind([this] { UserInfo.isInitialized = true; }));
    }
}

bool FrizoUserInfoManager::checkExFire(const UserHeartBox& box) {
    return SecondsSince(box.clientCreatedDt) >= FrizoGoods::kHeartBoxLifeSeconds;
}

void FrizoUserInfoManager::FetchAdsData() {
    UserInfo.adsInfo.isInitialized = false;
    // After a failure the two dates keep their values and only the flag rises.
    const auto finish = Bind([this](const auto&) { UserInfo.adsInfo.isInitialized = true; });
    const auto take = Bind([this](const AdsInfoFetchResponse& answer) {
        UserInfo.adsInfo.todaysMagicAdDt = answer.adsInfo->todaysMagicAdDt;
        UserInfo.adsInfo.continueGameAdDt = answer.adsInfo->continueGameAdDt;
        UserInfo.adsInfo.isInitialized = true;
    });
    StartRoutine(Network().FetchAdsData(take, finish));
}

void FrizoUserInfoManager::FetchDailyMissionData() {
    UserInfo.dailyMissionInfo.isInitialized = false;
    // Fixed when the request is made, so an answer that arrives after midnight is still booked to
    // the day it was asked for.
    const int today = ServerSyncTimeManager::Today();
    const auto take = Bind([this, today](const std::optional<DailyMissionFetchResponse>& answer) {
        FrizoDailyMissionInfo& mission = UserInfo.dailyMissionInfo;
        mission.LoadInfo();
        // A dirty mission keeps the device's figures, and the server's answer is passed over.
        if (answer && !mission.IsDirty) {
            // If the server has no mission for the day, the device's current figure stands in, so
            // progress is not set back to 0.
            const UserDailyMission known =
                answer->userDailyMission.value_or(UserDailyMission{.progressValue = mission.missionCurrentFigure});
            mission.ServerSync(today, known.rewardCompleted == "Y", known.rewardDt, known.progressValue);
        }
        mission.isInitialized = true;
    });
    StartRoutine(Network().FetchDailyMission({today}, take));
}

void FrizoUserInfoManager::FetchTreasurehuntData(int64_t eventSeq, OnDone recvCallback) {
    const auto take = Bind([=, this](const std::optional<TreasurehuntFetchResponse>& answer) {
        if (answer) {
            // An answer without a record starts an unclaimed one for this event; with no answer,
            // the record in memory stays.
            UserInfo.userTreasureHunt =
                answer->userTreasureHunt.value_or(UserTreasurehunt{.eventSeq = eventSeq, .rewardCompleted = "N"});
        }
        CallIfSet(recvCallback);
    });
    StartRoutine(Network().FetchTreasurehunt({eventSeq}, take));
}

void FrizoUserInfoManager::FetchCheckMateData(int64_t eventSeq, OnDone recvCallback) {
    const auto take = Bind([=, this](const std::optional<CheckMateFetchResponse>& answer) {
        if (answer) {
            std::ranges::copy(answer->userCheckmates, std::back_inserter(UserInfo.userCheckMates));
            // Set only after an answer, so a failed fetch is not taken for a run with nothing
            // claimed.
            UserInfo.fetchedCheckMateSeq = eventSeq;
        }
        CallIfSet(recvCallback);
    });
    StartRoutine(Network().FetchCheckMate({eventSeq}, take));
}

void FrizoUserInfoManager::FetchLevel(int level) {
    const auto take =
        Bind([this](const UserLevelEpisodeResponse& answer) { UserInfo.StageInfo.userlevels = answer.userLevels; });
    StartRoutine(Network().UserLevelEpisode(Table<FrizoEpisodeTable>().GetEpisodeWithStage(level)->num, take));
}

Routine FrizoUserInfoManager::TempAssetLoad() {
    www = Bundle::Open("frizostage");
    wwwCheckMate = Bundle::Open("checkmate");
    wwwBoss = Bundle::Open("bossstage");
    // Raised after all three are opened, so a listener can use each of them at once.
    OnStageBundlesOpened().Raise();
    co_return;
}

Event<>& FrizoUserInfoManager::OnStageBundlesOpened() {
    return Use<StartEvents>().stageBundlesOpened;
}

}  // namespace frizo
