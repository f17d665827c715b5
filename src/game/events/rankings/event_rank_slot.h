#pragma once

#include <optional>

#include "game/foundation/prelude.h"
#include "game/server/records/event_records.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace frizo {

// One row of an event's ranking: the medal or number of its rank, a name, a score and, where the rank pays, its
// reward. Each row object holds two of these, the ordinary look and the look of the player's own row.
class EventRankSlotBase : public Component {
  public:
    static void Describe(Schema<EventRankSlotBase>& schema);

    // The reward of this row's rank; none beyond the rows of rewards.
    virtual std::optional<EventRewardInfo> GetRewardInfo() const { return std::nullopt; }
    virtual int GetQty(const EventRewardInfo& info) const { return info.itemQty; }
    virtual std::string GetGoldSprite(int qty) const;

    void SetDefaultInfo(int newRank, int score, std::string_view nickname);
    void SetDefaultReward(bool has);
    void SetTeamInfo(int64_t seq, std::string_view name, int badge);
    void SetGrade(std::string_view grade);

    int rank = 0;
    int64_t teamSeq = 0;

  protected:
    std::vector<Handle<Node>> topRank;
    Handle<Label> rankLabel;
    Handle<Label> scoreLabel;
    Handle<Label> nicknameLabel;
    std::vector<Handle<Label>> itemQty;
    std::vector<Handle<Node>> rewardsObj;
    std::vector<Handle<Sprite>> rewardsSprite;
    Handle<Node> teamObj;
    Handle<Label> teamName;
    Handle<Sprite> teamSprite;
    std::vector<Handle<Node>> gradeIcons;
};

// The reward of a rank: rows of rewards are in rank order, and only ranks 1 to their number have one.
std::optional<EventRewardInfo> RewardOfRank(const std::vector<EventRewardWithRankInfo>& rewards, int rank);

class ChampionsLeagueRankSlot : public EventRankSlotBase {
  public:
    static void Describe(Schema<ChampionsLeagueRankSlot>& schema);
    std::optional<EventRewardInfo> GetRewardInfo() const override;
    void Init(int newRank, const ChampionsLeagueRankList& row);
};

class StarRaceRankSlot : public EventRankSlotBase {
  public:
    static void Describe(Schema<StarRaceRankSlot>& schema);
    std::optional<EventRewardInfo> GetRewardInfo() const override;
    void Init(int newRank, const StarRaceRankList& row);
};

// A team's row, with the whole team's reward: fifty times each member's.
class TeamRaceRankSlot : public EventRankSlotBase {
  public:
    static constexpr int kTeamShare = 50;

    static void Describe(Schema<TeamRaceRankSlot>& schema);
    std::optional<EventRewardInfo> GetRewardInfo() const override;
    int GetQty(const EventRewardInfo& info) const override { return info.itemQty * kTeamShare; }
    std::string GetGoldSprite(int qty) const override;
    void Init(int newRank, const TeamRaceRankList& row);
};

class TeamRaceMemberSlot : public EventRankSlotBase {
  public:
    static void Describe(Schema<TeamRaceMemberSlot>& schema);
    void Init(int newRank, const TeamMemberRankList& row);
};

class ZubkinsPartySlot : public EventRankSlotBase {
  public:
    static void Describe(Schema<ZubkinsPartySlot>& schema);
    void Init(int newRank, const TeamChestRankList& row);
};

}  // namespace frizo
