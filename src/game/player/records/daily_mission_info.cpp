/*
 * Tracks today's mission in two parts: the saved figure for the day, and the count won in the
 * stage being played. StartStage clears the stage's count and notes the try, IncreaseMissionCount
 * or SetMissionCount fills it, and ApplyMissionCount moves it into the day's figure. The figures
 * belong to eventDay, and loading them on another day starts the mission afresh.
 */
#include "game/player/records/daily_mission_info.h"

#include "game/foundation/save/save_local_util.h"
#include "game/foundation/user_permission.h"
#include "game/player/records/daily_mission_table.h"
#include "game/player/user_info.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

using Store = FrizoSaveLocalUtil;

constexpr int kAllStars = 3;

FrizoDailyMissionData TodaysMission() {
    return Table<FrizoDailyMissionTable>().GetTodaysMission();
}

bool IsSwitchedOn() {
    return UserPermission::Allows(UserPermission::Permission::DailyMission);
}

bool CountsInStage(int stageId) {
    return IsSwitchedOn() && stageId >= Player().constValue.UnlockedDailyMissionLevel;
}

// How often in a row the stage has been started; 0 when the last one started was another.
int TriesAt(int stageId) {
    // With nothing saved, the default makes the stage match itself, and the count then falls back
    // to 0.
    const bool isLastStarted = Store::GetValue(Store::strUserDailyMissionStageID, stageId) == stageId;
    return isLastStarted ? Store::GetValue(Store::strUserDailyMissionStageTryCount, 0) : 0;
}

}  // namespace

void FrizoDailyMissionInfo::LoadInfo() {
    IsDirty = Store::GetValue(Store::strUserDailyMissionDirty, false);
    eventDay = Store::GetValue(Store::strUserDailyMissionEventDay, ServerSyncTimeManager::Today());
    // Until the server has been asked, today's reward may have been claimed on another device.
    isRewarded = Store::GetValue(Store::strUserDailyMissionIsRewarded, true);
    missionCurrentFigure = Store::GetValue(Store::strUserDailyMissionCurrentFigure, 0);
    dailyMissionRewardDt = Store::GetValue(Store::strUserDailyMissionCachedTime, int64_t{0});
    // Not saved, but taken from today's mission on each load.
    missionMaxFigure = TodaysMission().missionTargetFigure;
    if (!CheckDataIsValid()) {
        BeginToday();
        // Progress left from another day no longer counts, so it is not kept as a pending change.
        IsDirty = false;
    }
}

void FrizoDailyMissionInfo::SaveInfo() const {
    Store::SaveValue(Store::strUserDailyMissionDirty, IsDirty);
    Store::SaveValue(Store::strUserDailyMissionEventDay, eventDay);
    Store::SaveValue(Store::strUserDailyMissionIsRewarded, isRewarded);
    Store::SaveValue(Store::strUserDailyMissionCachedTime, dailyMissionRewardDt);
    Store::SaveValue(Store::strUserDailyMissionCurrentFigure, missionCurrentFigure);
}

void FrizoDailyMissionInfo::BeginToday() {
    eventDay = ServerSyncTimeManager::Today();
    missionCurrentFigure = 0;
    missionMaxFigure = TodaysMission().missionTargetFigure;
    isRewarded = false;
    dailyMissionRewardDt = 0;
}

// Unlike the new day that LoadInfo begins, this one is marked dirty and written at once.
void FrizoDailyMissionInfo::RefreshEventDay() {
    BeginToday();
    IsDirty = true;
    SaveInfo();
}

void FrizoDailyMissionInfo::ServerSync(int day, bool rewarded, int64_t rewardDt, int figure) {
    IsDirty = false;
    eventDay = day;
    isRewarded = rewarded;
    dailyMissionRewardDt = rewardDt;
    missionCurrentFigure = figure;
    SaveInfo();
    // Loading again sets the target figure and checks the day: if the server's day is not today,
    // today's mission begins instead.
    LoadInfo();
}

bool FrizoDailyMissionInfo::CheckDataIsValid() const {
    return eventDay == ServerSyncTimeManager::Today();
}

eDailyMissionType FrizoDailyMissionInfo::GetCurrentMissionType() {
    return TodaysMission().dailyMissionType;
}

void FrizoDailyMissionInfo::StartStage(int stageId) {
    ResetInGameCount();
    StageTry(stageId);
}

void FrizoDailyMissionInfo::StageTry(int stageId) {
    // The count must be written before the stage ID, since TriesAt compares with the old ID. After
    // 3 tries at stage 12, starting stage 15 saves 1, and starting it again saves 2. With the ID
    // written first, stage 15 would carry on from 3.
    Store::SaveValue(Store::strUserDailyMissionStageTryCount, TriesAt(stageId) + 1);
    Store::SaveValue(Store::strUserDailyMissionStageID, stageId);
}

bool FrizoDailyMissionInfo::IsEnableIncreaseMissionCount() const {
    return IsSwitchedOn() && GetMissionCount() < missionMaxFigure;
}

void FrizoDailyMissionInfo::IncreaseMissionCount() {
    if (!isRewarded && GetMissionCount() < missionMaxFigure) {
        ++inGameMissionCount;
    }
}

// Sets the count for missions judged by a stage's result, and leaves it alone for other types. The
// count is replaced, not added to: 6 turns left make it 6. A first-try win needs exactly one noted
// try, so StageTry must have run before.
void FrizoDailyMissionInfo::SetMissionCount(int stageId, int remainTurn, int starGrade) {
    if (!CountsInStage(stageId) || GetMissionCount() >= missionMaxFigure) {
        return;
    }
    using enum eDailyMissionType;
    const eDailyMissionType type = GetCurrentMissionType();
    if (type == CollectRemainingMove) {
        inGameMissionCount = remainTurn;
    } else if ((type == Count3StarClear && starGrade >= kAllStars) || (type == WinFirstTry && TriesAt(stageId) == 1)) {
        inGameMissionCount = 1;
    }
}

bool FrizoDailyMissionInfo::ApplyMissionCount() {
    if (isRewarded || inGameMissionCount == 0) {
        return false;
    }
    // Taking the count resets it, so a second call adds nothing: a figure of 4 with 3 won becomes
    // 7, and the next call returns false. Nothing is saved here; that is left to SaveInfo.
    missionCurrentFigure += std::exchange(inGameMissionCount, 0);
    IsDirty = true;
    return true;
}

bool FrizoDailyMissionInfo::AbleMission(int stageId) const {
    if (!CountsInStage(stageId) || IsFull()) {
        return false;
    }
    // A first-try mission is still open before the stage is started, at 0 tries, and during the
    // first try, at 1. The other types need something counted in this stage.
    return GetCurrentMissionType() == eDailyMissionType::WinFirstTry ? TriesAt(stageId) <= 1 : inGameMissionCount > 0;
}

}  // namespace frizo
