// Boosters: specials that are put on the board before the first move, or after a continue.
#include "game/player/user_info_manager.h"
#include "game/stage/effects/changes/booster_make_effect.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/presentation.h"
#include "game/stage/ingame_ui/tutorial/tutorial_manager.h"

namespace frizo {

using namespace flow;

namespace {

// The rocket comes from DrawRocket, the other two boosters have a fixed special. A goods type
// outside these three gives eSpecial_NONE.
eSpecial DrawSpecial(eGoodsType booster) {
    switch (booster) {
        case eGoodsType_BOOSTER_FIREWORK:
            return DrawRocket();
        case eGoodsType_BOOSTER_BOMB:
            return eSpecial_BOMB;
        case eGoodsType_BOOSTER_MIRRORBALL:
            return eSpecial_MIRRORBALL;
        default:
            return eSpecial_NONE;
    }
}

bool IsShownByTutorial(const FrizoCell& cell) {
    return std::ranges::any_of(Board().stageInfo.lTutorialInfo, [&](const FrizoNewTutorialInfo& step) {
        return step.bIsHightCell && std::ranges::any_of(step.dHighlightCellInfo, [&](const auto& highlight) {
                   return highlight.second.pPos == cell.pCoord;
               });
    });
}

}  // namespace

// Appends the boosters the player chose, marked as paid, then those from the crown rush, which are
// free. Sorting happens within each group, so a free booster never moves ahead of a chosen one.
void FrizoGameManager::BuildBoosterQueue() {
    areBoostersQueued = true;
    const auto enqueue = [this](std::vector<eGoodsType> types, bool paid) {
        std::ranges::sort(types);
        for (const eGoodsType type : types) {
            qBoosterType.push_back({type, paid});
        }
    };
    std::vector<eGoodsType> chosen;
    for (const auto& [type, selected] : Player().StageInfo.dStageBoosterInfo) {
        if (selected) {
            chosen.push_back(type);
        }
    }
    enqueue(chosen, true);

    auto& crownRush = Player().CrownRushInfo;
    const std::vector<FrizoGoodsInfo>* const crownGoods = crownRush.GetCrwonRushItem(crownRush.nCrownRushLevel);
    if (crownGoods && crownRush.GetIsCrown() && !bIsCheckMate && !bIsBossGame) {
        std::vector<eGoodsType> earned;
        for (const FrizoGoodsInfo& goods : *crownGoods) {
            // Turns a count into single entries: an nCount of 2 becomes two boosters in the queue.
            earned.insert(earned.end(), goods.nCount, goods.eType);
        }
        enqueue(earned, false);
    }
}

// The end of a tutorial asks again, when the boosters have long been placed and paid for.
void FrizoGameManager::CheckBooster() {
    if (!areBoostersQueued) {
        BuildBoosterQueue();
        SetStep(eStepWait_NEXT);
    }
}

void FrizoGameManager::CheckBoosterTutorial() {
    // Queues directly and so sets areBoostersQueued, which makes a later CheckBooster do nothing.
    BuildBoosterQueue();
    // Taking the whole queue leaves qBoosterType empty, so a later DoBooster does not place these
    // boosters again.
    const std::deque<QueuedBooster> boosters = std::exchange(qBoosterType, {});
    for (const QueuedBooster booster : boosters) {
        if (PayForBooster(booster)) {
            MakeTutorialBooster(booster.type);
        }
    }
    if (!boosters.empty()) {
        FrizoUserInfoManager::Instance()->SyncData();
    }
    FrizoTutorialManager::I()->Init();
    SetState(eState_USER);
}

void FrizoGameManager::DoBooster() {
    SetState(eState_READY);
    if (qBoosterType.empty()) {
        SetStep(eStepReady_NEXT);
    } else {
        StartRoutine(PlaceBoosters());
    }
}

// The last placing effect ends the READY state.
Routine FrizoGameManager::PlaceBoosters() {
    while (!qBoosterType.empty()) {
        const QueuedBooster booster = qBoosterType.front();
        // Popped before the attempt because SkipBooster reads an empty queue as the end. If the
        // second of two cannot be paid, the queue is empty by then and the step moves on.
        qBoosterType.pop_front();
        // Raised before the attempt, since SkipBooster lowers it; raised afterwards, it would undo
        // that and the wait below would go on.
        bIsBoosting = true;
        if (PayForBooster(booster)) {
            MakeBooster(booster.type);
        } else {
            SkipBooster();
        }
        co_await While([this] { return bIsBoosting; });
    }
    FrizoUserInfoManager::Instance()->SyncData();
}

// Takes one unit from the player's goods for a chosen booster and counts it in usedItems. A free
// one passes without touching either, and a failed payment is not counted.
bool FrizoGameManager::PayForBooster(QueuedBooster booster) {
    if (!booster.paid) {
        return true;
    }
    if (!Player().GoodsInfo.ConsumeGoods(booster.type, 1, "InGame Booster")) {
        return false;
    }
    ++usedItems[booster.type];
    return true;
}

void FrizoGameManager::SkipBooster() {
    bIsBoosting = false;
    if (qBoosterType.empty()) {
        SetStep(eStepReady_NEXT);
    }
}

int FrizoGameManager::GetRandomBoosterIndex() const {
    const CellList candidates = CellsWhere([this](Handle<FrizoCell> cell) {
        // Highlighted cells are left out while bIsTutorial is set, so that a booster does not
        // change a block the tutorial points at.
        return IsPlain(FreeBlockIn(cell)) && !(bIsTutorial && IsShownByTutorial(*cell));
    });
    // Gives -1 when no cell is suitable; the test comes first because the pick is dereferenced.
    return candidates.empty() ? -1 : IndexOf(*Random::Pick(candidates));
}

void FrizoGameManager::MakeBooster(eGoodsType eBoosterType) {
    const eSpecial special = DrawSpecial(eBoosterType);
    const int index = GetRandomBoosterIndex();
    if (index < 0) {
        // No effect will start here to end the wait in PlaceBoosters, so SkipBooster has to.
        SkipBooster();
        return;
    }
    const Handle<FrizoCell> cell = AllCells()[index];
    cell->linkBlock->blockInfo.special = special;
    const auto effect = ShowEffect<FrizoBlockBoosterMakeEffect>("FrizoBoosterMakeEffect", Stage().trBlockRoot,
                                                                cell->GetNode().WorldPosition());
    effect->Init(cell, special);
    qBoosterMakeType.push_back(effect);
}

// Swaps the block at once, with no effect and no bIsBoosting, since CheckBoosterTutorial places
// its boosters in one loop without waiting.
void FrizoGameManager::MakeTutorialBooster(eGoodsType eBoosterType) {
    const eSpecial special = DrawSpecial(eBoosterType);
    const int index = GetRandomBoosterIndex();
    if (index < 0) {
        return;
    }
    FrizoCell& cell = *AllCells()[index];
    FrizoBlockInfo info(cell.linkBlock->blockInfo.type);
    info.special = special;
    ReplaceBlock(cell, info);
}

}  // namespace frizo
