#pragma once

#include "game/events/rankings/event_rank_list.h"
#include "game/events/rankings/rank_list_options.h"

namespace frizo {

class ViewTeamComponent;

// The champions league's ranking of trophies.
class FrizoUIChampionsLeagueList : public EventRankList {
  public:
    static void Describe(Schema<FrizoUIChampionsLeagueList>& schema);

  protected:
    void TakeOption(const UIOption& option) override;
    int Rank() const override { return data.userRank; }
    int RowCount() const override { return static_cast<int>(data.rankList.size()); }
    void InitRow(Node& row, int rank, bool own) override;
    void InitPinned(Node& pinned) override;
    const EventMSTInfo* Master() const override;
    std::optional<EventRewardInfo> RewardOfRank(int rank) const override;
    bool IsRewardTaken() const override;
    void Claim(int rank, OnClaim callback) override;
    void RequestResult() override;

  private:
    FrizoUIChampionsLeagueListOption data;
};

// The chosen star race's ranking of stars, with the teams of those who have one.
class FrizoUIStarRaceList : public EventRankList {
  public:
    static void Describe(Schema<FrizoUIStarRaceList>& schema);
    // The popup of a team picked in the list has closed. The lobby, if there is one, listens, and shows the race's
    // result anew.
    static Event<>& OnTeamViewClosed();

    void OnViewTeam(Handle<Node> slot, int64_t teamSeq);
    void TeamBtnHide();
    void OnClickClose() override;

  protected:
    void TakeOption(const UIOption& option) override;
    int Rank() const override { return data.userRank; }
    int RowCount() const override { return static_cast<int>(data.rankList.size()); }
    void InitRow(Node& row, int rank, bool own) override;
    void InitPinned(Node& pinned) override;
    const EventMSTInfo* Master() const override;
    std::optional<EventRewardInfo> RewardOfRank(int rank) const override;
    bool IsRewardTaken() const override;
    void Claim(int rank, OnClaim callback) override;
    void RequestResult() override;
    void OnOpenedExtras() override;
    std::string_view ClaimKey() const override { return "StarRace_Result_Claim"; }
    std::string_view ContinueKey() const override { return "StarRace_Result_Continue"; }

  private:
    void CloseAtRewardEnd();

    FrizoUIStarRaceListOption data;
    Handle<ViewTeamComponent> viewTeam;
};

// The team race: the teams' ranking, and on its second tab the stars of the player's team-mates.
class FrizoUITeamRaceList : public EventRankList {
  public:
    static void Describe(Schema<FrizoUITeamRaceList>& schema);
    // As the star race's list has it.
    static Event<>& OnTeamViewClosed();
    // A claim's answer has changed what the event buttons offer: the lobby, if there is one, listens, and lays its
    // badges out again for the network state given.
    static Event<bool>& OnBadgeStateAsked();

    void OnTabRace();
    void OnTabTeam();
    void ShowToast();
    void OnViewTeam(Handle<Node> slot, int64_t teamSeq);
    void TeamBtnHide();
    void OnClickClose() override;

  protected:
    void TakeOption(const UIOption& option) override;
    int Rank() const override { return data.teamRank; }
    int RowCount() const override { return static_cast<int>(data.rankList.size()); }
    void InitRow(Node& row, int rank, bool own) override;
    void InitPinned(Node&) override {}
    const EventMSTInfo* Master() const override;
    std::optional<EventRewardInfo> RewardOfRank(int rank) const override;
    bool IsRewardTaken() const override;
    void Claim(int rank, OnClaim callback) override;
    void RequestResult() override { OnResult(); }
    void OnOpenedExtras() override;
    bool HasPinnedRow() const override { return false; }
    bool ShowsHammer() const override { return false; }

  private:
    FrizoUITeamRaceListOption data;
    Handle<ViewTeamComponent> viewTeam;
    Handle<Node> tabRace;
    Handle<Node> tabTeam;
    Handle<Node> memberTemplate;
    Handle<Node> memberRoot;
    Handle<Layout> memberTable;
    Handle<ScrollView> memberScroll;
    Handle<Node> objDivider;
    std::vector<Handle<Node>> cachedMembers;
};

}  // namespace frizo
