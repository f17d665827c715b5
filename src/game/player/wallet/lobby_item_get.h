#pragma once

#include <deque>
#include <map>

#include "game/foundation/basics/pair.h"
#include "game/foundation/goods.h"
#include "game/foundation/prelude.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace frizo {

class BadgeProgress;
class CostDirector;

struct LobbyRewardArgument {
    int Key = 0;      // Chooses among the fly-ins of one type: the stars won, or 1 for an item in the champions league.
    int Add = 0;      // The amount gained.
    int64_t Now = 0;  // The counter before the gain.
};

// One animated child of a fly-in clip: the points it passes and when. The last point is taken from where the
// target stands when the fly-in plays.
struct LobbyGetKeyFrame {
    static void Describe(Schema<LobbyGetKeyFrame>& schema);

    int length = 0;  // The number of keys.
    std::vector<Vec2> localPositions;
    std::vector<float> times;
    std::string path;  // Of the child, below the presenter.
};

// Flies what the player has gained to its counter in the lobby. Gains are queued from anywhere, also while there is no
// lobby; the queues last for the run and hold at most one entry of a type.
// The queues stand here with the wallet, so that every feature can fill them; the lobby plays them, and the playing
// half of this component is the lobby's (lobby/lobby_item_fly_in.cpp).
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

    // What one fly-in shows, and where it lands.
    struct LobbyRewardResources {
        static void Describe(Schema<LobbyRewardResources>& schema);

        int key = 0;  // Matched against the queued entry's Key.
        Handle<Node> obj;
        Handle<Node> target;
        std::string animationName;
        eRewardType type = eRewardType::None;
        std::vector<LobbyGetKeyFrame> lobbyGetKeyFrames;
        Handle<Animator> targetAnimator;
        Handle<BadgeProgress> progress;
        Handle<Node> particle;
    };

    static void Describe(Schema<FrizoUILobbyItemGet>& schema);

    static void EnqueueReward(eRewardType type, int key, int64_t now, int add);
    // Goods that the lobby does not show, such as boosters, queue nothing.
    static void EnqueueReward(eGoodsType goods, int64_t now, int add);
    // In the normal queue.
    static bool ContainQueue(eRewardType type);
    static void Clear();
    // Raised to have the lobby, if there is one, play what is queued now: the lobby listens.
    static Event<>& OnShowAsked();

    // These play a queue, holding the input until it is empty.
    void Show();
    void ShowPriority();

    void Awake() override;

  private:
    Routine PlayQueue(bool isPriority);
    Routine Play(const LobbyRewardResources& resource, eRewardType type, LobbyRewardArgument argument);
    Routine Finish(const LobbyRewardResources& resource, eRewardType type, LobbyRewardArgument argument);
    const LobbyRewardResources* FindResource(eRewardType type, int key) const;
    // Points the clip's last keys at where the target stands now.
    void AimAt(const LobbyRewardResources& resource, eRewardType type);
    // Where the clip's pieces start from, in the space of the flying piece: the drawn points are relative to it.
    Vec2 StartPoint(const LobbyRewardResources& resource, eRewardType type, const Node& flying) const;
    Vec2 LandingPoint(const LobbyRewardResources& resource, const Node& flying) const;

    std::vector<LobbyRewardResources> rewardResources;
    std::map<eRewardType, std::vector<const LobbyRewardResources*>> pool;
    Handle<Animator> animations;
    Handle<CostDirector> costDirector;
    Handle<Node> offlineTarget;
    Handle<Sprite> dailyMission;
};

}  // namespace frizo
