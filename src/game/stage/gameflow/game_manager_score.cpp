// Points, the praise for a good move, and specials counted for the daily mission.
#include <bitset>

#include "game/lobby/events/daily_mission/item_count.h"
#include "game/player/user_info_manager.h"
#include "game/stage/effects/changes/match_effect.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/presentation.h"
#include "game/stage/gameflow/rules/special_reach.h"
#include "game/stage/ingame_ui/hud/star_info.h"

namespace frizo {

using namespace flow;

namespace {

// Turns destroyed blocks, combinations and leftover moves into points, measures how many goal
// items a move brought, and advances the daily mission. Points run from AddScore or AddScoreSkip
// into SetScore, which stores the total and refreshes the star display. For praise, the
// AddCheckPraise methods gather blocks and cells during a move; CheckEncourage then counts them
// through CountPraisedItems, sets the level and empties both collections for the next move. Both
// AddDailyMissionCount methods put outdated mission data in order first and then share
// CountForDailyMission.
constexpr int kColourScore = 10;

// Every other obstacle is worth nothing.
constexpr std::pair<eBlockType, int> kObstacleScores[] = {
    {eBlockType_BALL, 500},         {eBlockType_DOLL, 2500},       {eBlockType_GIANT_DOLL, 10000},
    {eBlockType_PIGEON, 500},       {eBlockType_COLOR_BALL, 500},  {eBlockType_BULB, 500},
    {eBlockType_BUBBLE_GUM, 500},   {eBlockType_COLOR_BOX, 500},   {eBlockType_PINATA, 1000},
    {eBlockType_LAYERBOX, 500},     {eBlockType_CHOCOLATE, 250},   {eBlockType_PAINT, 500},
    {eBlockType_KING_PINATA, 5000}, {eBlockType_SNAILBRO, 500},    {eBlockType_BOWLINGPIN, 1000},
    {eBlockType_AVOCADO, 500},      {eBlockType_METALBOX, 1000},   {eBlockType_JAR, 500},
    {eBlockType_SAFE, 500},         {eBlockType_BILLBOARD, 500},   {eBlockType_TOYROCKET, 2500},
    {eBlockType_CRAZYCOW, 7000},    {eBlockType_TOXIC_SLIME, 500}, {eBlockType_MONEY_JAR, 500}};

struct CombinationScore {
    int value;
    int madeOf;  // What its own specials are worth singly; only further ones add to the score.
};

// By eSpecialMatchType.
constexpr CombinationScore kCombinations[] = {{0, 0},       {250, 250},   {250, 250},   {500, 500},
                                              {1000, 1000}, {1000, 500},  {1500, 750},  {2000, 1000},
                                              {2500, 1250}, {3000, 1500}, {10000, 2000}};

// What the specials that are left would score in the last bonus. Those that touch fire as one, and one that another
// strikes scores nothing of its own; no cell counts twice.
int EstimateSpecials() {
    // The total depends on the scan order, since the special met first claims its targets. A kind
    // worth 250 that strikes seven unvisited blocks, one of them a special, gives 250 + 6 * 10 =
    // 310.
    int points = 0;
    std::bitset<kCellCount> visited;
    for (const Handle<FrizoCell> cell : AllCells()) {
        if (visited[IndexOf(*cell)] || !HasSpecial(BlockIn(cell))) {
            continue;
        }
        const eSpecialMatchType kind = Stage().GetSpecialMatchType(cell);
        points += kind == eSpecialMatchType_SUPERMIRROR ? 0 : kCombinations[kind].value;
        // Partners are marked before the strikes are worked out; otherwise they would be taken for
        // targets or start a group of their own later in the scan.
        for (const Handle<FrizoCell> partner : Stage().GetNearSpecialCell(cell)) {
            visited.set(IndexOf(*partner));
        }
        for (const Handle<FrizoCell> target : AllCells()) {
            const FrizoBlockBase* const block = BlockIn(target);
            if (block && !visited[IndexOf(*target)] && Strikes(kind, *cell, *target)) {
                // Marking a struck special is what makes the outer loop pass over it, so its own
                // value is never added.
                visited.set(IndexOf(*target));
                points += HasSpecial(block) ? 0 : kColourScore;
            }
        }
    }
    return points;
}

bool LeavesByAnExit(const FrizoBlockBase* block) {
    // A giant doll answers through its start block alone, so its other blocks do not count as
    // further dolls.
    return Is(block, eBlockType_DOLL) || Is(block, eBlockType_TOYROCKET) || Is(block, eBlockType_VIMP) ||
           (Is(block, eBlockType_GIANT_DOLL) && block->blockInfo.bIsLargeStart);
}

eDailyMissionType MissionToCreate(eSpecial special) {
    switch (special) {
        case eSpecial_BOMB:
            return eDailyMissionType::CreateBomb;
        case eSpecial_MIRRORBALL:
            return eDailyMissionType::CreateMirrorBall;
        // This also catches eSpecial_NONE, so the caller has to turn that away first or it would
        // count as a rocket.
        default:
            return eDailyMissionType::CreateRocket;
    }
}

void CountForDailyMission(Vec2 position, float delay, eDailyMissionType type) {
    FrizoDailyMissionInfo& mission = Player().dailyMissionInfo;
    if (mission.GetCurrentMissionType() == type && mission.IsEnableIncreaseMissionCount()) {
        // The display is optional: without it the count still rises. Play runs before the count is
        // raised.
        if (Ui().objDailyMission) {
            Ui().objDailyMission->Play(position, delay, type);
        }
        mission.IncreaseMissionCount();
    }
}

}  // namespace

// A special type outranks the block itself, so a coloured rocket block scores as a special and not
// as 10 points. The type is used as an index into kCombinations, so a new eSpecialMatchType needs
// its row at the same position. An obstacle without a row in kObstacleScores gives 0.
int FrizoGameManager::GetScoreWithBlock(const FrizoBlockInfo& blockInfo, eSpecialMatchType eSpecialType) {
    if (eSpecialType != eSpecialMatchType_NONE) {
        return kCombinations[eSpecialType].value;
    }
    if (blockInfo.IsMatchBlock()) {
        return kColourScore;
    }
    const auto row = std::ranges::find(kObstacleScores, blockInfo.type, &std::pair<eBlockType, int>::first);
    return row != std::end(kObstacleScores) ? row->second : 0;
}

void FrizoGameManager::SetScore(int score) {
    snUserScore = score;
    Ui().starInfo->UpdateAddScore();
}

// Points are dropped while the HUD's skip flag is set. Points that must arrive even then go
// through AddScoreSkip.
void FrizoGameManager::AddScore(int nAddScore) {
    if (!Ui().bIsSKip) {
        AddScoreSkip(nAddScore);
    }
}

void FrizoGameManager::AddScoreSkip(int nAddScore) {
    SetScore(snUserScore + nAddScore);
}

// The sum starts below zero by what the combination's own specials are worth, so the list must
// include those too. With madeOf 500 and three specials worth 250 each, -500 + 750 leaves 250
// extra points. A listed cell without a block adds nothing, and a block without a special adds its
// ordinary score.
void FrizoGameManager::GetExtraSpecialAddScore(const CellList& lSpecialCell, eSpecialMatchType eSpecialMatch) {
    int points = -kCombinations[eSpecialMatch].madeOf;
    for (const Handle<FrizoCell> cell : lSpecialCell) {
        if (const FrizoBlockBase* const block = BlockIn(cell)) {
            const FrizoBlockInfo& info = block->blockInfo;
            points += GetScoreWithBlock(info, FrizoGameStageManager::GetMatchTypeWithSpecial(info.special));
        }
    }
    AddScore(points);
}

void FrizoGameManager::GetAddScoreLastFrizo() {
    // The moves must be read before SetTurn(0) wipes them out. AddScoreSkip is used so that the
    // bonus is paid even while the HUD skips.
    AddScoreSkip(snTurn * kScorePerMoveLeft + EstimateSpecials());
    SetTurn(0);
}

void FrizoGameManager::AddCheckPraiseBlockInfo(Handle<FrizoCell> cell) {
    const FrizoBlockBase* const block = BlockIn(cell);
    // A block whose key was counted at an earlier check is left out here, so an obstacle that
    // takes several moves to clear is praised once.
    if (block && !lCheckBlockKey.contains(block->blockInfo.nCreateUniqueKey)) {
        dPreFrizoBlock.emplace(cell->strCellName, block->blockInfo);
    }
}

void FrizoGameManager::AddCheckPraiseCellInfo(Handle<FrizoCell> cell) {
    dPreFrizoCell.emplace(cell->strCellName, cell->cellInfo.subType);
}

void FrizoGameManager::CheckEncourage() {
    const int items = CountPraisedItems();
    // The loop does not stop at the first match, so the last step reached wins and nEncourageSteps
    // has to ascend. With steps of 3, 6 and 9, say, 7 items give level 1. If no step is reached,
    // eEncourageState keeps its value.
    for (size_t level = 0; level < nEncourageSteps.size(); ++level) {
        if (items >= nEncourageSteps[level]) {
            eEncourageState = static_cast<eEncourage>(level);
        }
    }
    // Emptied after the count, which reads both; entries left here would be counted again for the
    // next move's cells.
    dPreFrizoBlock.clear();
    dPreFrizoCell.clear();
    Ui().PlayPraise();
}

// The goal items of this move, and those that it has set on their way to an exit. No block counts twice.
int FrizoGameManager::CountPraisedItems() {
    int items = 0;
    const auto countOnce = [&](const FrizoBlockInfo& info) {
        // The insertion reports true just for a new key, which adds 1; a known key adds 0. The
        // keys outlive this call, so the rule holds across moves as well.
        items += lCheckBlockKey.insert(info.nCreateUniqueKey).second;
    };
    for (const auto& [name, info] : dPreFrizoBlock) {
        if (FindGoal(info.type)) {
            countOnce(info);
        }
    }
    for (const auto& [index, cell] : dPreDollGet) {
        // Dolls on their way count if the move also recorded some block. The doll test comes
        // before linkBlock is used, as the cell may have lost its doll since it was noted.
        if (!dPreFrizoBlock.empty() && FindGoal(eBlockType_DOLL) && Is(BlockIn(cell), eBlockType_DOLL)) {
            countOnce(cell->linkBlock->blockInfo);
        }
    }
    for (const auto& [name, subType] : dPreFrizoCell) {
        // Cells carry no unique key, so each recorded one that matches a goal adds 1.
        items += FindGoal(subType) != nullptr;
    }
    for (const Handle<FrizoCell> cell : AllCells()) {
        // This scan may meet dolls that the loop above has counted already; countOnce keeps them
        // from adding twice.
        if (FrizoBlockBase* const block = BlockIn(cell); LeavesByAnExit(block) && block->CheckPreDollGet(cell)) {
            countOnce(block->blockInfo);
        }
    }
    return items;
}

void FrizoGameManager::AddDailyMissionCount(Handle<FrizoBlockMatchEffect> MatchEffect) {
    // Without the eSpecial_NONE test, an effect that made no special would be counted as a rocket
    // by MissionToCreate.
    if (nStageId < Player().constValue.UnlockedDailyMissionLevel || MatchEffect->eSpecialType == eSpecial_NONE) {
        return;
    }
    // Outdated data is reset before counting, because CountForDailyMission reads the current
    // mission and the limit from it.
    if (FrizoDailyMissionInfo& mission = Player().dailyMissionInfo; !mission.CheckDataIsValid()) {
        mission.isRewarded = false;
        mission.ResetInGameCount();
    }
    CountForDailyMission(MatchEffect->GetNode().WorldPosition(), 0, MissionToCreate(MatchEffect->eSpecialType));
}

void FrizoGameManager::AddDailyMissionCount(Vec2 position, float delay, eDailyMissionType missionType) {
    if (nStageId < Player().constValue.UnlockedDailyMissionLevel) {
        return;
    }
    // Unlike the overload for effects, this one renews the data with RefreshEventDay. It too must
    // happen before the mission type is compared.
    if (FrizoDailyMissionInfo& mission = Player().dailyMissionInfo; !mission.CheckDataIsValid()) {
        mission.RefreshEventDay();
    }
    CountForDailyMission(position, delay, missionType);
}

}  // namespace frizo
