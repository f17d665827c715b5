// Recording how the stage went, and leaving it.
#include "game/analytics/firebase_manager.h"
#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/events/event_manager.h"
#include "game/foundation/user_permission.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/presentation.h"
#include "game/startup/loading_manager.h"
#include "game/teams/interaction_manager.h"

namespace frizo {

using namespace flow;

namespace {

using Reward = FrizoUILobbyItemGet::eRewardType;

// The limit applies to the stars held before a clear, not to the sum after it.
constexpr int kStarsThatFillTheChest = 20;

void Append(LogPairs& pairs, const LogPairs& more) {
    pairs.insert(pairs.end(), more.begin(), more.end());
}

// The order of the pairs is fixed here: PlayOn, present only after a continue, then the figures,
// the used items and nContinueCount. These go through WithUserInfo, and the goals are appended
// afterwards, so they come last.
void LogResult(const FrizoGameManager& game, std::string_view event, const LogPairs& figures, const LogPairs& goals) {
    LogPairs pairs;
    if (game.nContinueCount > 0) {
        pairs.push_back({"PlayOn", game.nContinueCount});
    }
    Append(pairs, figures);
    for (const auto& [item, count] : game.usedItems) {
        pairs.push_back({"Use_" + EnumName(item), count});
    }
    pairs.push_back({"nContinueCount", game.nContinueCount});
    pairs = WithUserInfo(std::move(pairs));
    Append(pairs, goals);
    FrizoFirebaseManager::LogCustomEvent(event, pairs);
}

void StampClearTime() {
    Player().StageInfo.userLastStageClearTimeStamp = ServerSyncTimeManager::NowMs();
    Player().StageInfo.SaveLocalStageInfo();
}

void ReportToRaces(FrizoEventManager& events, int stage, int stars) {
    // The team events need both the interaction manager in the scene and a team. The star race
    // below is updated either way.
    if (const auto teams = SceneInstance<FrizoInteractionManager>(); teams && teams->myTeam) {
        events.TeamChestUpdate(stage, stars);
        events.TeamRaceUpdate(stage, stars);
    }
    events.StarRaceUpdate(stage, stars);
}

void CollectStars(int stage, int stars) {
    FrizoGoods& wallet = Player().GoodsInfo;
    // Read before the stars are added, because the queued reward needs the old count.
    const int held = wallet.Count(eGoodsType_STAR);
    const bool isOpen = stage >= Player().constValue.UnlockedStarCollectLevel &&
                        UserPermission::Allows(UserPermission::Permission::StarCollect);
    // With 19 held the stars are still added, even if 3 come at once; with 20 held nothing is
    // added and no reward is queued.
    if (isOpen && held < kStarsThatFillTheChest && wallet.AddUserGoods(eGoodsType_STAR, stars)) {
        FrizoUILobbyItemGet::EnqueueReward(Reward::Star, stars, held, stars);
    }
}

void AdvanceCrownRush() {
    FrizoUserGameInfo& crownRush = Player().CrownRushInfo;
    if (!crownRush.GetIsCrown()) {
        return;
    }
    // At the top level the number stays put and IsDirty is not set, but the event below is still
    // logged.
    if (crownRush.nCrownRushLevel < FrizoUserGameInfo::kMaxCrownRushLevel) {
        ++crownRush.nCrownRushLevel;
        crownRush.IsDirty = true;
    }
    const Handle<FrizoNetworkManager> network = SceneInstance<FrizoNetworkManager>();
    FrizoFirebaseManager::LogCustomEvent("CrownRush", {{"GetActive", crownRush.nCrownRushLevel},
                                                       {"Level", Player().StageInfo.nLastStageID},
                                                       {"User_id", network ? network->userSeq : 0}});
}

// The server's answer may come after the stage has been left, so this needs nothing of it.
void PayCheckMateReward(int gold) {
    // Taken before the gold is added, as the reward is queued with the old balance. Queueing,
    // logging and syncing happen only if the wallet accepts the gold.
    const int64_t before = Player().GoodsInfo.GetGold();
    if (Player().GoodsInfo.AddUserGoods(eGoodsType_GOLD_FREE, gold, "CheckMate")) {
        FrizoFirebaseManager::LogCustomEvent("CheckMate", WithUserInfo({{"CoinFree", gold}}));
        FrizoUILobbyItemGet::EnqueueReward(Reward::CheckMate, 0, before, gold);
        FrizoUserInfoManager::Instance()->SyncData();
    }
}

void RecordCheckMateClear() {
    // Stamped before the event data is looked at, so the clear time is saved even when there is no
    // reward to ask for.
    StampClearTime();
    const Handle<FrizoEventManager> events = SceneInstance<FrizoEventManager>();
    if (!events || !events->cachedData || !events->cachedData->mstCheckmate) {
        return;
    }
    const auto& rewards = events->cachedData->mstCheckmate->rewardInfo;
    if (!rewards.empty() && rewards.front().itemId == eGoodsType_GOLD_FREE) {
        // The quantity is copied into the callback, since the callback may run after this function
        // has returned. Only the first reward is considered, and only if it is free gold.
        events->CheckMateSync([gold = rewards.front().itemQty] { PayCheckMateReward(gold); });
    }
}

void RecordBossClear() {
    FrizoUserBossStageInfo& boss = Player().BossStageInfo;
    // Progress moves only when the furthest boss stage is the one played. With nLastStageID and
    // nPlayStageID both 4 it becomes 5, while replaying stage 2 changes nothing. A fallback stage
    // does not count.
    if (boss.nLastStageID == boss.nPlayStageID && !Stage().bIsFallBackStage) {
        ++boss.nLastStageID;
        boss.SaveLocalStageInfo();
    }
}

}  // namespace

void FrizoGameManager::StageSuccess() {
    // exchange sets the flag and returns its old value, so a second call leaves at once and
    // nothing is recorded or rewarded twice.
    if (std::exchange(bIsSuccess, true)) {
        return;
    }
    if (bIsBossGame) {
        RecordBossClear();
    } else {
        if (nStarGrade < 1) {
            // Done before recording, so that a clear below one star is entered with at least the
            // score of the first star.
            SetScore(Board().stageInfo.nStarGetScore[0]);
        }
        // Recording must precede ReportClear, which applies the daily mission counts set in
        // RecordClear and then syncs.
        bIsCheckMate ? RecordCheckMateClear() : RecordClear();
        ReportClear();
    }
    if (!Ui().bIsSkip2) {
        Ui().SetZublyAni(eInGameZublyState_Success);
    }
}

// A league clear reports the next league level and leaves the normal stage progress alone; a
// normal clear advances it unless the stage is a fallback. All that follows applies to either
// kind. Without an event manager the races, the treasure hunt and the league update are skipped,
// but stars and local records are still saved.
void FrizoGameManager::RecordClear() {
    FrizoUserInfo& player = Player();
    const Handle<FrizoEventManager> events = SceneInstance<FrizoEventManager>();
    if (player.ChampionsLeagueInfo.bIsChampionsLeague) {
        if (events) {
            events->ChampionsLeagueUpdate(player.ChampionsLeagueInfo.nChampionLeagueLevel + 1);
        }
    } else if (!Stage().bIsFallBackStage) {
        FrizoUserInfoManager::Instance()->SyncLevel(nStageId, snUserScore, nStarGrade);
        // Passes on the stage after the one just cleared: clearing 12 hands over 13.
        player.StageInfo.UpdateStageInfo(nStageId + 1);
    }
    StampClearTime();
    player.lUserStageClearInfo.push_back({nStageId, nStarGrade});
    player.SaveLocalStageClearInfo();
    player.dailyMissionInfo.SetMissionCount(nStageId, nRemainTurn, nStarGrade);
    player.LevelUp = true;

    if (events) {
        ReportToRaces(*events, nStageId, nStarGrade);
    }
    CollectStars(nStageId, nStarGrade);
    if (events && events->TreasurehuntUpdate(nStageId)) {
        FrizoUILobbyItemGet::EnqueueReward(Reward::ZublinaPresent, 0, 0, 0);
    }
    MarkForcedQuit(false);
    AdvanceCrownRush();
    if (player.StageInfo.nLastStageID >= player.constValue.UnlockedStarSafe) {
        blsShowStarsafeAnim = player.starsafeInfo.Fill(nStarGrade);
    }
}

// Called for a checkmate as well, which logs one plain success event in place of the full figures.
void FrizoGameManager::ReportClear() const {
    if (Player().dailyMissionInfo.ApplyMissionCount()) {
        FrizoUILobbyItemGet::EnqueueReward(Reward::DailyMission, 0, 0, 0);
    }
    if (bIsCheckMate) {
        FrizoFirebaseManager::LogCustomEvent("CheckMate", {{"Success", 1}});
    } else {
        const LogPairs figures = {{"Remain_Turn", nRemainTurn},
                                  {"Used_Turn", snUsedTurn},
                                  {"Score", snUserScore},
                                  {"Star", nStarGrade},
                                  {"Level", nStageId}};
        LogResult(*this, "InGameSuccess", figures, {});
        LogLevelCompleted("completed", nRemainTurn);
    }
    // Comes last, so the sync follows the changes made by the daily mission above.
    FrizoUserInfoManager::Instance()->SyncData();
}

// Updates the UI first, by checkmate or ordinary failure, and then logs. Unlike the success event,
// this one carries the goals too. The parameter is unnamed because it is not used.
void FrizoGameManager::StageFail(bool /*flag*/) {
    bIsCheckMate ? Ui().OnFailCheckMate() : Ui().OnContinue();
    const LogPairs figures = {{"StartTime", startTime},
                              {"EndTime", ServerSyncTimeManager::NowMs()},
                              {"Level", nStageId},
                              {"Remain_Turn", nRemainTurn},
                              {"Used_Turn", snUsedTurn}};
    LogResult(*this, "InGameFail", figures, FrizoUserInfoManager::GetMissionInfoForLog());
    LogLevelCompleted("failed", snTurn);
}

void FrizoGameManager::LogLevelCompleted(std::string_view result, int movesLeft) const {
    if (const auto publisher = SceneInstance<TarvolinAnalyticsManager>()) {
        // Both times are in milliseconds, and the division drops the rest: 90500 gives 90 seconds.
        const int seconds = static_cast<int>((ServerSyncTimeManager::NowMs() - startTime) / 1000);
        publisher->LogEvent_GAME_LEVEL_COMPLETED(nStageId, snUsedTurn, result, nStarGrade, snUserScore, usedItems,
                                                 seconds, nContinueCount, movesLeft);
    }
}

// Hides the game and its UI before the load starts. A boss flag decides two things together: the
// boss progress is saved, and the load leads to the boss map and not to the lobby.
void FrizoGameManager::OnStageSuccess() {
    uiGameRoot->SetActive(false);
    Ui().uiUIRoot->SetActive(false);
    const FrizoUserBossStageInfo& boss = Player().BossStageInfo;
    const bool isFromBossMap = boss.bIsBossOn || boss.bIsMidBossOn;
    if (isFromBossMap) {
        boss.SaveLocalStageInfo();
    }
    FrizoLoadingManager::Instance()->OutGameLoad(
        isFromBossMap ? FrizoLoadingManager::kBackToBossMap : FrizoLoadingManager::kBackToLobby, false);
}

}  // namespace frizo
