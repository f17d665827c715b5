/*
 * Holds the queries and changes of teams that the handlers and the scripted players share:
 * membership, messages, helps and the figures shown for a team. A row in team_members is a
 * membership when allowJoin is 'Y' and only a request to join when it is 'N', so counts and roles
 * test that column. Functions that change members also write the matching chat messages, which
 * keeps the chat in step with the member list.
 */
#include "local_server/handlers/team_store.h"

namespace frizo::local_server {
namespace {

constexpr int64_t kWeekMs = 7LL * 24 * 60 * 60 * 1000;
// A real player counts as online this long after their last team call.
constexpr int64_t kOnlineMs = 10LL * 60 * 1000;
constexpr int64_t kCastOnlineTickMs = 5LL * 60 * 1000;
constexpr int64_t kCastOnlineShare = 3;

// Weeks are whole multiples of seven days from the clock's zero, not calendar weeks: a time ten
// days in belongs to the week that began at day seven.
int64_t WeekStart(int64_t now) {
    return now - now % kWeekMs;
}

int Int(const engine::Rows& rows, int column) {
    return static_cast<int>(rows.Integer(column));
}

// Gives 0 when nobody accepted holds the grade.
int64_t GradeHolder(const Call& call, int64_t teamSeq, std::string_view grade) {
    engine::Rows rows = call.database.Query(
        "SELECT userSeq FROM team_members WHERE teamSeq = ? AND grade = ? AND allowJoin = 'Y'", {teamSeq, grade});
    return rows.Next() ? rows.Integer(0) : 0;
}

int WeeklyHelpsOf(const Call& call, int64_t userSeq) {
    engine::Rows rows = call.database.Query("SELECT count(*) FROM team_helps WHERE userSeq = ? AND createdDt >= ?",
                                            {userSeq, WeekStart(call.now)});
    // A count without GROUP BY gives one row even when nothing matches, so the result of Next
    // needs no test.
    rows.Next();
    return Int(rows, 0);
}

// Real players are online by their last call, scripted ones by turns: each is on for one tick in
// three. At tick 1, 2'000'000 + 1 divides by 3, so player 2'000'000 is online, and so is
// 2'000'003. The LEFT JOIN keeps members who have no team_players row, as the seeded ones do.
int OnlineCount(const Call& call, int64_t teamSeq) {
    engine::Rows rows = call.database.Query(
        "SELECT count(*) FROM team_members m LEFT JOIN team_players p USING (userSeq) "
        "WHERE m.teamSeq = ?1 AND m.allowJoin = 'Y' AND (p.lastSeenDt >= ?2 OR "
        "(m.userSeq IN (SELECT userSeq FROM team_cast) AND (m.userSeq + ?3) % ?4 = 0))",
        {teamSeq, call.now - kOnlineMs, call.now / kCastOnlineTickMs, kCastOnlineShare});
    rows.Next();
    return Int(rows, 0);
}

// Requests of team-mates that this player may still help.
int OpenRequestsFor(const Call& call, int64_t teamSeq) {
    // Counts for the calling player: their own requests, full ones and those they have already
    // helped are left out.
    engine::Rows rows = call.database.Query(
        "SELECT count(*) FROM team_chat c WHERE teamSeq = ?1 AND msgType = 'R' AND userSeq != ?2 AND "
        "(SELECT count(*) FROM team_helps h WHERE h.msgSeq = c.msgSeq) < ?3 AND "
        "NOT EXISTS (SELECT 1 FROM team_helps h WHERE h.msgSeq = c.msgSeq AND h.userSeq = ?2)",
        {teamSeq, call.userSeq, kHelpsForARequest});
    rows.Next();
    return Int(rows, 0);
}

}  // namespace

// Handlers call this before reading anything, since AdvanceCast also creates the scripted teams on
// the first call. The upsert changes lastSeenDt alone and leaves the times of joining and asking
// as they were.
void Seen(const Call& call) {
    AdvanceCast(call);
    call.database.Execute(
        "INSERT INTO team_players (userSeq, lastSeenDt) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET lastSeenDt = ?2",
        {call.userSeq, call.now});
}

// The bound equals kFirstCastSeq of the scripted players and the limit in the friends board; the
// three must change together, and real players must be numbered below it.
bool IsCast(int64_t userSeq) {
    return userSeq >= 2'000'000;
}

// Also returns a request that is still waiting, so callers who need a real member must test
// IsAccepted.
std::optional<Membership> MembershipOf(const Call& call, int64_t userSeq) {
    engine::Rows rows =
        call.database.Query("SELECT teamSeq, grade, allowJoin FROM team_members WHERE userSeq = ?", {userSeq});
    if (!rows.Next()) {
        return std::nullopt;
    }
    return Membership{rows.Integer(0), rows.Text(1), rows.Text(2)};
}

Membership RequireAcceptedMember(const Call& call, int64_t teamSeq) {
    const std::optional<Membership> membership = MembershipOf(call, call.userSeq);
    // No team, a waiting request and membership of another team all give the same error.
    Require(membership && membership->IsAccepted() && membership->teamSeq == teamSeq, ErrorType::JOINED_TEAM_NOT_FOUND);
    return *membership;
}

// The answer depends on who asks, because helpCnt is counted for the calling player. Gives nothing
// when the team doesn't exist.
std::optional<TeamInfoData> LoadTeam(const Call& call, int64_t teamSeq) {
    engine::Rows rows = call.database.Query(
        "SELECT name, badge, description, score, reqLv, teamCountry, type FROM teams WHERE teamSeq = ?", {teamSeq});
    if (!rows.Next()) {
        return std::nullopt;
    }
    TeamInfoData team{.name = rows.Text(0),
                      .teamSeq = teamSeq,
                      .badge = Int(rows, 1),
                      .description = rows.Text(2),
                      .score = rows.Integer(3),
                      .reqLv = Int(rows, 4),
                      .teamCountry = rows.Text(5),
                      .type = rows.Text(6)};
    team.leaderUserSeq = GradeHolder(call, teamSeq, "L");
    team.coLeaderUserSeq = GradeHolder(call, teamSeq, "C");
    team.memberCnt = AcceptedCount(call, teamSeq);
    team.onlineMemberCnt = OnlineCount(call, teamSeq);
    team.helpCnt = OpenRequestsFor(call, teamSeq);
    for (const MemberData& member : MembersOf(call, teamSeq)) {
        // MembersOf lists waiting players too; their helps don't count for the team.
        team.weeklyHelps += member.allowJoin == "Y" ? member.weeklyHelps : 0;
    }
    return team;
}

// Each member costs four more queries, so a team of 12 takes 49.
std::vector<MemberData> MembersOf(const Call& call, int64_t teamSeq) {
    engine::Rows rows = call.database.Query(
        "SELECT userSeq, grade, allowJoin, joinReqDt, joinDt FROM team_members WHERE teamSeq = ? "
        "ORDER BY joinReqDt, userSeq",
        {teamSeq});
    std::vector<MemberData> members;
    while (rows.Next()) {
        const int64_t userSeq = rows.Integer(0);
        const int level = LevelOf(call, userSeq);
        // The max over no rows is NULL, which coalesce turns into 0, so a real player has no
        // trophies here.
        engine::Rows trophies =
            call.database.Query("SELECT coalesce(max(userTrophy), 0) FROM team_cast WHERE userSeq = ?", {userSeq});
        trophies.Next();
        members.push_back({.teamSeq = teamSeq,
                           .userSeq = userSeq,
                           .userLv = level,
                           .grade = rows.Text(1),
                           .allowJoin = rows.Text(2),
                           .joinReqDt = rows.Integer(3),
                           .joinDt = rows.Integer(4),
                           .userStage = level,
                           .userTrophy = Int(trophies, 0),
                           .weeklyHelps = WeeklyHelpsOf(call, userSeq),
                           .nickname = NicknameOf(call, userSeq)});
    }
    return members;
}

int AcceptedCount(const Call& call, int64_t teamSeq) {
    engine::Rows rows =
        call.database.Query("SELECT count(*) FROM team_members WHERE teamSeq = ? AND allowJoin = 'Y'", {teamSeq});
    rows.Next();
    return Int(rows, 0);
}

// Both lv and stage are the level required to join.
TeamSummary SummaryOf(const TeamInfoData& team) {
    return {.teamSeq = team.teamSeq,
            .name = team.name,
            .type = team.type,
            .badge = team.badge,
            .lv = team.reqLv,
            .stage = team.reqLv,
            .memberCnt = team.memberCnt,
            .shardNo = static_cast<int>(team.shardNo),
            .teamCountry = team.teamCountry,
            .score = static_cast<int>(team.score)};
}

std::optional<TeamSummary> JoinedTeam(const Call& call) {
    const std::optional<Membership> membership = MembershipOf(call, call.userSeq);
    if (!membership || !membership->IsAccepted()) {
        return std::nullopt;
    }
    const std::optional<TeamInfoData> team = LoadTeam(call, membership->teamSeq);
    return team ? std::optional(SummaryOf(*team)) : std::nullopt;
}

// A player's level is the one of the game they last uploaded.
int LevelOf(const Call& call, int64_t userSeq) {
    engine::Rows rows = call.database.Query(
        "SELECT coalesce((SELECT userLv FROM team_cast WHERE userSeq = ?1), "
        "(SELECT json_extract(json, '$.userGame.userLv') FROM records WHERE userSeq = ?1 AND kind = 'game'), 1)",
        {userSeq});
    rows.Next();
    // Raises an uploaded level of 0 or less to 1.
    return std::max(1, Int(rows, 0));
}

std::string NicknameOf(const Call& call, int64_t userSeq) {
    engine::Rows rows = call.database.Query(
        "SELECT coalesce((SELECT nickname FROM team_cast WHERE userSeq = ?1), "
        "(SELECT nickname FROM players WHERE userSeq = ?1), '')",
        {userSeq});
    rows.Next();
    return rows.Text(0);
}

// The types in use are "C" for talk, "R" for a request for hearts, "N" for a notice such as
// "Join", and "RJ" for a request to join. The returned msgSeq is that of the latest insert, so no
// other insert may come between the two statements.
int64_t PostMessage(const Call& call, int64_t teamSeq, std::string_view type, int64_t userSeq, std::string_view body) {
    call.database.Execute(
        "INSERT INTO team_chat (teamSeq, msgType, userSeq, msgBody, createdDt) VALUES (?, ?, ?, ?, ?)",
        {teamSeq, type, userSeq, body, call.now});
    return call.database.LastInsertedId();
}

// A player who isn't accepted gets joinDt 0 and an "RJ" message, which AcceptMember or
// RemoveMember later deletes.
void AddMember(const Call& call, int64_t teamSeq, int64_t userSeq, std::string_view grade, bool accepted) {
    call.database.Execute(
        "INSERT INTO team_members (userSeq, teamSeq, grade, allowJoin, joinReqDt, joinDt) VALUES (?, ?, ?, ?, ?, ?)",
        {userSeq, teamSeq, grade, accepted ? "Y" : "N", call.now, accepted ? call.now : 0});
    if (accepted) {
        PostMessage(call, teamSeq, "N", userSeq, "Join");
    } else {
        PostMessage(call, teamSeq, "RJ", userSeq, "");
    }
    // Keeps the first time only: a firstJoinDt of 1000 stays 1000 when the player joins another
    // team at 5000. Asking to join counts as well.
    call.database.Execute(
        "INSERT INTO team_players (userSeq, firstJoinDt) VALUES (?1, ?2) "
        "ON CONFLICT DO UPDATE SET firstJoinDt = iif(firstJoinDt = 0, ?2, firstJoinDt)",
        {userSeq, call.now});
}

// Expects the player's request to be in team_members already. A full team is refused with an
// error, so a caller that handles several requests should check the count first, as
// ApproveRequests does.
void AcceptMember(const Call& call, int64_t teamSeq, int64_t userSeq) {
    Require(AcceptedCount(call, teamSeq) < kMaxTeamMembers, ErrorType::EXCEED_TEAM_MEMBER_SIZE);
    call.database.Execute("UPDATE team_members SET allowJoin = 'Y', joinDt = ? WHERE userSeq = ? AND teamSeq = ?",
                          {call.now, userSeq, teamSeq});
    call.database.Execute("DELETE FROM team_chat WHERE teamSeq = ? AND msgType = 'RJ' AND userSeq = ?",
                          {teamSeq, userSeq});
    PostMessage(call, teamSeq, "N", userSeq, "Join");
}

void RemoveMember(const Call& call, int64_t teamSeq, int64_t userSeq, bool announce) {
    // Read before the row is deleted, because the steps below need the old grade and acceptance.
    const std::optional<Membership> leaving = MembershipOf(call, userSeq);
    call.database.Execute("DELETE FROM team_members WHERE userSeq = ?", {userSeq});
    call.database.Execute("DELETE FROM team_chat WHERE teamSeq = ? AND msgType = 'RJ' AND userSeq = ?",
                          {teamSeq, userSeq});
    // A withdrawn or refused request ends here: no notice is posted and no leader has to be
    // replaced.
    if (!leaving || !leaving->IsAccepted()) {
        return;
    }
    if (announce) {
        PostMessage(call, teamSeq, "N", userSeq, "Leave");
    }
    if (leaving->grade != "L") {
        return;
    }
    // The comparison gives 1 for a co-leader and 0 for others, so DESC puts the co-leader first,
    // then whoever joined earliest. A co-leader who joined at 900 comes before a member who joined
    // at 100.
    engine::Rows successor = call.database.Query(
        "SELECT userSeq FROM team_members WHERE teamSeq = ? AND allowJoin = 'Y' ORDER BY grade = 'C' DESC, joinDt",
        {teamSeq});
    if (successor.Next()) {
        call.database.Execute("UPDATE team_members SET grade = 'L' WHERE userSeq = ?", {successor.Integer(0)});
        return;
    }
    // No accepted member is left, so the team goes, along with any requests still waiting. The
    // helps stay, which lets AcceptHeart still recognise one given in a team that is gone. A table
    // name can't be bound as a value, so it comes from this fixed list.
    for (const char* table : {"team_members", "team_chat", "team_rejections", "teams"}) {
        call.database.Execute(std::string("DELETE FROM ") + table + " WHERE teamSeq = ?", {teamSeq});
    }
}

int HelpsOf(const Call& call, int64_t msgSeq) {
    engine::Rows rows = call.database.Query("SELECT count(*) FROM team_helps WHERE msgSeq = ?", {msgSeq});
    rows.Next();
    return Int(rows, 0);
}

bool HasHelped(const Call& call, int64_t msgSeq, int64_t helper) {
    return call.database.Query("SELECT 1 FROM team_helps WHERE msgSeq = ? AND userSeq = ?", {msgSeq, helper}).Next();
}

// Checks neither the limit nor repeats; callers use HelpsOf and HasHelped for that. Only a real
// requester gets a gift row, which keeps the helper's nickname as it is at this moment.
void Help(const Call& call, int64_t msgSeq, int64_t requester, int64_t helper) {
    call.database.Execute("INSERT INTO team_helps VALUES (?, ?, ?)", {msgSeq, helper, call.now});
    if (!IsCast(requester)) {
        call.database.Execute("INSERT INTO gifts (userSeq, fromUserSeq, fromNickname, createdDt) VALUES (?, ?, ?, ?)",
                              {requester, helper, NicknameOf(call, helper), call.now});
    }
}

}  // namespace frizo::local_server
