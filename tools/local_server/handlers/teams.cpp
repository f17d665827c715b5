/*
 * Answers the team calls: finding and reading teams, founding, joining, leaving and editing them,
 * and the leaders' actions on members. Each handler first calls Seen, then lets Require end the
 * call on the first rule that fails, and only then changes rows, so these checks leave the team's
 * rows as they were. Joining, leaving and accepting go through the shared member functions, while
 * grades and rejections are written here. A player has at most one row in team_members, waiting or
 * accepted, and the membership checks build on that. The feature at the end hands the tables and
 * the handlers to the backend.
 */
#include "engine/text/strings.h"
#include "game/server/name_limits.h"
#include "local_server/handlers/team_store.h"

namespace frizo::local_server {
namespace {

using enum ErrorType;

constexpr size_t kMinNameLength = NameLimits::kShortestName;
constexpr size_t kMaxNameLength = NameLimits::kLongestTeamName;
constexpr size_t kMaxDescriptionLength = NameLimits::kLongestTeamDescription;
constexpr int kListLength = 20;
constexpr int kLastBadge = 150;
constexpr int kFirstMissingBadge = 91;
constexpr int kLastMissingBadge = 100;

// Numbers 1 to 90 and 101 to 150 pass; 0, 91, 100 and 151 do not.
bool IsBadge(int badge) {
    return badge >= 1 && badge <= kLastBadge && (badge < kFirstMissingBadge || badge > kLastMissingBadge);
}

// Join compares the stored type with "O" alone and treats whatever else it finds as closed, so
// other values are kept out here, before Create or Edit stores them.
bool IsTeamType(std::string_view type) {
    return type == "O" || type == "C";
}

// Tabs and line breaks are refused too, and an empty text passes. The bytes are read as unsigned
// because the bytes of accented or Asian letters in UTF-8 start at 0x80: as signed chars they
// would be negative and count as control characters.
bool IsPrintable(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char byte) { return byte < ' '; });
}

// The rules that Create and Edit share. An empty description is allowed, and its length is counted
// in characters, not bytes.
void CheckTexts(std::string_view description, std::string_view type, int reqLv) {
    Require(IsPrintable(description) && engine::CharacterCount(description) <= kMaxDescriptionLength);
    Require(IsTeamType(type) && reqLv >= 0);
}

std::vector<int64_t> RejectionsOf(const Call& call) {
    std::vector<int64_t> teams;
    engine::Rows rows = call.database.Query("SELECT teamSeq FROM team_rejections WHERE userSeq = ?", {call.userSeq});
    while (rows.Next()) {
        teams.push_back(rows.Integer(0));
    }
    return teams;
}

// One matching row is enough, so the query selects a constant and only asks whether there is a
// row.
bool IsRejected(const Call& call, int64_t teamSeq) {
    return call.database
        .Query("SELECT 1 FROM team_rejections WHERE userSeq = ? AND teamSeq = ?", {call.userSeq, teamSeq})
        .Next();
}

// Expects the team's number in the first column of the rows and keeps their order, so sorting and
// limits belong to the caller's query. A number for which LoadTeam finds no team is left out. The
// rejections are all of the player's, whether or not those teams are in the list.
TeamListResponse ListOf(const Call& call, engine::Rows rows) {
    TeamListResponse answer{.rejectedTeamSeqList = RejectionsOf(call)};
    while (rows.Next()) {
        if (const std::optional<TeamInfoData> team = LoadTeam(call, rows.Integer(0))) {
            answer.teamList.push_back(SummaryOf(*team));
        }
    }
    return answer;
}

// Teams with room, those that the player may join first.
TeamRecommendResponse Recommend(const Call& call) {
    Seen(call);
    // The comparison in ORDER BY yields 0 or 1: for a player of level 10, a team that asks for 10
    // sorts as 0 and one that asks for 11 as 1. The limit applies after sorting, so teams out of
    // reach only fill the places left over. Waiting requests do not count against a team's room.
    return ListOf(call,
                  call.database.Query(
                      "SELECT teamSeq FROM teams t WHERE "
                      "(SELECT count(*) FROM team_members m WHERE m.teamSeq = t.teamSeq AND allowJoin = 'Y') < ?1 "
                      "ORDER BY reqLv > ?2, teamSeq LIMIT ?3",
                      {kMaxTeamMembers, LevelOf(call, call.userSeq), kListLength}));
}

// The text is matched as text, whatever it holds.
TeamSearchResponse Search(const Call& call, const TeamSearchParam& param) {
    Seen(call);
    // A blank text is refused because instr finds an empty string in every name. Trimming serves
    // this check alone: the query gets the text with its spaces.
    Require(!engine::Trim(param.name).empty());
    return ListOf(call, call.database.Query(
                            "SELECT teamSeq FROM teams WHERE instr(lower(name), lower(?)) > 0 ORDER BY teamSeq LIMIT ?",
                            {param.name, kListLength}));
}

