/*
 * Keeps the counts of the player's goods and changes them for gains, spending and purchases.
 * Ordinary gains and spending test first, then change the count, save it, note the change for the
 * server and report it to analytics. Purchases go through GetPackage, which grants the goods, adds
 * any timed benefits and uploads the record once at the end. The counts are saved together with
 * the time of the next heart, so code that sets counts directly has to save afterwards.
 */
#include "game/player/wallet/goods.h"

#include <algorithm>
#include <limits>

#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/tables/purchase_table.h"
#include "game/player/shop/milestones/special_shop_manager.h"
#include "game/player/user_info_manager.h"

namespace frizo {
namespace {

using Store = FrizoSaveLocalUtil;

constexpr int kFirstGold = 200;
constexpr int kMaxHearts = 5;
constexpr int kMaxItems = 99;
constexpr int kUnlimited = std::numeric_limits<int>::max();

constexpr std::string_view kMilestonePackId = "Zubly Shop";
constexpr std::string_view kStarSafeId = "Star Safe";
constexpr std::string_view kPassIdPart = "Pass";
constexpr double kSecondsPerHour = 3600;
// Thirty days: 30 * 24 * 3600 = 2,592,000 seconds.
constexpr double kPassSeconds = 30 * 24 * kSecondsPerHour;

struct WalletEvents : Service {
    Event<> goldSpent;
};

struct Slot {
    eGoodsType type;
    int initial;
    int maximum;
};

// The wallet holds exactly these types. CountOf looks a type up without a test, so a type that is
// saved, loaded or granted needs a row here. eGoodsType_GOLD has none, being the sum of the free
// and paid rows.
constexpr Slot kSlots[] = {
    {eGoodsType_HEART_NOW, kMaxHearts, kMaxHearts}, {eGoodsType_GOLD_FREE, kFirstGold, kUnlimited},
    {eGoodsType_GOLD_PAID, 0, kUnlimited},          {eGoodsType_STAR, 0, kMaxItems},
    {eGoodsType_BOOSTER_FIREWORK, 0, kMaxItems},    {eGoodsType_BOOSTER_BOMB, 0, kMaxItems},
    {eGoodsType_BOOSTER_MIRRORBALL, 0, kMaxItems},  {eGoodsType_GAME_HAMMER, 0, kMaxItems},
    {eGoodsType_GAME_PUNCH, 0, kMaxItems},          {eGoodsType_GAME_IRON, 0, kMaxItems},
    {eGoodsType_GAME_SHUFFLE, 0, kMaxItems},        {eGoodsType_EVIL_HEART, kMaxHearts, kMaxHearts},
};

// Adds in 64 bits and cuts the sum to what an int can hold: 2,000,000,000 + 500,000,000 gives
// 2,147,483,647 instead of overflowing. The maximum of the slot plays no part here.
void AddUpToLimit(int& count, int amount) {
    count = static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, 0, kUnlimited));
}

}  // namespace

FrizoGoods::FrizoGoods() {
    for (const Slot& slot : kSlots) {
        dUserGoods[slot.type] = {slot.type, slot.initial};
        dMaxUserGoods[slot.type] = slot.maximum;
    }
}

FrizoGoodsInfo* FrizoGoods::GetUserGoodsInfo(eGoodsType type) {
    return dUserGoods.contains(type) ? &dUserGoods.at(type) : nullptr;
}

const FrizoGoodsInfo* FrizoGoods::GetUserGoodsInfo(eGoodsType type) const {
    return dUserGoods.contains(type) ? &dUserGoods.at(type) : nullptr;
}

int FrizoGoods::Count(eGoodsType type) const {
    const FrizoGoodsInfo* const goods = GetUserGoodsInfo(type);
    return goods ? goods->nCount : 0;
}

// Widened before adding, since either kind alone may reach the int limit.
int64_t FrizoGoods::GetGold() const {
    return int64_t{Count(eGoodsType_GOLD_FREE)} + Count(eGoodsType_GOLD_PAID);
}

