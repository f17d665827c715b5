#pragma once

#include <functional>

#include "game/player/shop/gold_sale.h"

namespace engine {
class Label;
}

// What the no-heart dialogs of the lobby and of a stage have in common. Nothing is taken for hearts that do not fit.
namespace frizo {

class CountdownTimer;

// False, with a toast, while the feature switch is off.
bool IsHeartRefillAllowed();
// For gold, as many as are missing.
SaleResult RefillHearts();
// Opens the oldest gift. False without one, or without room.
bool UseGiftHeart();

SaleResult BuyEvilHeart();
// Shows the time until the daily refill of the boss hearts, and carries that out when it comes.
void CountDownToEvilHearts(CountdownTimer& timer, Handle<Label> label, std::function<void()> onRefilled);

}  // namespace frizo
