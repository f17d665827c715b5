#pragma once

#include "game/server/records/team_records.h"
#include "local_server/handlers/handlers.h"

namespace frizo::local_server {

// What the team calls share: the tables of teams, members, chat and helps, and the queries that read them. A team's
// leader and co-leader are the grades of its member rows, and its counts are counted, so nothing is kept twice.
constexpr int kMaxTeamMembers = 50;
constexpr int64_t kAskHeartCooldownMs = 4LL * 60 * 60 * 1000;
constexpr int kHelpsForARequest = 5;

// A player's place in a team: accepted ("Y") or waiting for the leader ("N").
struct Membership {
    int64_t teamSeq = 0;
    std::string grade;
    std::string allowJoin;

    bool IsAccepted() const { return allowJoin == "Y"; }
    bool Leads() const { return IsAccepted() && (grade == "L" || grade == "C"); }
};

std::optional<Membership> MembershipOf(const Call& call, int64_t userSeq);
// The caller's team, if accepted in it; otherwise refused with JOINED_TEAM_NOT_FOUND.
Membership RequireAcceptedMember(const Call& call, int64_t teamSeq);
std::optional<TeamInfoData> LoadTeam(const Call& call, int64_t teamSeq);
// Every row, pending requests too, in order of joining.
std::vector<MemberData> MembersOf(const Call& call, int64_t teamSeq);
int AcceptedCount(const Call& call, int64_t teamSeq);
// What lists and events show of a team.
TeamSummary SummaryOf(const TeamInfoData& team);
// The team that the player has been accepted in, as the events show it; none while a request is pending.
std::optional<TeamSummary> JoinedTeam(const Call& call);

int LevelOf(const Call& call, int64_t userSeq);
std::string NicknameOf(const Call& call, int64_t userSeq);

int64_t PostMessage(const Call& call, int64_t teamSeq, std::string_view type, int64_t userSeq, std::string_view body);
void AddMember(const Call& call, int64_t teamSeq, int64_t userSeq, std::string_view grade, bool accepted);
// Accepts a waiting player and says so in the chat.
void AcceptMember(const Call& call, int64_t teamSeq, int64_t userSeq);
// A leader who goes hands the team to the co-leader, or else to the member of the highest level; the last one to go
// closes the team.
void RemoveMember(const Call& call, int64_t teamSeq, int64_t userSeq, bool announce);
// Adds the help and, to a player, the heart that it brings.
void Help(const Call& call, int64_t msgSeq, int64_t requester, int64_t helper);
int HelpsOf(const Call& call, int64_t msgSeq);
bool HasHelped(const Call& call, int64_t msgSeq, int64_t helper);

// Every team call counts the player as online, and lets the scripted players catch up first.
void Seen(const Call& call);
// The scripted players act for the time that has passed on the server's clock since the last call.
void AdvanceCast(const Call& call);
bool IsCast(int64_t userSeq);

}  // namespace frizo::local_server
