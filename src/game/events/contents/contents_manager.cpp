/*
 * Turns a kind of content into a rolled chest and the popup that shows it. Roll chooses the
 * source: the table's normal rows, its advanced rows or the server's rates. CanGetReward makes the
 * same roll with fixed draws as a test, while GetReward draws at random, hands the goods to the
 * reward callback and then opens the popup through ShowChest.
 */
#include "game/events/contents/contents_manager.h"

#include "game/events/contents/chest_reward.h"
#include "game/events/event_manager.h"
#include "game/foundation/tables/reward_table.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

struct ChestLook {
    ContentType content;
    eFrizoChestType chest;
};

// A content without a row here gets no chest from GetReward or ShowChest.
constexpr ChestLook kLooks[] = {
    {ContentType::StarCollect, eFrizoChestType::starchest},  {ContentType::WhatIsNext, eFrizoChestType::nextchest},
    {ContentType::ZubkinsParty, eFrizoChestType::teamchest}, {ContentType::ZublinaGift, eFrizoChestType::gift1},
    {ContentType::EvilSpider, eFrizoChestType::nextchest},
};

// The rates of an event's chest, or empty when the event is not known.
std::span<const ChestRewardInfo> EventRates(ContentType contentType) {
    const Handle<FrizoEventManager> events = SceneInstance<FrizoEventManager>();
    if (!events || !events->cachedData) {
        return {};
    }
    const EventFetchAllResponse& data = *events->cachedData;
    // Whatever is not ZubkinsParty falls to the treasure hunt's master, so Roll asks for just the
    // two kinds that use server rates. The span points into cachedData and must not outlive it.
    const auto& master = contentType == ContentType::ZubkinsParty ? data.mstTeamChest : data.mstTreasureHunt;
    return master ? std::span<const ChestRewardInfo>(master->rewardInfo) : std::span<const ChestRewardInfo>();
}

}  // namespace

REGISTER_COMPONENT(FrizoContentsManager);

std::optional<ChestGoods> FrizoContentsManager::Roll(ContentType contentType, const ChestDraws& draws) {
    switch (contentType) {
        case ContentType::WhatIsNext:
        case ContentType::StarCollect:
            return RollNormalChest(Table<FrizoRewardTable>(), draws);
        case ContentType::EvilSpider:
            return RollBossMapChest(Table<FrizoRewardTable>(), draws);
        case ContentType::ZublinaGift:
        case ContentType::ZubkinsParty: {
            const std::span<const ChestRewardInfo> rates = EventRates(contentType);
            // Also true when the master is there but lists no rates.
            if (rates.empty()) {
                LogError("There is no master for the chest of {}", EnumName(contentType));
                return std::nullopt;
            }
            return RollServerRateChest(rates, draws);
        }
        default:
            return std::nullopt;
    }
}

bool FrizoContentsManager::CanGetReward(ContentType contentType) {
    // Every draw takes its lowest value: what is checked is only that the data is there.
    const ChestDraws lowest{.Between = [](int min, int /*max*/) { return min; }, .Percent = [] { return 0.0f; }};
    // A Percent of 0 passes any rate that is not negative, so the first goods of each group is
    // taken.
    return Roll(contentType, lowest).has_value();
}

std::optional<ChestGoods> FrizoContentsManager::RollChest(ContentType contentType) {
    return Roll(contentType, RandomDraws());
}

void FrizoContentsManager::GetReward(ContentType contentType, const RewardCallback& reward,
                                     const RewardCallback& claim) {
    // Tested before the roll, so that reward is not called for a chest that has no look to be
    // shown with.
    if (!FindRow(kLooks, &ChestLook::content, contentType)) {
        return;
    }
    const std::optional<ChestGoods> goods = RollChest(contentType);
    if (!goods) {
        return;
    }
    LogDebug("Reward Finished :: {}", EnumName(contentType));
    // Runs before the popup opens, whereas claim waits until the player collects.
    if (reward) {
        reward(*goods);
    }
    ShowChest(contentType, *goods, claim);
}

void FrizoContentsManager::ShowChest(ContentType contentType, const ChestGoods& goods, const RewardCallback& claim) {
    const ChestLook* const look = FindRow(kLooks, &ChestLook::content, contentType);
    if (!look) {
        return;
    }
    auto option = std::make_shared<FrizoUIChestRewardOption>();
    option->rewardList = goods;
    option->chestType = look->chest;
    if (claim) {
        // Captured by value: the popup calls this after ShowChest has returned, when references to
        // its arguments could dangle.
        option->claim = [claim, goods] { claim(goods); };
    }
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_ChestReward, std::move(option));
}

}  // namespace frizo