TeamInfoDetailResponse Detail(const Call& call) {
    Seen(call);
    TeamInfoDetailResponse answer;
    engine::Rows player =
        call.database.Query("SELECT askHeartRegDt, lastLeftTeamDt FROM team_players WHERE userSeq = ?", {call.userSeq});
    // A player without a row here leaves both times at the answer's defaults.
    if (player.Next()) {
        answer.askHeartRegDt = player.Integer(0);
        answer.lastLeftTeamDt = player.Integer(1);
    }
    // A waiting request counts as a membership here, so its player gets the team and its members
    // too.
    const std::optional<Membership> membership = MembershipOf(call, call.userSeq);
    if (!membership) {
        return answer;
    }
    answer.teamInfo = LoadTeam(call, membership->teamSeq);
    answer.members = MembersOf(call, membership->teamSeq);
    engine::Rows last =
        call.database.Query("SELECT max(msgSeq) FROM team_chat WHERE teamSeq = ?", {membership->teamSeq});
    // An aggregate without GROUP BY gives a row even when the team has no chat, and its value is
    // then null. Without the null check, an empty chat would pass for one with a last message.
    if (last.Next() && !last.IsNull(0)) {
        answer.lastMsgSeq = std::to_string(last.Integer(0));
    }
    return answer;
}

TeamInfoResponse Info(const Call& call, const TeamParam& param) {
    Seen(call);
    const std::optional<TeamInfoData> team = LoadTeam(call, param.teamSeq);
    Require(team.has_value(), TEAM_NOT_FOUND);
    // A rejection does not refuse this call, as it does Join; it only shows in the answer.
    const bool rejected = IsRejected(call, param.teamSeq);
    return {team, rejected ? "Y" : "N"};
}

TeamMembersResponse Members(const Call& call, const TeamParam& param) {
    Seen(call);
    Require(LoadTeam(call, param.teamSeq).has_value(), TEAM_NOT_FOUND);
    return {MembersOf(call, param.teamSeq)};
}

// Gives 0 both for a player without a row and for one whose column still has its default.
int64_t FirstJoinDt(const Call& call) {
    engine::Rows rows = call.database.Query("SELECT firstJoinDt FROM team_players WHERE userSeq = ?", {call.userSeq});
    return rows.Next() ? rows.Integer(0) : 0;
}

// The first team that a player ever joins is marked, once.
template <class Answer>
Answer FirstJoin(const Call& call, int64_t before) {
    // The argument is FirstJoinDt as it stood ahead of AddMember: 0 marks this join as the first.
    // The time is read again for the answer, so it shows what is stored after the join.
    Answer answer;
    answer.firstJoinTeam = before == 0;
    answer.firstJoinTeamDt = FirstJoinDt(call);
    return answer;
}

// The game takes the gold for a new team itself.
TeamCreateResponse Create(const Call& call, const TeamCreateParam& param) {
    Seen(call);
    const std::string name = engine::Trim(param.name);
    // A name is as short as it shows in every list, whatever invisible characters pad it; the longest is counted whole,
    // as it is stored.
    Require(IsPrintable(name) && engine::VisibleCharacterCount(name) >= kMinNameLength &&
            engine::CharacterCount(name) <= kMaxNameLength && IsBadge(param.badge));
    CheckTexts(param.description, param.type, param.reqLv);
    // A waiting request blocks this as well; the player has to leave that team first.
    Require(!MembershipOf(call, call.userSeq), ALREADY_JOINED_TEAM);
    // Founders must meet their own condition: at level 20 they may ask for 20, but not for 21.
    Require(param.reqLv <= LevelOf(call, call.userSeq), NOT_ENOUGH_LEVEL);
    call.database.Execute(
        "INSERT INTO teams (name, badge, description, type, reqLv, createdDt) VALUES (?, ?, ?, ?, ?, ?)",
        {name, param.badge, param.description, param.type, param.reqLv, call.now});
    // Read before AddMember, since a later insert would replace the last inserted number.
    const int64_t teamSeq = call.database.LastInsertedId();
    const int64_t before = FirstJoinDt(call);
    AddMember(call, teamSeq, call.userSeq, "L", true);
    auto answer = FirstJoin<TeamCreateResponse>(call, before);
    answer.teamSeq = static_cast<int>(teamSeq);
    return answer;
}