// Returns a copy, so callers may change the wallet's counts while they loop over the result.
OrderedMap<eGoodsType, int> FrizoGoods::GetInstantItems() const {
    OrderedMap<eGoodsType, int> items;
    for (const auto& [type, goods] : dUserGoods) {
        if (IsBooster(type) || IsGameItem(type)) {
            items[type] = goods.nCount;
        }
    }
    return items;
}

bool FrizoGoods::HasRoomFor(eGoodsType type) const {
    if (type == eGoodsType_HEART_NOW && Player().userExpireInfo.isInfiniteHeart) {
        return false;
    }
    // The test for a held type comes first, because GetMaxUserGoods expects one.
    return dUserGoods.contains(type) && Count(type) < GetMaxUserGoods(type);
}

// One gain may pass the maximum: 98 stars plus 5 become 103, and only the next gain is refused. A
// caller that must stop at the maximum adds one at a time, as EvilHeartCharge does.
bool FrizoGoods::AddUserGoods(eGoodsType type, int nAddCount, std::string_view whereFrom) {
    if (!HasRoomFor(type)) {
        return false;
    }
    AddUpToLimit(CountOf(type), nAddCount);
    SaveChange();
    Player().AnalyticsInfo.AddUserAnalytics(type, nAddCount, whereFrom);
    return true;
}

bool FrizoGoods::ConsumeGoods(eGoodsType type, int nAddCount, std::string_view whereToUse) {
    if (type == eGoodsType_GOLD) {
        return ConsumeGold(nAddCount, whereToUse);
    }
    if (!dUserGoods.contains(type) || Count(type) < nAddCount) {
        return false;
    }
    CountOf(type) -= nAddCount;
    SaveChange();
    Player().AnalyticsInfo.ConsumeUserAnalytics(type, nAddCount, whereToUse);
    return true;
}

bool FrizoGoods::ConsumeGold(int amount, std::string_view whereToUse) {
    if (GetGold() < amount) {
        return false;
    }
    // With 150 free and 100 paid, a price of 200 takes 150 free and 50 paid. The test of the total
    // above keeps the paid count from going below zero.
    const int fromFree = std::min(amount, Count(eGoodsType_GOLD_FREE));
    CountOf(eGoodsType_GOLD_FREE) -= fromFree;
    CountOf(eGoodsType_GOLD_PAID) -= amount - fromFree;
    SaveChange();
    Player().AnalyticsInfo.ConsumeUserAnalytics(eGoodsType_GOLD, amount, whereToUse);
    // Raised after the counts are changed and saved, so listeners read the new total.
    OnGoldSpent().Raise();
    return true;
}

Event<>& FrizoGoods::OnGoldSpent() {
    return Use<WalletEvents>().goldSpent;
}

// The product's globalID picks one of three ways to grant the goods; the heart period and the pass
// are added on top of any of them. The callback runs once the upload has been started, without
// waiting for its answer.
void FrizoGoods::GetPackage(const IAPProduct& product, const std::function<void()>& callback) {
    if (product.globalID == kMilestonePackId) {
        GrantMilestonePack(product);
    } else if (product.globalID == kStarSafeId) {
        GrantStarSafe();
    } else {
        GrantBundle(product);
    }
    FrizoUserInfo& player = Player();
    if (product.infiniteHeartPeriod != 0) {
        // The period is given in hours: 2 becomes 7200 seconds.
        player.userExpireInfo.SetInfiniteHeart(true, product.infiniteHeartPeriod * kSecondsPerHour);
    }
    if (Contains(product.globalID, kPassIdPart)) {
        player.userExpireInfo.SetExtraCoin(true, kPassSeconds);
    }
    player.AnalyticsInfo.AddUserAnalytics(PAY, 1);
    if (const auto publisher = SceneInstance<TarvolinAnalyticsManager>()) {
        publisher->LogEvent_SHOP_PURCHASE_ADDED(product);
    }
    // Comes after all grants, so that the record saved and uploaded includes the goods and the
    // timed benefits.
    FrizoUserInfoManager::Instance()->SyncData();
    if (callback) {
        callback();
    }
}

// What money has paid for is granted whatever the maximum.
void FrizoGoods::GrantPaidFor(eGoodsType type, int amount, const IAPProduct& product) {
    // Skips HasRoomFor and does not save; the callers save once after their last grant.
    AddUpToLimit(CountOf(type), amount);
    Player().AnalyticsInfo.AddUserAnalytics(type, amount, product.globalID);
}

