/*
 * Sells boosters and items for gold, at a price and in a quantity that depend on where the sale
 * takes place. A sale looks up the price, makes sure that the wallet has room, takes the gold,
 * adds the goods, and then syncs and logs. A step that fails ends the sale before the wallet has
 * changed, and the result tells the popup why.
 */
#include "game/player/shop/gold_sale.h"

#include "game/analytics/firebase_manager.h"
#include "game/foundation/tables/table_manager.h"
#include "game/player/user_info_manager.h"
#include "game/screens/overlays/toast_message.h"

namespace frizo {
namespace {

constexpr int kSoldInLobby = 3;
constexpr int kSoldInStage = 2;

struct Price {
    eGoodsType goods;
    int inLobby;
    int inStage;
};

// A price pays for the whole bundle, not for one piece: a hammer costs 200 for three in the lobby
// and 150 for two in a stage.
constexpr Price kPrices[] = {
    {eGoodsType_BOOSTER_FIREWORK, 100, 150},   {eGoodsType_BOOSTER_BOMB, 150, 200},
    {eGoodsType_BOOSTER_MIRRORBALL, 200, 300}, {eGoodsType_GAME_HAMMER, 200, 150},
    {eGoodsType_GAME_PUNCH, 400, 300},         {eGoodsType_GAME_IRON, 400, 300},
    {eGoodsType_GAME_SHUFFLE, 100, 300},
};

void LogSale(eGoodsType goods) {
    LogPairs pairs = WithUserInfo();
    pairs.emplace_back(Player().ChampionsLeagueInfo.bIsChampionsLeague ? "Stage" : "Level",
                       std::string(GetStringValue(goods).value_or("")));
    FrizoFirebaseManager::LogCustomEvent("Purchase", pairs);
}

}  // namespace

int GoldPriceOf(eGoodsType goods, SalePlace place) {
    const Price* const price = FindRow(kPrices, &Price::goods, goods);
    if (!price) {
        return 0;
    }
    return place == SalePlace::Lobby ? price->inLobby : price->inStage;
}

SaleResult SellForGold(eGoodsType goods, SalePlace place) {
    FrizoGoods& wallet = Player().GoodsInfo;
    const int price = GoldPriceOf(goods, place);
    // Goods without a row have price 0 and are refused here, or they would be given away for
    // nothing.
    if (price == 0 || !wallet.HasRoomFor(goods)) {
        ShowToast(FrizoUIToastMessage::kMiddle, "Toast_ItemsFull");
        return SaleResult::NoRoom;
    }
    const bool inLobby = place == SalePlace::Lobby;
    if (!wallet.ConsumeGoods(eGoodsType_GOLD, price, inLobby ? "Out Game Purchase" : "InGame Purchase")) {
        return SaleResult::TooLittleGold;
    }
    wallet.AddUserGoods(goods, inLobby ? kSoldInLobby : kSoldInStage, "Purchase");
    FrizoUserInfoManager::Instance()->SyncData();
    LogSale(goods);
    return SaleResult::Sold;
}

void ShowGoodsIcon(const std::vector<Handle<Node>>& icons, eGoodsType goods) {
    const std::string name = EnumName(goods);
    // A name ending in "_BOMB" gives "bomb". Without an underscore, rfind returns npos, which plus
    // 1 wraps to 0, so the whole name is used.
    const std::string token = ToLower(name.substr(name.rfind('_') + 1));
    for (const Handle<Node>& icon : icons) {
        icon->SetActive(Contains(icon->Name(), token));
    }
}

}  // namespace frizo
