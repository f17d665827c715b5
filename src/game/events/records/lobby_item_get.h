#pragma once

#include <deque>

#include "game/foundation/basics/pair.h"
#include "game/foundation/goods.h"
#include "game/foundation/prelude.h"

namespace frizo {

struct LobbyRewardArgument {
    int Key = 0;      // Chooses among the fly-ins of one type: the stars won, or 1 for an item in the champions league.
    int Add = 0;      // The amount gained.
    int64_t Now = 0;  // The counter before the gain.
};

// Flies what the player has gained to its counter in the lobby. Gains are queued from anywhere, also while there is no
// lobby; the queues last for the run and hold at most one entry of a type.
class FrizoUILobbyItemGet : public Component {
  public:
    // clang-format off
    NESTED_ENUM_CLASS(eRewardType,
        None, Gold, Star, Heart, DailyMission, Item_2001 = 2001, Item_2002, Item_2003, Item_2004, ZublinaPresent,
        StarRace, TeamRace, Heart_Keep, TeamChest, CheckMate, HelpGold);
    // clang-format on
    using Queue = std::deque<Pair<eRewardType, LobbyRewardArgument>>;

    static Queue& GetRewardQueue();
    // Stars, daily mission and treasure hunt: what the lobby shows first when it opens.
    static Queue& GetRewardPriorityQueue();

    static void EnqueueReward(eRewardType type, int key, int64_t now, int add);
    // Goods that the lobby does not show, such as boosters, queue nothing.
    static void EnqueueReward(eGoodsType goods, int64_t now, int add);
    // In the normal queue.
    static bool ContainQueue(eRewardType type);
    static void Clear();

    void Show();
    void ShowPriority();
};

}  // namespace frizo
