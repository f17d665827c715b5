#pragma once

#include "game/foundation/goods.h"
#include "game/foundation/prelude.h"

// What the two popups that sell boosters and items for gold have in common.
namespace frizo {

// The lobby sells three at a time and a stage two, each by a price list of its own.
enum class SalePlace { Lobby, Stage };

enum class SaleResult { Sold, NoRoom, TooLittleGold };

// 0 for goods that are not for sale.
int GoldPriceOf(eGoodsType goods, SalePlace place);
// Takes no gold for goods that the wallet would refuse, and says so in a toast.
SaleResult SellForGold(eGoodsType goods, SalePlace place);
// Shows those icons whose name holds the last word of the goods' name, in lower case.
void ShowGoodsIcon(const std::vector<Handle<Node>>& icons, eGoodsType goods);

}  // namespace frizo
