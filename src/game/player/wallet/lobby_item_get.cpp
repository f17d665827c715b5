/*
 * Queues the gains that the lobby will show flying to their counters. Both overloads of
 * EnqueueReward end in one of two queues, chosen by reward type. The queues and the event live in
 * a service, not in the component, so gains can be queued without a lobby.
 */
#include "game/player/wallet/lobby_item_get.h"

#include "game/player/shop/hearts/lobby_count_indicator.h"
#include "game/player/user_info.h"

namespace frizo {
namespace {

using eRewardType = FrizoUILobbyItemGet::eRewardType;
using Queue = FrizoUILobbyItemGet::Queue;

struct RewardQueues : Service {
    Queue normal;
    Queue priority;
    Event<> showAsked;
};

bool Holds(const Queue& queue, eRewardType type) {
    return std::ranges::count(queue, type, &Queue::value_type::First) > 0;
}

bool HasPriority(eRewardType type) {
    return type == eRewardType::Star || type == eRewardType::DailyMission || type == eRewardType::ZublinaPresent;
}

}  // namespace

Queue& FrizoUILobbyItemGet::GetRewardQueue() {
    return Use<RewardQueues>().normal;
}

Queue& FrizoUILobbyItemGet::GetRewardPriorityQueue() {
    return Use<RewardQueues>().priority;
}

Event<>& FrizoUILobbyItemGet::OnShowAsked() {
    return Use<RewardQueues>().showAsked;
}

void FrizoUILobbyItemGet::EnqueueReward(eRewardType type, int key, int64_t now, int add) {
    if (type == eRewardType::Heart_Keep) {
        // The badge must not run ahead of the heart that flies to it.
        FrizoLobbyCountIndicator::Pause(LobbyTab::HeartBox, true);
    }
    Queue& queue = HasPriority(type) ? GetRewardPriorityQueue() : GetRewardQueue();
    // A second gain of a waiting type is dropped, not added: after gold 100 + 10, a gain of 5
    // leaves the entry at Now 100 and Add 10.
    if (!Holds(queue, type)) {
        queue.emplace_back(type, LobbyRewardArgument{.Key = key, .Add = add, .Now = now});
    }
}

void FrizoUILobbyItemGet::EnqueueReward(eGoodsType goods, int64_t now, int add) {
    if (IsGameItem(goods)) {
        const int key = Player().ChampionsLeagueInfo.bIsChampionsLeague ? 1 : 0;
        // The cast relies on the Item_ values of eRewardType being equal to those of the goods;
        // change them together.
        EnqueueReward(static_cast<eRewardType>(goods), key, now, add);
    } else if (goods == eGoodsType_GOLD || goods == eGoodsType_GOLD_FREE || goods == eGoodsType_GOLD_PAID) {
        EnqueueReward(eRewardType::Gold, 0, now, add);
    } else if (goods == eGoodsType_HEART_NOW) {
        EnqueueReward(eRewardType::Heart, 0, now, add);
    } else if (goods == eGoodsType_HEART_KEEP) {
        EnqueueReward(eRewardType::Heart_Keep, 0, now, add);
    }
}

// Stars, DailyMission and ZublinaPresent are not found here, since EnqueueReward puts them in the
// priority queue.
bool FrizoUILobbyItemGet::ContainQueue(eRewardType type) {
    return Holds(GetRewardQueue(), type);
}

void FrizoUILobbyItemGet::Clear() {
    GetRewardQueue().clear();
    GetRewardPriorityQueue().clear();
    // With the queued heart gone, no fly-in is left to release the badge.
    FrizoLobbyCountIndicator::Pause(LobbyTab::HeartBox, false);
}

}  // namespace frizo
