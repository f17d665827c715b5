// The commands that set the player up and tell how they stand.
#include <charconv>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "game/player/user_info_manager.h"

namespace frizo::drive {
namespace {

constexpr double kSecondsPerHour = 3600;

FrizoUserInfo& LoadedPlayer(Driver& driver) {
    driver.NeedGame();
    if (!FrizoUserInfoManager::Instance() || !Player().isInitialized) {
        throw CommandError("the player is not loaded yet");
    }
    return Player();
}

// A player who got this far has had the lobby's lessons on the way: "level 9" has seen them all, so that a
// scenario about something else meets none. "level 9 new" has seen none, as a player who has just arrived.
void Level(Driver& driver, Arguments& arguments, Json&) {
    const int level = arguments.Int();
    if (level < 1) {
        throw CommandError("levels begin at 1");
    }
    const std::string arrival = arguments.IsEmpty() ? "" : arguments.Word();
    if (!arrival.empty() && arrival != "new") {
        throw CommandError("a level is followed by nothing or by new");
    }
    FrizoUserInfo& player = LoadedPlayer(driver);
    player.StageInfo.UpdateStageInfo(level);
    // The enum's first and last members are bounds, not lessons: the game drops a saved bound as damage.
    for (const eOutGameTutorialType lesson : EnumValues<eOutGameTutorialType>()) {
        const FrizoUserOutTutorialInfo seen{lesson};
        if (arrival.empty() && seen.IsInRange() && !player.IsShowTutorial(lesson)) {
            player.lUserOutTutorialInfo.push_back(seen);
        }
    }
    FrizoUserInfoManager::Instance()->SyncData();
}

// By number or by name: "3001", "GOLD_FREE" or "gold_free".
eGoodsType GoodsType(Arguments& arguments) {
    const std::string word = arguments.Word();
    int number = 0;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (fault == std::errc{} && end == word.data() + word.size()) {
        return static_cast<eGoodsType>(number);
    }
    if (const std::optional<eGoodsType> type = ParseEnum<eGoodsType>(word)) {
        return *type;
    }
    throw CommandError("no goods are called " + word);
}

// Infinite hearts are a boost with an end, not a count in the wallet.
std::optional<double> InfiniteHeartHours(eGoodsType type) {
    constexpr std::pair<eGoodsType, double> kPeriods[] = {{eGoodsType_INFINITE_HEART_12, 12},
                                                          {eGoodsType_INFINITE_HEART_24, 24}};
    for (const auto& [boost, hours] : kPeriods) {
        if (boost == type) {
            return hours;
        }
    }
    return std::nullopt;
}

// A negative count takes goods away; infinite hearts last their hours times the count.
void Give(Driver& driver, Arguments& arguments, Json&) {
    const eGoodsType type = GoodsType(arguments);
    const int count = arguments.Int();
    FrizoGoods& wallet = LoadedPlayer(driver).GoodsInfo;
    bool done = false;
    if (const auto hours = InfiniteHeartHours(type)) {
        Player().userExpireInfo.SetInfiniteHeart(true, *hours * count * kSecondsPerHour);
        done = count > 0;
    } else if (type == eGoodsType_HEART_KEEP) {
        done = wallet.AddHeartKeep(ContentType::TodayMagic, count);
    } else if (count < 0) {
        done = count != INT_MIN && wallet.ConsumeGoods(type, -count);
    } else {
        done = wallet.AddUserGoods(type == eGoodsType_GOLD ? eGoodsType_GOLD_FREE : type, count);
    }
    if (!done) {
        throw CommandError("the wallet refuses " + EnumName(type));
    }
    FrizoUserInfoManager::Instance()->SyncData();
}

void State(Driver& driver, Arguments&, Json& answer) {
    driver.NeedGame();
    if (!FrizoUserInfoManager::Instance()) {
        return;
    }
    const FrizoGoods& wallet = Player().GoodsInfo;
    answer["level"] = Player().StageInfo.nLastStageID;
    answer["hearts"] = wallet.Count(eGoodsType_HEART_NOW);
    answer["gold"] = wallet.GetGold();
    answer["nextHeart"] = std::lround(wallet.GetRemainTime());
    answer["giftHearts"] = wallet.heartBoxes.size();
    for (const auto& [type, goods] : wallet.dUserGoods) {
        answer["goods"][EnumName(type).substr(std::size("eGoodsType"))] = goods.nCount;
    }
    answer["boosters"] = Json::array();
    for (const auto& [booster, chosen] : Player().StageInfo.dStageBoosterInfo) {
        if (chosen) {
            answer["boosters"].push_back(EnumName(booster).substr(std::size("eGoodsType")));
        }
    }
}

const Driver::Commands kCommands = {{"level", Level}, {"give", Give}, {"state", State}};

}  // namespace
}  // namespace frizo::drive
