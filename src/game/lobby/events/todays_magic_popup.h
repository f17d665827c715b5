#pragma once

#include "game/foundation/goods.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
class Button;
class Label;
class Skeleton;
}  // namespace engine

namespace frizo {

// One prize that the hat can give, with its picture.
class FrizoTodayMagicReward : public Component {
  public:
    static void Describe(Schema<FrizoTodayMagicReward>& schema);

    eGoodsType goodsType = eGoodsType_GOLD_FREE;
    Handle<Node> goodsImg;
};

// The daily bonus as a magic show: the curtain rises, Zubly conjures over the hat, and the ninth tap on the hat brings
// out one prize, which reaches the wallet at once and flies into the lobby once the show is over.
class FrizoUITodayMagic : public FrizoOutGamePopUpUIBase {
  public:
    static constexpr int kTapsForAPrize = 9;

    static void Describe(Schema<FrizoUITodayMagic>& schema);

    void OnOpened(UIOption option) override;
    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_TodaysMagic; }
    // When the curtain is up: Zubly comes out, and the trick's "pop" lets the player tap.
    void PlayDailyZubly();
    void ShowReward();
    // A tap on the hat.
    void CheckTouch();
    void OnClickClose() override;
    void OnClickShowAd() {}
    void PlayFXBeforeReward();
    void PlayFXAfterReward();

    void Update() override;

  private:
    void SetReward();
    void OnSkeletonEvent(const std::string& name);
    Routine CloseShow();

    Handle<Node> mainBoard;
    Handle<Animator> animCurtain;
    Handle<Animator> animZubly;
    Handle<Animator> animReward;
    Handle<Animator> animHat;
    Handle<Animator> animTitle;
    std::vector<Handle<FrizoTodayMagicReward>> rewardList;
    Handle<Label> rewardCountText;
    Handle<Button> mainButton;
    Handle<Button> claimAdButton;
    Handle<Button> watchAdButton;
    Handle<Skeleton> skelAnim;
    Handle<Node> objTouch;
    std::vector<Handle<Node>> objItem;
    Handle<Node> objTouchEffect;

    bool bIsOnTouch = false;
    int nTouchCounter = 0;
    float fTime = 0;
    bool isAdRewarded = false;
    bool isClosing = false;
    ListenerId skeletonListener = ListenerId::None;
};

}  // namespace frizo
