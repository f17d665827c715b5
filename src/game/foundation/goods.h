#pragma once

#include <optional>
#include <string_view>

#include "engine/core/named_enum.h"
#include "engine/data/json.h"

namespace frizo {

// The 1000s are boosters chosen before a stage, the 2000s items used in one, the 3000s hearts, gold and timed boosts.
// clang-format off
NAMED_ENUM(eGoodsType,
    eGoodsType_NONE = -1,
    eGoodsType_HEART_NOW = 3003,
    eGoodsType_HEART_KEEP = 100020,
    eGoodsType_GOLD = 100030,
    eGoodsType_STAR = 100040,
    eGoodsType_BOOSTER_FIREWORK = 1001,
    eGoodsType_BOOSTER_BOMB = 1002,
    eGoodsType_BOOSTER_MIRRORBALL = 1003,
    eGoodsType_GAME_HAMMER = 2001,
    eGoodsType_GAME_PUNCH = 2002,
    eGoodsType_GAME_IRON = 2003,
    eGoodsType_GAME_SHUFFLE = 2004,
    eGoodsType_GOLD_FREE = 3001,
    eGoodsType_GOLD_PAID = 3002,
    eGoodsType_INFINITE_HEART_12 = 3011,
    eGoodsType_INFINITE_HEART_24 = 3012,
    eGoodsType_EVIL_HEART = 3004);
// clang-format on

constexpr bool IsBooster(eGoodsType type) {
    return type >= eGoodsType_BOOSTER_FIREWORK && type <= eGoodsType_BOOSTER_MIRRORBALL;
}

constexpr bool IsGameItem(eGoodsType type) {
    return type >= eGoodsType_GAME_HAMMER && type <= eGoodsType_GAME_SHUFFLE;
}

// The name that analytics events carry for the goods.
std::optional<std::string_view> GetStringValue(eGoodsType type);

// An amount of one kind of goods.
struct FrizoGoodsInfo {
    eGoodsType eType = eGoodsType_NONE;
    int nCount = 0;

    bool operator==(const FrizoGoodsInfo&) const = default;

    JSON_FIELDS(eType, nCount)
};

}  // namespace frizo
