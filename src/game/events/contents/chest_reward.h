#pragma once

#include <functional>

#include "game/events/contents/chest_rolls.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
class Button;
class Label;
class Skeleton;
class Sprite;
}  // namespace engine

namespace frizo {

// The look of a chest; the names are also the skins of its skeleton.
NAMED_ENUM_CLASS(eFrizoChestType, None, starchest, nextchest, teamchest, gift1, gift2);

// What the chest popup is opened with.
struct FrizoUIChestRewardOption : FrizoOutGameUIOptionBase {
    ChestGoods rewardList;
    eFrizoChestType chestType = eFrizoChestType::None;
    std::function<void()> claim;  // When the player collects the goods, which are in the wallet already.
};

// One of the three goods that come out of a chest.
class FrizoUIChestRewardSlot : public Component {
  public:
    static void Describe(Schema<FrizoUIChestRewardSlot>& schema);

    void Show(const FrizoGoodsInfo& goods);

  private:
    Handle<Sprite> rewardImg;
    Handle<Label> rewardLabel;
};

// A chest drops in and shakes until the player taps it open; its three goods come out, and a tap collects them. The
// back key does nothing here, so that no chest is left unopened.
class FrizoUIChestReward : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIChestReward>& schema);

    void OnOpened(UIOption option) override;
    void Initialize(const ChestGoods& rewardList, eFrizoChestType chestType, std::function<void()> callback);
    // A tap on the closed chest. A second tap before it has begun to open opens it at once.
    void OnNext();
    void Claim();
    void OnClickClose() override;
    void OnEscapeClick() override {}

  private:
    void ShowOpening();
    void LogOpening();

    Handle<Label> label;
    std::vector<Handle<FrizoUIChestRewardSlot>> listRewardUI;
    Handle<Animator> rewardContainer;
    Handle<Skeleton> chest;
    Handle<Skeleton> gift;
    Handle<Button> boxCollider;
    Handle<Button> layerboxCollider;
    std::string tapSound;

    Handle<Skeleton> skeletonAnim;
    std::string key;
    std::function<void()> ClaimCallBack;
    bool openedChest = false;
    eFrizoChestType tempChestType = eFrizoChestType::None;
    std::optional<ChestGoods> tempRewardList;  // Until the opening has been counted.
};

}  // namespace frizo
