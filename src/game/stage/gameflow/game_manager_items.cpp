// The four items that the player aims at the board. None of them costs a move.
#include "game/analytics/firebase_manager.h"
#include "game/player/user_info_manager.h"
#include "game/stage/effects/items/car.h"
#include "game/stage/effects/items/fan.h"
#include "game/stage/effects/items/hammer.h"
#include "game/stage/effects/items/weight.h"
#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/presentation.h"

namespace frizo {

using namespace flow;

namespace {

constexpr int kFanSound = 141;

// The index is the distance from eGoodsType_GAME_HAMMER, so the names must keep the order of the
// enum. An item two places after the hammer gives "Weight". For goods outside these four, at()
// throws instead of reading past the array.
std::string AnalyticsName(eGoodsType item) {
    constexpr std::array kNames = {"Gun", "Car", "Weight", "Fan"};
    return kNames.at(item - eGoodsType_GAME_HAMMER);
}

// Takes its list by value, so erasing leaves the caller's list alone, and the remaining cells keep
// their order.
CellList Occupied(CellList cells) {
    std::erase_if(cells, [](Handle<FrizoCell> cell) { return !cell->linkBlock; });
    return cells;
}

template <class Effect>
Handle<Effect> ShowItemAt(std::string_view name, Handle<FrizoCell> cell) {
    return ShowEffect<Effect>(name, Stage().trBlockRoot, cell->GetNode().WorldPosition());
}

void SwingHammer(Handle<FrizoCell> cell) {
    ShowItemAt<FrizoItemEffect_Hammer>("FrizoBlockIngameItemGun", cell)->Init(cell);
}

void DriveCar(int row) {
    // back() needs a list that is not empty. The tapped cell provides for that, since CanUseItem
    // refuses the car on a cell without a block.
    const Handle<FrizoCell> start = Occupied(Row(row)).back();
    ShowItemAt<FrizoItemEffect_C>("IngameItemUse_Car", start)->Init(start);
    Shake(eRootShake_ITEM_CAR);
}

void DropWeight(int column) {
    // Starts at the first occupied cell of the column, where the car takes the last of its row.
    // The same check in CanUseItem keeps the list from being empty.
    const Handle<FrizoCell> start = Occupied(Column(column)).front();
    ShowItemAt<FrizoBlockSpecialEffect_Iron>("IngameItemUse_Iron", start)->Init(start);
    Shake(eRootShake_ITEM_WEIGHT1);
}

// The shuffle itself begins when the fan has blown.
void StartFan() {
    const Handle<Node> root = Stage().trBlockRoot;
    const auto fan = ShowEffect<FrizoItemEffect_Shuffle>("IngameItemUseEffect_4", root, root->WorldPosition());
    Ui().itemEffectObject = fan->GetNode();
    fan->Init();
    PlayEffectSound(kFanSound);
    Shake(eRootShake_ITEM_FAN);
}

}  // namespace

void FrizoGameManager::UseItem(Handle<FrizoCell> cell) {
    if (!CanUseItem(cell)) {
        return;
    }
    StartItem(cell);
    auto parameters = FrizoUserInfoManager::Instance()->GetUserInfoForLog();
    parameters.emplace_back(AnalyticsName(nSelectItemId), 1);
    FrizoFirebaseManager::LogCustomEvent("InGame", parameters);
    ++usedItems[nSelectItemId];
    // Stays last, because starting, logging and counting the item all read nSelectItemId.
    Ui().CancelItem();
}

// A tap that the item refuses leaves it selected and unspent.
bool FrizoGameManager::CanUseItem(Handle<FrizoCell> cell) const {
    if (nSelectItemId == eGoodsType_GAME_SHUFFLE) {
        return !CheckCreatingBlock();
    }
    const FrizoBlockBase* const block = BlockIn(cell);
    // The car and the weight need no more than a block in the cell; the rules by type below
    // concern the hammer alone.
    if (!block || nSelectItemId != eGoodsType_GAME_HAMMER) {
        return block != nullptr;
    }
    // What has to reach an exit cannot be broken, though a blind in front of it can.
    switch (block->blockInfo.type) {
        case eBlockType_GIANT_DOLL:
        case eBlockType_TOYROCKET:
        case eBlockType_VIMP:
            return static_cast<bool>(GetFrontBlindCell(cell));
        case eBlockType_DOLL:
            // A blind is not enough for a doll: its cell must be caged too.
            return GetFrontBlindCell(cell) && cell->IsCaged();
        default:
            return true;
    }
}

void FrizoGameManager::StartItem(Handle<FrizoCell> cell) {
    if (nSelectItemId == eGoodsType_GAME_SHUFFLE && !IsColour(BlockIn(cell))) {
        return;
    }
    // In a tutorial the item is free, so neither the goods nor the synced data change.
    if (!bIsTutorial) {
        Player().GoodsInfo.ConsumeGoods(nSelectItemId, 1, "InGame Item");
        FrizoUserInfoManager::Instance()->SyncData();
    }
    switch (nSelectItemId) {
        case eGoodsType_GAME_HAMMER:
            SwingHammer(cell);
            break;
        case eGoodsType_GAME_PUNCH:
            DriveCar(cell->pCoord.y);
            break;
        case eGoodsType_GAME_IRON:
            DropWeight(cell->pCoord.x);
            break;
        default:
            // Reached by the shuffle, the one item that also changes the game state here.
            StartFan();
            SetState(eState_SHUFFLE);
            break;
    }
}

}  // namespace frizo
