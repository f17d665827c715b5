/*
 * Decides whether the pack of the player's stage is on offer, and draws the goods of a bought one.
 * The stage and the closed level live in the player's data, the packs and weights in
 * FrizoSpecialShopTable. Offers look up the exact stage, while DrawPack searches backwards from
 * it.
 */
#include "game/player/shop/milestones/special_shop_manager.h"

#include "game/player/user_info_manager.h"

namespace frizo {
namespace {

int CurrentStage() {
    return Player().StageInfo.nLastStageID;
}

const SpecialShopData* PackOf(int stage) {
    return FindRow(Table<FrizoSpecialShopTable>().dataList, &SpecialShopData::openLevel, stage);
}

// The first pack for a player who has reached none, as after a change of account.
const SpecialShopData& LastPackReached() {
    // With a row at openLevel 17 and none at 18 to 20, a player at stage 20 gets the row of 17.
    for (int stage = CurrentStage(); stage > 0; --stage) {
        if (const SpecialShopData* const pack = PackOf(stage)) {
            return *pack;
        }
    }
    return Table<FrizoSpecialShopTable>().dataList.at(0);
}

}  // namespace

REGISTER_COMPONENT(FrizoSpecialShopManager);

bool FrizoSpecialShopManager::CheckDollarShopShowable() {
    return std::ranges::count(Table<FrizoSpecialShopTable>().dollarShopOpenLevels, CurrentStage()) > 0 &&
           CurrentStage() != Player().specialShopInfo.closedDollarShopLevel;
}

const SpecialShopData* FrizoSpecialShopManager::GetDollarShopInfo() {
    return PackOf(CurrentStage());
}

const SpecialShopData* FrizoSpecialShopManager::GetNextDollarShopInfo() {
    return PackOf(CurrentStage() + kStagesBetweenPacks);
}

void FrizoSpecialShopManager::SetDollarShopConfirmed() {
    // The whole struct is replaced, so a member not named here returns to its default.
    Player().specialShopInfo = {.closedDollarShopLevel = CurrentStage(), .isDollarShopPurchased = true};
    FrizoUserInfoManager::Instance()->SyncData();
}

FrizoSpecialShopManager::Goods FrizoSpecialShopManager::GetPurchasedRandomItem(const SpecialShopData& data) {
    const FrizoSpecialShopTable& table = Table<FrizoSpecialShopTable>();
    Goods drawn;
    for (int draw = 0; draw < data.itemCount; ++draw) {
        int roll = Random::Range(1, table.TotalProb() + 1);
        for (const auto& [goods, weight] : table.probs) {
            // Each weight is a slice of the total. With weights 30 and 70, a roll of 45 passes the
            // first, drops to 15 and lands in the second.
            if (weight >= roll) {
                ++drawn[goods];
                break;
            }
            roll -= weight;
        }
    }
    return drawn;
}

void FrizoSpecialShopManager::Purchase(const std::string& productId, FrizoIAPManager::ResultCallback callback,
                                       std::function<void()> btnCallback) {
    FrizoIAPManager::Instance()->BuyProduct(productId, false, std::move(callback), std::move(btnCallback));
}

const FrizoSpecialShopManager::Goods& FrizoSpecialShopManager::DrawPack() {
    const SpecialShopData& pack = LastPackReached();
    dollarshopResult.clear();
    if (pack.coinCount != 0) {
        dollarshopResult[eGoodsType_GOLD_PAID] = pack.coinCount;
    }
    // A drawn item of the paid gold type adds to the pack's own amount instead of replacing it.
    for (const auto& [goods, count] : GetPurchasedRandomItem(pack)) {
        dollarshopResult[goods] += count;
    }
    // A pack of level 17 drawn at stage 20 closes level 17, and the flag is false because 17 is
    // not the current stage.
    Player().specialShopInfo = {.closedDollarShopLevel = pack.openLevel,
                                .isDollarShopPurchased = pack.openLevel == CurrentStage()};
    return dollarshopResult;
}

}  // namespace frizo