// An open team takes the player at once; a closed one holds the request for its leaders.
TeamJoinResponse Join(const Call& call, const TeamParam& param) {
    Seen(call);
    Require(!MembershipOf(call, call.userSeq), ALREADY_JOINED_TEAM);
    const std::optional<TeamInfoData> team = LoadTeam(call, param.teamSeq);
    Require(team.has_value(), TEAM_NOT_FOUND);
    Require(!IsRejected(call, param.teamSeq), REJECTED_TEAM);
    Require(LevelOf(call, call.userSeq) >= team->reqLv, NOT_ENOUGH_LEVEL);
    // The limit holds for closed teams as well: at 50 members not even a request is taken.
    Require(team->memberCnt < kMaxTeamMembers, EXCEED_TEAM_MEMBER_SIZE);
    const int64_t before = FirstJoinDt(call);
    AddMember(call, param.teamSeq, call.userSeq, "M", team->type == "O");
    return FirstJoin<TeamJoinResponse>(call, before);
}

TeamLeaveResponse Leave(const Call& call, const TeamParam& param) {
    Seen(call);
    const std::optional<Membership> membership = MembershipOf(call, call.userSeq);
    // A player who is still waiting passes this check, so leaving also withdraws a request.
    Require(membership && membership->teamSeq == param.teamSeq, JOINED_TEAM_NOT_FOUND);
    RemoveMember(call, param.teamSeq, call.userSeq, true);
    // Detail reads this time back. The update makes no row, so it needs the player's to be there
    // already.
    call.database.Execute("UPDATE team_players SET lastLeftTeamDt = ? WHERE userSeq = ?", {call.now, call.userSeq});
    return {};
}

TeamEditResponse Edit(const Call& call, const TeamEditParam& param) {
    Seen(call);
    CheckTexts(param.description, param.type, param.reqLv);
    // Leader and co-leader may both edit. The name and the badge stay as Create stored them.
    Require(RequireAcceptedMember(call, param.teamSeq).Leads(), DO_NOT_HAVE_PERMISSION);
    call.database.Execute("UPDATE teams SET description = ?, reqLv = ?, type = ? WHERE teamSeq = ?",
                          {param.description, param.reqLv, param.type, param.teamSeq});
    return {};
}

// The caller's standing and the target's, checked alike for every member transaction.
struct Parties {
    Membership caller;
    Membership target;
};

// Puts the caller's rank first, then the target, so a plain member learns nothing about who is in
// the team. The target may be waiting or accepted; each handler narrows that itself.
Parties PartiesOf(const Call& call, const TeamTransactionParam& param) {
    const Membership caller = RequireAcceptedMember(call, param.teamSeq);
    Require(caller.Leads(), DO_NOT_HAVE_PERMISSION);
    Require(param.targetUserSeq != call.userSeq, CANNOT_DO_IT_SELF);
    const std::optional<Membership> target = MembershipOf(call, param.targetUserSeq);
    // Someone in another team gets the same answer as someone in none.
    Require(target && target->teamSeq == param.teamSeq, TEAM_MEMBER_NOT_FOUND);
    return {caller, *target};
}

// An accepted member is refused, so Allow cannot accept twice and Reject cannot stand in for Kick.
Membership PendingTarget(const Call& call, const TeamTransactionParam& param) {
    const Parties parties = PartiesOf(call, param);
    Require(!parties.target.IsAccepted(), TEAM_MEMBER_NOT_FOUND);
    return parties.target;
}

TeamTransactionResponse Allow(const Call& call, const TeamTransactionParam& param) {
    Seen(call);
    PendingTarget(call, param);
    AcceptMember(call, param.teamSeq, param.targetUserSeq);
    return {};
}

TeamTransactionResponse Reject(const Call& call, const TeamTransactionParam& param) {
    Seen(call);
    PendingTarget(call, param);
    RemoveMember(call, param.teamSeq, param.targetUserSeq, false);
    // Join looks for this row and refuses the player from now on. A pair that is already there is
    // ignored instead of failing the call.
    call.database.Execute("INSERT OR IGNORE INTO team_rejections VALUES (?, ?)", {param.teamSeq, param.targetUserSeq});
    return {};
}

// The player's number alone picks the row, as it is the table's primary key. Callers check the
// team beforehand.
void SetGrade(const Call& call, int64_t userSeq, std::string_view grade) {
    call.database.Execute("UPDATE team_members SET grade = ? WHERE userSeq = ?", {grade, userSeq});
}

// A team keeps one co-leader: the new one takes the place of the old.
TeamTransactionResponse Promote(const Call& call, const TeamTransactionParam& param) {
    Seen(call);
    const Parties parties = PartiesOf(call, param);
    Require(parties.caller.grade == "L", DO_NOT_HAVE_PERMISSION);
    // Join gives waiting players the grade "M" too, so the grade alone would let a request become
    // co-leader.
    Require(parties.target.IsAccepted() && parties.target.grade == "M", TEAM_MEMBER_NOT_FOUND);
    // The old co-leader steps down before the new one is set; in the other order this update would
    // demote both.
    call.database.Execute("UPDATE team_members SET grade = 'M' WHERE teamSeq = ? AND grade = 'C'", {param.teamSeq});
    SetGrade(call, param.targetUserSeq, "C");
    return {};
}

