/*
 * Fills the rows of the event rankings. Each Init passes the rank, score and name of a server
 * record to SetDefaultInfo and then adds what its event shows: a team, a grade or a reward.
 * Rewards are looked up by rank in the data that the event manager holds, through the virtual
 * GetRewardInfo, while GetQty and GetGoldSprite let a subclass change the amount and its picture.
 * SetDefaultInfo has to come first, because the lookup reads the rank that it stores.
 */
#include "game/events/rankings/event_rank_slot.h"

#include "engine/draw/atlas.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "game/events/event_manager.h"
#include "game/teams/team_display.h"

namespace frizo {
namespace {

constexpr int kHammer = 2001;
constexpr int kGold = 3001;
constexpr int kGoldObject = 0;
constexpr int kHammerObject = 1;
constexpr Vec2 kNicknameWithTeam{-232, 20};
constexpr Vec2 kNicknameAlone{-232, 0};

// The pointer leads into the manager's own copy of the answer, so use it at once and don't keep
// it. Null means that there is no manager or nothing fetched yet.
const EventFetchAllResponse* Cached() {
    const Handle<FrizoEventManager> events = FrizoEventManager::Instance();
    return events && events->cachedData ? &*events->cachedData : nullptr;
}

}  // namespace

COMPONENT(EventRankSlotBase) {
    FIELDS(topRank, rankLabel, scoreLabel, nicknameLabel, itemQty, rewardsObj, rewardsSprite, teamObj, teamName,
           teamSprite, gradeIcons);
}

std::optional<EventRewardInfo> RewardOfRank(const std::vector<EventRewardWithRankInfo>& rewards, int rank) {
    // The position in the list alone decides: with 10 rows, rank 10 reads index 9 and rank 11 has
    // no reward. std::ssize is signed, which keeps the comparison with an int rank free of
    // unsigned conversion.
    if (rank < 1 || rank > std::ssize(rewards)) {
        return std::nullopt;
    }
    return rewards[rank - 1];
}

std::string EventRankSlotBase::GetGoldSprite(int qty) const {
    // The bounds are inclusive: 1000 gives gold03, 250 to 999 gold04, and 249 or less gold05.
    if (qty >= 1000) {
        return "ui_reward_gold03";
    }
    return qty >= 250 ? "ui_reward_gold04" : "ui_reward_gold05";
}

void EventRankSlotBase::SetDefaultInfo(int newRank, int score, std::string_view nickname) {
    rank = newRank;
    for (int i = 0; i < std::ssize(topRank); ++i) {
        topRank[i]->SetActive(rank == i + 1);
    }
    scoreLabel->SetText(std::to_string(score));
    // With three medals, rank 3 lights the last one and hides the number, while rank 4 shows the
    // number. Rank 0 or below matches no medal, so it shows its number too.
    const bool isBeyondMedals = rank - 1 >= std::ssize(topRank) || rank < 1;
    rankLabel->GetNode().SetActive(isBeyondMedals);
    rankLabel->SetText(std::to_string(rank));
    nicknameLabel->SetText(ShownName(std::string(nickname)));
}

void EventRankSlotBase::SetDefaultReward(bool has) {
    // Everything goes off first, so a slot that is filled again never keeps the reward of its
    // previous rank.
    for (const Handle<Node>& reward : rewardsObj) {
        reward->SetActive(false);
    }
    if (!has) {
        return;
    }
    const std::optional<EventRewardInfo> info = GetRewardInfo();
    if (!info) {
        return;
    }
    const int qty = GetQty(*info);
    // The size check keeps a row without a hammer object from being indexed past its end; a hammer
    // reward there ends in the error log below.
    if (info->itemId == kHammer && std::ssize(rewardsObj) > kHammerObject) {
        rewardsObj[kHammerObject]->SetActive(true);
        itemQty[kHammerObject]->SetText(std::to_string(qty));
    } else if (info->itemId == kGold) {
        rewardsObj[kGoldObject]->SetActive(true);
        itemQty[kGoldObject]->SetText(std::to_string(qty));
        rewardsSprite[kGoldObject]->SetSprite(GetGoldSprite(qty));
    } else {
        LogError("Not Defined!!!");
    }
}

void EventRankSlotBase::SetTeamInfo(int64_t seq, std::string_view name, int badge) {
    teamSeq = seq;
    teamObj->SetActive(badge != 0);
    teamName->SetText(std::string(name));
    // Badges the game does not know yet keep the plain team icon.
    if (const std::string badgeSprite = Format("team_icon_badge{0}", badge); SpriteFrame::Find(badgeSprite)) {
        teamSprite->SetSprite(badgeSprite);
    }
}

void EventRankSlotBase::SetGrade(std::string_view grade) {
    constexpr std::string_view kGrades[] = {"L", "C", "M"};
    for (int i = 0; i < std::ssize(gradeIcons); ++i) {
        // Icons follow the order of kGrades, so "C" lights only the second. The bound is tested
        // first, so that icons beyond the third go dark without reading past the array.
        gradeIcons[i]->SetActive(i < std::ssize(kGrades) && grade == kGrades[i]);
    }
}

COMPONENT(ChampionsLeagueRankSlot) {
    schema.Inherit<EventRankSlotBase>();
}

std::optional<EventRewardInfo> ChampionsLeagueRankSlot::GetRewardInfo() const {
    const EventFetchAllResponse* data = Cached();
    return data && data->mstChampsLeague ? RewardOfRank(data->mstChampsLeague->rewardInfo, rank) : std::nullopt;
}

void ChampionsLeagueRankSlot::Init(int newRank, const ChampionsLeagueRankList& row) {
    SetDefaultInfo(newRank, row.userTrophy, row.nickname);
    SetDefaultReward(GetRewardInfo().has_value());
}

COMPONENT(StarRaceRankSlot) {
    schema.Inherit<EventRankSlotBase>();
}

std::optional<EventRewardInfo> StarRaceRankSlot::GetRewardInfo() const {
    const Handle<FrizoEventManager> events = FrizoEventManager::Instance();
    return events && events->mstStarTournament ? RewardOfRank(events->mstStarTournament->rewardInfo, rank)
                                               : std::nullopt;
}

void StarRaceRankSlot::Init(int newRank, const StarRaceRankList& row) {
    // Both cases assign a position, so a slot filled again for a player without a team drops the
    // raised one.
    nicknameLabel->GetNode().position = row.teamSeq != 0 ? kNicknameWithTeam : kNicknameAlone;
    SetDefaultInfo(newRank, row.userStar, row.nickname);
    SetTeamInfo(row.teamSeq, row.name, row.badge);
    SetDefaultReward(GetRewardInfo().has_value());
}

COMPONENT(TeamRaceRankSlot) {
    schema.Inherit<EventRankSlotBase>();
}

std::optional<EventRewardInfo> TeamRaceRankSlot::GetRewardInfo() const {
    const EventFetchAllResponse* data = Cached();
    return data && data->mstTeamTournament ? RewardOfRank(data->mstTeamTournament->rewardInfo, rank) : std::nullopt;
}

std::string TeamRaceRankSlot::GetGoldSprite(int qty) const {
    // The amount arrives here already multiplied by GetQty: 1000 for each member makes 50000 and
    // shows gold01, 500 makes 25000 and shows gold02, 499 makes 24950 and shows gold03.
    if (qty > 49999) {
        return "ui_reward_gold01";
    }
    return qty > 24999 ? "ui_reward_gold02" : "ui_reward_gold03";
}

void TeamRaceRankSlot::Init(int newRank, const TeamRaceRankList& row) {
    SetDefaultInfo(newRank, row.teamStar, row.name);
    SetTeamInfo(row.teamSeq, row.name, row.badge);
    SetDefaultReward(GetRewardInfo().has_value());
}

COMPONENT(TeamRaceMemberSlot) {
    schema.Inherit<EventRankSlotBase>();
}

void TeamRaceMemberSlot::Init(int newRank, const TeamMemberRankList& row) {
    SetDefaultInfo(newRank, row.userStar, row.nickname);
    SetGrade(row.grade);
}

COMPONENT(ZubkinsPartySlot) {
    schema.Inherit<EventRankSlotBase>();
}

void ZubkinsPartySlot::Init(int newRank, const TeamChestRankList& row) {
    SetDefaultInfo(newRank, row.userStar, row.nickname);
    SetGrade(row.grade);
}

}  // namespace frizo
