/*
 * Gives each kind of goods its analytics name by searching a fixed table for the enum value.
 */
#include "game/foundation/goods.h"

#include "game/foundation/basics/enum_string_value.h"

namespace frizo {
namespace {

// The names do not follow the enumerators: eGoodsType_GAME_HAMMER is reported as "Gun" and
// eGoodsType_BOOSTER_MIRRORBALL as "Candy". A new kind of goods needs a row of its own here to
// have a name.
constexpr EnumStringValue<eGoodsType> kAnalyticsNames[] = {
    {eGoodsType_NONE, "None"},
    {eGoodsType_HEART_NOW, "HeartNow"},
    {eGoodsType_HEART_KEEP, "Life"},
    {eGoodsType_GOLD, "Coin"},
    {eGoodsType_STAR, "Star"},
    {eGoodsType_BOOSTER_FIREWORK, "Rocket"},
    {eGoodsType_BOOSTER_BOMB, "Bomb"},
    {eGoodsType_BOOSTER_MIRRORBALL, "Candy"},
    {eGoodsType_GAME_HAMMER, "Gun"},
    {eGoodsType_GAME_PUNCH, "Car"},
    {eGoodsType_GAME_IRON, "Weight"},
    {eGoodsType_GAME_SHUFFLE, "Fan"},
    {eGoodsType_GOLD_FREE, "CoinFree"},
    {eGoodsType_GOLD_PAID, "CoinPaid"},
    {eGoodsType_INFINITE_HEART_12, "InfiniteHeart12"},
    {eGoodsType_INFINITE_HEART_24, "InfiniteHeart24"},
    {eGoodsType_EVIL_HEART, "EvilHeart"},
};

}  // namespace

std::optional<std::string_view> GetStringValue(eGoodsType type) {
    return FindStringValue(kAnalyticsNames, type);
}

}  // namespace frizo
