#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/ordered_map.h"
#include "game/foundation/const_value.h"
#include "game/foundation/goods.h"
#include "game/server/records/content_type.h"
#include "game/server/records/user_game_records.h"

namespace frizo {

struct IAPProduct;

// The player's wallet: the goods held, the clock that regains hearts, and the gift hearts in storage. Every change is
// saved on the device at once; uploading it is up to the caller (FrizoUserInfoManager::SyncData).
class FrizoGoods {
  public:
    static constexpr int kHeartBoxLifeSeconds = 86400;

    engine::OrderedMap<eGoodsType, FrizoGoodsInfo> dUserGoods;
    engine::OrderedMap<eGoodsType, int> dMaxUserGoods;
    std::vector<UserHeartBox> heartBoxes;  // Whoever changes it calls SaveLocalHeartInfo.
    // Seconds to regain a heart, and until the next one. The countdown stands still while the hearts are full.
    double fHeartChargeTime = ConstValue::HeartChargeTime * 60;
    double fRemainHeartChargeTime = fHeartChargeTime;

    FrizoGoods();

    // Null for a type that the wallet does not hold, such as eGoodsType_GOLD.
    FrizoGoodsInfo* GetUserGoodsInfo(eGoodsType type);
    const FrizoGoodsInfo* GetUserGoodsInfo(eGoodsType type) const;
    // 0 for such a type.
    int Count(eGoodsType type) const;
    int GetMaxUserGoods(eGoodsType type) const { return dMaxUserGoods.at(type); }
    // Free and paid together.
    int64_t GetGold() const;
    // Whether there is any at all.
    bool CheckUsePossibleGoods(eGoodsType type, int /*nAddCount*/ = 1) const { return Count(type) > 0; }
    // The boosters and the in-game items.
    engine::OrderedMap<eGoodsType, int> GetInstantItems() const;

    // False at the maximum, and for hearts while they are infinite. Ask before taking a price.
    bool HasRoomFor(eGoodsType type) const;
    // Refused without room, which is tested only before adding.
    bool AddUserGoods(eGoodsType type, int nAddCount, std::string_view whereFrom = {});
    // eGoodsType_GOLD takes free gold first and paid gold for the rest. Refused when there is too little.
    bool ConsumeGoods(eGoodsType type, int nAddCount, std::string_view whereToUse = {});
    // Raised when gold has been spent, so that the lobby, if there is one, shows the new count.
    static engine::Event<>& OnGoldSpent();
    // Grants a bought product and uploads the player's record.
    void GetPackage(const IAPProduct& product, const std::function<void()>& callback = {});

    void SetUserGoodsInfo(std::span<const FrizoGoodsInfo> goods);
    // What a new player starts with.
    void SetDefaultGoods();
    void TestCheat();
    // The counts and the heart clock.
    void SaveLocalGoodsInfo() const;
    // The counts and the gift hearts.
    void LoadLocalGoodsInfo();

    bool IsHeartMax() const;
    double GetRemainTime() const { return fRemainHeartChargeTime; }
    // Unix milliseconds on the server's clock.
    int64_t NextHeartDueMs() const;
    // The tick of the heart clock, once a frame.
    void CheckHeartTime();
    // Catches up on the seconds since the next heart was due (negative: it is still to come). True when any was due.
    bool HeartChargeTime(double fTotaSec);
    void HeartCharge(int nAmount, bool bIsReSet);
    void EvilHeartCharge(int nAmount);

    // Puts gift hearts from the game itself into storage.
    bool AddHeartKeep(ContentType contentType, int count);
    // Does nothing when a box with that number is held. Not saved here.
    void AddHeartBox(const UserHeartBox& box);
    // Takes the gifts that wait at the server into storage and saves it. Returns their numbers, to acknowledge.
    std::vector<int64_t> CollectGifts(std::span<const UserHeartBoxHistoryFetch> history);
    void SaveLocalHeartInfo() const;
    // Saves a lost account's gift hearts as those of a player without one, which go into the next account.
    static void DisownHeartBoxes(int64_t userSeq);

  private:
    int& CountOf(eGoodsType type) { return dUserGoods.at(type).nCount; }
    void SaveChange() const;
    void SetInstantItems(int count);
    bool ConsumeGold(int amount, std::string_view whereToUse);
    void GrantPaidFor(eGoodsType type, int amount, const IAPProduct& product);
    void GrantMilestonePack(const IAPProduct& product);
    void GrantStarSafe();
    void GrantBundle(const IAPProduct& product);
    bool HoldsHeartBox(int64_t msgSeq) const;
    void LoadHeartBoxes();

    std::optional<int64_t> lastHeartTickMs;
};

}  // namespace frizo
