#pragma once

#include <cstdint>

#include "engine/core/named_enum.h"

namespace frizo {

// clang-format off
NAMED_ENUM_CLASS(eDailyMissionType,
    None, CreateRocket, WinFirstTry, CreateBomb, CollectRemainingMove, CreateMirrorBall, Count3StarClear,
    MakeDoubleMirrorBall);
// clang-format on

// The player's progress in today's mission. What a stage adds counts only once the stage is won.
struct FrizoDailyMissionInfo {
    int eventDay = 0;  // yyyymmdd at UTC-5.
    int missionCurrentFigure = 0;
    int missionMaxFigure = 0;
    int inGameMissionCount = 0;  // Of the stage in play. Never saved.
    bool isRewarded = false;
    int64_t dailyMissionRewardDt = 0;
    bool IsDirty = false;  // The server has yet to hear of a change.
    bool isInitialized = false;

    // What was saved on another day loads as today's mission, not yet begun.
    void LoadInfo();
    void SaveInfo() const;
    void RefreshEventDay();
    void ServerSync(int day, bool rewarded, int64_t rewardDt, int figure);
    // Whether the record is today's.
    bool CheckDataIsValid() const;
    static eDailyMissionType GetCurrentMissionType();

    void StartStage(int stageId);
    void ResetInGameCount() { inGameMissionCount = 0; }
    // Counts the tries at one stage in a row.
    static void StageTry(int stageId);
    bool IsEnableIncreaseMissionCount() const;
    void IncreaseMissionCount();
    // Counts the missions that the result of a won stage decides.
    void SetMissionCount(int stageId, int remainTurn, int starGrade);
    // Commits the stage's count. False when there was nothing to commit.
    bool ApplyMissionCount();
    // Whether leaving the stage would lose progress.
    bool AbleMission(int stageId) const;

    int GetMissionCount() const { return missionCurrentFigure + inGameMissionCount; }
    // A day without a mission is never full.
    bool IsFull() const { return missionMaxFigure > 0 && missionCurrentFigure >= missionMaxFigure; }
    FrizoDailyMissionInfo Clone() const { return *this; }

  private:
    void BeginToday();
};

}  // namespace frizo