void FrizoGoods::GrantMilestonePack(const IAPProduct& product) {
    for (const auto& [type, count] : FrizoSpecialShopManager::Instance()->DrawPack()) {
        GrantPaidFor(type, count, product);
    }
    SaveLocalGoodsInfo();
}

// The safe is marked Purchased only if the gold went in, which AddUserGoods refuses only when free
// gold is already at the int limit.
void FrizoGoods::GrantStarSafe() {
    if (AddUserGoods(eGoodsType_GOLD_FREE, FrizoStarSafeInfo::MAX_COIN)) {
        Player().starsafeInfo.state = StarSafeState::Purchased;
    }
}

// Coins count as paid gold, and itemPaymentCount goes to each booster and each game item, not
// shared among them: a count of 3 adds 3 to every one.
void FrizoGoods::GrantBundle(const IAPProduct& product) {
    GrantPaidFor(eGoodsType_GOLD_PAID, product.coinPaymentCount, product);
    for (const auto& [type, count] : GetInstantItems()) {
        GrantPaidFor(type, product.itemPaymentCount, product);
    }
    SaveLocalGoodsInfo();
}

// Replaces all counts: a held type missing from the list drops to 0, a listed type that the wallet
// does not hold is ignored, and of duplicates the first counts. Nothing is saved here.
void FrizoGoods::SetUserGoodsInfo(std::span<const FrizoGoodsInfo> goods) {
    for (auto& [type, held] : dUserGoods) {
        const auto given = std::ranges::find(goods, type, &FrizoGoodsInfo::eType);
        held.nCount = given == goods.end() ? 0 : given->nCount;
    }
}

void FrizoGoods::SetInstantItems(int count) {
    for (const auto& [type, held] : GetInstantItems()) {
        CountOf(type) = count;
    }
}

void FrizoGoods::SetDefaultGoods() {
    CountOf(eGoodsType_HEART_NOW) = kMaxHearts;
    CountOf(eGoodsType_GOLD_FREE) = kFirstGold;
    SetInstantItems(0);
    // A negative time credits no heart; it only sets the countdown back to a full period.
    HeartChargeTime(-fHeartChargeTime);
    SaveLocalGoodsInfo();
}

void FrizoGoods::TestCheat() {
    CountOf(eGoodsType_HEART_NOW) = 0;
    CountOf(eGoodsType_GOLD_FREE) = 0;
    SetInstantItems(kMaxItems);
    SaveLocalGoodsInfo();
}

// The version is noted after the counts are saved; no upload starts here.
void FrizoGoods::SaveChange() const {
    SaveLocalGoodsInfo();
    FrizoUserInfoManager::Instance()->NoteLocalChange();
}

// The clock goes with the counts, or a start after a kill would credit the same hearts again. Whatever the key's name
// says, it holds when the next heart is due, in Unix milliseconds, and that is how the start reads it back.
void FrizoGoods::SaveLocalGoodsInfo() const {
    for (const auto& [type, key] : Store::dUserGoodsKey) {
        Store::SaveValue(key, Count(type));
    }
    Store::SaveValue(Store::strRemainTime, NextHeartDueMs());
}

// A saved count below zero or beyond what a count can hold is damage: it is dropped, so that it never reaches the
// lobby or the server, and the counts dropped are said in one warning.
void FrizoGoods::LoadLocalGoodsInfo() {
    int damaged = 0;
    for (const auto& [type, key] : Store::dUserGoodsKey) {
        // Read as 64 bits, so that a value too large for a count is seen as such and not cut to a
        // plausible one. A missing key gives 0 and is not counted as damage.
        const int64_t saved = Store::GetValue(key, int64_t{0});
        const bool inRange = saved >= 0 && saved <= kUnlimited;
        CountOf(type) = inRange ? static_cast<int>(saved) : 0;
        damaged += inRange ? 0 : 1;
    }
    if (damaged > 0) {
        LogWarning("The saved goods were damaged: {} of their counts are dropped", damaged);
    }
    LoadHeartBoxes();
}

}  // namespace frizo
