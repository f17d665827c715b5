#pragma once

#include "game/player/records/daily_mission_table.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine

namespace frizo {

class CountdownTimer;

// Today's mission: what to do, how far the player has come, the time left, and the gold to claim once it is done.
// With the pass the reward grows, which a card shows once the mission is done.
class FrizoUIDailyMission : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIDailyMission>& schema);

    void OnOpened(UIOption option) override;
    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_DailyMission; }
    // Pays only for a mission that is done and not yet paid; otherwise the button just closes the popup.
    void OnClaim();
    void OnClickClose() override;
    void OnClickGoShop();
    void UpdateTimer(float remain);
    void CompleteTimer();
    // The end of the pass's bonus card.
    void ChangeGold();

  private:
    void Init();
    void ShowTexts();
    void ShowProgress(float ratio);
    void ShowPassOffer(float ratio, bool hasPass);
    void ShowPassRemaining();
    void StartCountdown();
    int Reward(bool hasPass) const;
    void Pay();

    FrizoDailyMissionData Mission;
    Handle<Label> titleLabel;
    Handle<Label> description;
    Handle<Sprite> mainImage;
    std::vector<Handle<Sprite>> progressImages;
    std::vector<Handle<Label>> progressLabels;
    std::vector<Handle<ProgressBar>> progress;
    Handle<Node> event_Sucess;
    Handle<Node> event_start;
    Handle<Label> rewardLabel;
    Handle<Label> rewardBtnLabel;
    Handle<Label> rewardCoinLabel;
    Handle<Label> rewardBtnCoinLabel;
    Handle<CountdownTimer> timer;
    Handle<Label> timerLabel;
    Handle<Node> defaultGauge;
    Handle<Node> challengeGauge;
    Handle<Label> challangeLabel;
    Handle<Node> objChallengePassAdBefore;
    Handle<Node> objChallengePassAdAfter;
    Handle<Label> ChallengePassRewardCoinLabel;
    Handle<Label> ChallengePassRewardAddCoinLabel;
    Handle<Label> ChallengeBonusGoldLabel;
    Handle<Node> objPopUp;
    Handle<Animator> aniWinCard;
    Handle<Animator> animator;
    bool bIsShowAni = false;  // The pass's bonus card is playing: claim and close wait.
    bool shownPass = false;   // Whether the gauges show the pass.
};

}  // namespace frizo
