#pragma once

#include "game/screens/bases/screen_base.h"
#include "game/server/records/event_records.h"

namespace engine {
class Animator;
class Label;
class Layout;
class ProgressBar;
class ScrollView;
class Sprite;
}  // namespace engine

namespace frizo {

class CountdownTimer;

struct FrizoUIZubkinsPartyListOption : FrizoOutGameUIOptionBase {
    TeamChestInfo teamInfo;
    std::vector<TeamChestRankList> rankList;
    int teamStar = 0;
    int targetStar = 0;
    std::string completed;  // "Y" once the team has reached its target.
};

// The party: the team's stars toward its chest, each member's share, and the chest itself, which opens for the
// members who took part once the target is met. A claim keeps the popup open until it has ended, however it ends.
class FrizoUIZubkinsPartyList : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIZubkinsPartyList>& schema);

    void OnOpened(UIOption option) override;
    void GetReward();
    void ShowToast();
    void NextTuto();
    void EndTuto();
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }

    bool IsProcessing() const { return isProcessing; }

  private:
    void RebuildList();
    void UpdateTimer(float remain);
    void CompleteTimer();
    void ExpireTime();
    void CloseAtRewardEnd();
    void EndClaim();
    bool IsFailed() const;
    bool IsClaimable() const;
    std::vector<const TeamChestRankList*> ShownRows() const;

    Handle<Animator> animator;
    std::vector<Handle<Label>> gaugeLabel;
    std::vector<Handle<ProgressBar>> sliders;
    Handle<ScrollView> scroll;
    Handle<Node> root;
    Handle<Node> slotObj;
    Handle<Label> timeLabel;
    Handle<CountdownTimer> timer;
    Handle<Layout> grid;
    Handle<Node> ProgressChestObj;
    Handle<Node> completeChestObj;
    Handle<Node> FailChestObj;
    Handle<Label> tip;
    Handle<Label> tip_dimm;
    std::vector<Handle<Label>> teamLabel;
    Handle<Sprite> sprite_team_badge;
    Handle<Sprite> sprite_team_dimm_badge;
    std::vector<Handle<Node>> cachedSlot;
    Handle<Node> objTuto;
    Handle<Animator> ani;
    FrizoUIZubkinsPartyListOption data;
    bool bIsTuto = false;
    bool isProcessing = false;
};

}  // namespace frizo