TeamTransactionResponse Demote(const Call& call, const TeamTransactionParam& param) {
    Seen(call);
    const Parties parties = PartiesOf(call, param);
    Require(parties.caller.grade == "L", DO_NOT_HAVE_PERMISSION);
    // Acceptance needs no check of its own: Join gives waiting players "M", and Promote takes
    // accepted ones only.
    Require(parties.target.grade == "C", TEAM_MEMBER_NOT_FOUND);
    SetGrade(call, param.targetUserSeq, "M");
    return {};
}

TeamTransactionResponse Kick(const Call& call, const TeamTransactionParam& param) {
    Seen(call);
    const Parties parties = PartiesOf(call, param);
    Require(parties.target.IsAccepted(), TEAM_MEMBER_NOT_FOUND);
    // A co-leader can remove plain members only, while the leader can remove the co-leader too.
    Require(parties.target.grade == "M" || parties.caller.grade == "L", DO_NOT_HAVE_PERMISSION);
    RemoveMember(call, param.teamSeq, param.targetUserSeq, true);
    return {};
}

}  // namespace

static void AddTeamHandlers(Backend& backend) {
    using enum FrizoAPI;
    backend.On(TeamRecommend, Recommend);
    backend.On(TeamSearch, Search);
    backend.On(TeamInfoDetail, Detail);
    backend.On(TeamInfo, Info);
    backend.On(TeamMembers, Members);
    backend.On(TeamCreate, Create);
    backend.On(TeamJoin, Join);
    backend.On(TeamLeave, Leave);
    backend.On(TeamEdit, Edit);
    backend.On(TeamAllow, Allow);
    backend.On(TeamReject, Reject);
    backend.On(TeamPromote, Promote);
    backend.On(TeamDemote, Demote);
    backend.On(TeamKick, Kick);
}

// The primary key of team_members is what limits a player to one team. AUTOINCREMENT never gives a
// number out twice, so old rejections cannot fall on a new team. Reject inserts without column
// names and relies on the column order of team_rejections. IF NOT EXISTS leaves a table that is
// already there as it is, so a column added here does not reach an existing database.
constexpr char kTeamTables[] = R"(
    CREATE TABLE IF NOT EXISTS teams (
        teamSeq INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, badge INTEGER NOT NULL,
        description TEXT NOT NULL DEFAULT '', type TEXT NOT NULL, reqLv INTEGER NOT NULL DEFAULT 0,
        teamCountry TEXT NOT NULL DEFAULT 'US', score INTEGER NOT NULL DEFAULT 0, createdDt INTEGER);
    CREATE TABLE IF NOT EXISTS team_members (
        userSeq INTEGER PRIMARY KEY, teamSeq INTEGER NOT NULL, grade TEXT NOT NULL, allowJoin TEXT NOT NULL,
        joinReqDt INTEGER NOT NULL, joinDt INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS team_members_by_team ON team_members (teamSeq);
    CREATE TABLE IF NOT EXISTS team_rejections (teamSeq INTEGER, userSeq INTEGER, PRIMARY KEY (teamSeq, userSeq));
    CREATE TABLE IF NOT EXISTS team_chat (
        msgSeq INTEGER PRIMARY KEY AUTOINCREMENT, teamSeq INTEGER NOT NULL, msgType TEXT NOT NULL,
        userSeq INTEGER NOT NULL, msgBody TEXT NOT NULL, createdDt INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS team_chat_by_team ON team_chat (teamSeq);
    CREATE TABLE IF NOT EXISTS team_helps (
        msgSeq INTEGER, userSeq INTEGER, createdDt INTEGER NOT NULL, PRIMARY KEY (msgSeq, userSeq));
    CREATE TABLE IF NOT EXISTS team_blocks (userSeq INTEGER, msgSeq INTEGER, PRIMARY KEY (userSeq, msgSeq));
    CREATE TABLE IF NOT EXISTS team_players (
        userSeq INTEGER PRIMARY KEY, askHeartRegDt INTEGER NOT NULL DEFAULT 0,
        lastLeftTeamDt INTEGER NOT NULL DEFAULT 0, firstJoinDt INTEGER NOT NULL DEFAULT 0,
        lastSeenDt INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS team_cast (
        userSeq INTEGER PRIMARY KEY, nickname TEXT NOT NULL, userLv INTEGER NOT NULL, userTrophy INTEGER NOT NULL,
        country TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS team_clock (id INTEGER PRIMARY KEY CHECK (id = 0), tick INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS team_cast_made (
        id INTEGER PRIMARY KEY CHECK (id = 0), version INTEGER NOT NULL, lastStage INTEGER NOT NULL);
)";

const Backend::Feature kTeamFeature{kTeamTables, AddTeamHandlers};

}  // namespace frizo::local_server
