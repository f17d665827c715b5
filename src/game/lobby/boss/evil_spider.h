#pragma once

#include "game/foundation/goods.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class ScrollView;
class Skeleton;
}  // namespace engine

namespace frizo {

class FrizoOutGameBossMapStage;

// The boss map: ten boss stages up to the spider, with Zubly standing on the newest one. Two slime cylinders break
// after stages 3 and 6 and pay a booster; the spider breaks after stage 10 and leaves a chest. Coming back from a newly
// cleared stage plays that out, opens the next stage and has Zubly jump on to it.
class FrizoOutGameEvilSpider : public FrizoOutGameMainUIBase {
  public:
    static constexpr int kStages = 10;
    static constexpr int kEvilHeartIcons = 5;

    static void Describe(Schema<FrizoOutGameEvilSpider>& schema);
    // Empty until the map has been shown.
    static Handle<FrizoOutGameEvilSpider> Instance();

    eOutGameMainUIType GetUIType() const override { return eOutGameMainUIType_EvilSpider; }
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }
    void OnOpened(UIOption option) override;

    // Keeps the count as nEvilHeartCount, and shows that many icons.
    void ShowEvilHearts(int count);

    // From the nodes, the reward popups and the tutorial.
    void OnStageTapped(const FrizoOutGameBossMapStage& stage);
    void OnClickTutoEvilHeart();
    void OnClickShowInfo();
    void OnClick_EvilHeartCharge() {}
    void ShowEvilHeartCharge() {}
    void StartTutorialScroll();
    void ShowDrag() { objDrag->SetActive(true); }

    void Awake() override;
    void Update() override;

    int nLastBossStageIndex = -1;
    int nLastBossStartStageIndex = -1;
    bool bIsAllClear = false;
    bool bIsProcessing = false;  // A sequence runs: taps and the close button wait.
    bool bisTutorial = false;
    bool bIsDestroyObj = false;
    bool bIsRewardPopUp = false;
    bool bIsOpenNextStage = false;
    bool bIsMoveEnd = false;
    int nEvilHeartCount = 0;

  private:
    void Init();
    void InitInfo();
    void PlaceHero();
    void SetScrollFromHero();
    void PickBossIdle();
    void PickHeroIdle();
    bool IsBusy() const;
    bool IsCovered() const;
    void StartStage();
    void UpdateTouchHint();

    Routine ReturnSequence();
    Routine MilestoneCheck();
    Routine BreakCylinder(Handle<Skeleton> cylinder, Handle<Node> burst, eOutGamePopUpUIType reward);
    Routine BreakBoss();
    Routine MoveHero();
    Routine TutorialScroll();
    void GiveFinalChest();
    void GrantFinalChest(std::span<const FrizoGoodsInfo> goods);

    std::vector<Handle<FrizoOutGameBossMapStage>> Stage;
    Handle<FrizoOutGameBossMapStage> Chest;
    Handle<Skeleton> Boss;
    Handle<Node> BossBroken;
    Handle<Skeleton> Slinder1;
    Handle<Node> Slinder1Boom;
    Handle<Skeleton> Slinder2;
    Handle<Node> Slinder2Boom;
    Handle<Skeleton> Zubly;
    Handle<Node> objChar;
    Handle<Node> objBossRun;
    Handle<Node> objChset;
    Handle<Node> obj3LevelReward;
    Handle<Node> obj6LevelReward;
    Handle<ScrollView> scrollBar;
    Handle<Node> objDrag;
    Handle<Node> objHightlightBoss;
    Handle<Node> objTutoTile1;
    Handle<Node> objTutoMSG1;
    Handle<Node> objTutoMSG2;
    Handle<Node> objEvilHeartTutoEffect;
    std::vector<Handle<Node>> objEvilHeart;
    float fTime = 0;
    float fMovingTime = 0.5f;
    bool isBossIdle = false;  // The boss picks a new idle at the end of each.
};

}  // namespace frizo
