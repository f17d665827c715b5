#pragma once

#include <optional>

#include "game/events/event_claims.h"
#include "game/screens/bases/screen_base.h"
#include "game/server/records/event_records.h"

namespace engine {
class Label;
class Layout;
class ScrollView;
class Sprite;
}  // namespace engine

namespace frizo {

class CountdownTimer;

// What the ranking popups of the league, the star race and the team race share: rows cloned from a template as the
// ranking needs them, the player's own row pinned over the list while it is out of view, a countdown to the end of
// play, and then the finished view with the player's rank, its reward and the claim button.
class EventRankList : public FrizoOutGamePopUpUIBase {
  public:
    static constexpr float kRowHeight = 115;
    static constexpr int kRowsInView = 4;
    static constexpr int kPinnedFromRank = 5;

    static void Describe(Schema<EventRankList>& schema);

    void OnOpened(UIOption option) override;
    void OnClickClose() override;
    void OnEscapeClick() override { OnClickClose(); }
    // The claim button, which also dismisses a rank without a reward.
    void GetReward();
    void LateUpdate() override;

  protected:
    // The popup's own data.
    virtual void TakeOption(const UIOption& option) = 0;
    virtual int Rank() const = 0;
    virtual int RowCount() const = 0;
    virtual void InitRow(Node& row, int rank, bool own) = 0;
    virtual void InitPinned(Node& pinned) = 0;
    virtual const EventMSTInfo* Master() const = 0;
    virtual std::optional<EventRewardInfo> RewardOfRank(int rank) const = 0;
    virtual bool IsRewardTaken() const = 0;
    virtual void Claim(int rank, OnClaim callback) = 0;
    // Asks the server for the final ranking; the list is rebuilt on the answer.
    virtual void RequestResult() = 0;
    virtual void OnOpenedExtras() {}
    virtual bool HasPinnedRow() const { return true; }
    // Only the star race shows a hammer.
    virtual bool ShowsHammer() const { return true; }
    virtual std::string_view ClaimKey() const { return "TeamRace_Result_Claim"; }
    virtual std::string_view ContinueKey() const { return "TeamRace_Result_Continue"; }

    void StartCountdown();
    void UpdateTimer(float remain);
    virtual void CompleteTimer();
    void ExpireTime();
    // Brings the rows, the pinned row and its threshold up to date with the data.
    void Rebuild();
    void OnResult();

    Handle<Node> closeButton;
    Handle<Node> objContent;
    Handle<Node> objFinish;
    std::vector<Handle<Label>> rankLabels;
    Handle<Node> objNoReward;
    std::vector<Handle<Node>> rewardObjs;
    std::vector<Handle<Label>> rewardQty;
    Handle<Sprite> rewardGoldSprite;
    Handle<Label> claimLabel;
    Handle<ScrollView> scroll;
    Handle<Layout> grid;
    Handle<Node> rowTemplate;
    Handle<Node> rowRoot;
    Handle<Node> myRow;
    Handle<Label> timeLabel;
    Handle<CountdownTimer> timer;
    std::vector<Handle<Node>> cachedSlot;
    float normalizePos = 0;
    bool isProcessing = false;  // A claim is under way.

  private:
    void EnsureRows(int count);
    void ShowReward(const EventRewardInfo& reward);
};

// The two looks of one row object: the ordinary one and the player's own.
template <class Slot>
void InitRowLooks(Node& row, bool own, const auto& init) {
    const std::vector<Handle<Slot>> looks = row.GetComponentsInChildren<Slot>(Inactive::Include);
    for (int i = 0; i < std::ssize(looks); ++i) {
        const bool isOwnLook = i == 1;
        looks[i]->GetNode().SetActive(isOwnLook == own);
        init(*looks[i]);
    }
}

}  // namespace frizo
