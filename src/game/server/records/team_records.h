/*
 * Declares the records for teams: finding, creating, editing, joining and leaving them, their chat
 * and heart requests, and the leaderboards. Small Param types become requests through
 * SessionRequest, and several requests share one Param or one response, so a change to a shared
 * type reaches all its aliases. The numbers teamSeq, userSeq and msgSeq tie the records together:
 * one taken from a list or a chat answer is what a later request sends back. Requests whose answer
 * is an EmptyRecord return no fields.
 */
#pragma once

#include "game/server/records/envelope.h"

namespace frizo {

// TeamTransactionParam has no field for this, so the kind of transaction has to be passed
// separately from the record.
NAMED_ENUM_CLASS(TeamTransactionType, None, AllowJoin, RejectJoin, Promote, Demote, Kick);

// A team as lists and events show it.
struct TeamSummary {
    int64_t teamSeq = 0;
    std::string name;
    std::string type;  // "O": anyone may join. "C": the leader must allow it.
    int badge = 0;
    int lv = 0;
    int stage = 0;
    int64_t eventSeq = 0;
    int memberCnt = 0;
    int shardNo = 0;
    std::string teamCountry;
    // An int here, while TeamInfoData holds score and shardNo as int64_t. Copying from there to
    // here narrows both.
    int score = 0;
    JSON_FIELDS(teamSeq, name, type, badge, lv, stage, eventSeq, memberCnt, shardNo, teamCountry, score)
};

using TeamRecommendData = TeamSummary;

// The full view of one team. Beyond TeamSummary it has the description, the level needed to join,
// the help counts and the leaders, but it lacks lv, stage and eventSeq, so neither type can
// replace the other.
struct TeamInfoData {
    std::string name;
    int64_t teamSeq = 0;
    int badge = 0;
    std::string description;
    int64_t score = 0;
    int weeklyHelps = 0;
    int reqLv = 0;  // The lowest level that may join.
    int64_t leaderUserSeq = 0;
    int64_t coLeaderUserSeq = 0;
    std::string teamCountry;
    int64_t shardNo = 0;
    std::string type;
    int memberCnt = 0;
    int onlineMemberCnt = 0;
    int helpCnt = 0;
    JSON_FIELDS(name, teamSeq, badge, description, score, weeklyHelps, reqLv, leaderUserSeq, coLeaderUserSeq,
                teamCountry, shardNo, type, memberCnt, onlineMemberCnt, helpCnt)
};

// Can describe a player whose request is still pending as well as a member, so the length of a
// list of these need not equal a team's memberCnt. Look at allowJoin before treating an entry as a
// member.
struct MemberData {
    int64_t teamSeq = 0;
    int64_t userSeq = 0;
    int userLv = 0;
    std::string grade;      // "L" leader, "C" co-leader, "M" member.
    std::string allowJoin;  // "N" while the request to join is pending.
    int64_t joinReqDt = 0;
    int64_t joinDt = 0;
    int64_t eventSeq = 0;
    int userStage = 0;
    int userTrophy = 0;
    int weeklyHelps = 0;
    std::string nickname;
    JSON_FIELDS(teamSeq, userSeq, userLv, grade, allowJoin, joinReqDt, joinDt, eventSeq, userStage, userTrophy,
                weeklyHelps, nickname)
};

struct TeamChat {
    int64_t teamSeq = 0;
    // Text here, but int64_t in TeamMessageParam and TeamTransactionParam, so it must be converted
    // before a request can refer to this message.
    std::string msgSeq;
    std::string msgType;  // "C" chat, "R" heart request, "N" notice ("Join" or "Leave"), "RJ" join request.
    int64_t userSeq = 0;
    std::string nickname;
    std::string msgBody;
    int helpProgressValue = 0;
    std::string helpUserSeqStr;
    int64_t createdDt = 0;
    // Text and not a bool, so its content has to be compared.
    std::string reqHelpExpired;
    std::vector<int64_t> helpUsers;
    JSON_FIELDS(teamSeq, msgSeq, msgType, userSeq, nickname, msgBody, helpProgressValue, helpUserSeqStr, createdDt,
                reqHelpExpired, helpUsers)
};

// One row of the world, country and friends lists alike. It joins the player's own values with
// those of the player's team.
struct PersonalRank {
    int64_t userSeq = 0;
    std::string platformId;
    std::string nickname;
    int64_t teamSeq = 0;
    int badge = 0;
    std::string name;  // The team's.
    int userLv = 0;
    int userStage = 0;
    int userTrophy = 0;
    int64_t eventSeq = 0;
    int64_t ranking = 0;
    int score = 0;
    std::string appScopedUserId;
    JSON_FIELDS(userSeq, platformId, nickname, teamSeq, badge, name, userLv, userStage, userTrophy, eventSeq, ranking,
                score, appScopedUserId)
};

using FriendsRank = PersonalRank;

struct TeamRank {
    int64_t teamSeq = 0;
    int badge = 0;
    std::string name;
    int memberLv = 0;
    int memberStage = 0;
    int64_t ranking = 0;
    int score = 0;
    int64_t eventSeq = 0;
    JSON_FIELDS(teamSeq, badge, name, memberLv, memberStage, ranking, score, eventSeq)
};

// Serves five requests: chat list, team info, members, join or leave, and asking for a heart. A
// field added here would go out with all five.
struct TeamParam {
    int64_t teamSeq = 0;
    JSON_FIELDS(teamSeq)
};

// Carries no teamSeq, because the number of the new team comes back in TeamCreateResponse. The
// type is empty by default, so the caller has to set it to one of the codes listed at TeamSummary.
struct TeamCreateParam {
    std::string name;
    int badge = 0;
    std::string description;
    std::string type;
    int reqLv = 0;
    JSON_FIELDS(name, badge, description, type, reqLv)
};

struct TeamSearchParam {
    std::string name;
    JSON_FIELDS(name)
};

// The player acted upon is targetUserSeq. The player who acts has no field here.
struct TeamTransactionParam {
    int64_t teamSeq = 0;
    int64_t targetUserSeq = 0;
    int64_t msgSeq = 0;
    JSON_FIELDS(teamSeq, targetUserSeq, msgSeq)
};

struct TeamSendChatParam {
    int64_t teamSeq = 0;
    std::string msgBody;
    JSON_FIELDS(teamSeq, msgBody)
};

// Names one chat message by team and number, both for accepting a heart request and for blocking a
// chat.
struct TeamMessageParam {
    int64_t teamSeq = 0;
    int64_t msgSeq = 0;
    JSON_FIELDS(teamSeq, msgSeq)
};

// No field is optional, so the record cannot say "leave this as it is": fill in the unchanged
// values too, or the defaults, such as reqLv 0, are what it holds. Name and badge are not among
// the fields, so an edit cannot carry them.
struct TeamEditParam {
    int64_t teamSeq = 0;
    std::string description;
    int reqLv = 0;
    std::string type;
    JSON_FIELDS(teamSeq, description, reqLv, type)
};

struct LeaderboardParam {
    std::vector<std::string> appScopedUserIds;
    JSON_FIELDS(appScopedUserIds)
};

using TeamRecommendRequest = SessionRequest<std::optional<EmptyRecord>>;
using TeamInfoDetailRequest = Session;
using TeamCreateRequest = SessionRequest<TeamCreateParam>;
using TeamSearchRequest = SessionRequest<TeamSearchParam>;
using TeamChatListRequest = SessionRequest<TeamParam>;
using TeamInfoRequest = SessionRequest<TeamParam>;
using TeamMembersRequest = SessionRequest<TeamParam>;
using TeamJoinLeaveRequest = SessionRequest<TeamParam>;
using TeamTransactionRequest = SessionRequest<TeamTransactionParam>;
using TeamSendChatRequest = SessionRequest<TeamSendChatParam>;
using TeamAskHeartRequest = SessionRequest<TeamParam>;
using TeamAcceptHeartRequest = SessionRequest<TeamMessageParam>;
using TeamChatBlockRequest = SessionRequest<TeamMessageParam>;
using TeamEditRequest = SessionRequest<TeamEditParam>;
using LeaderboardRequest = SessionRequest<LeaderboardParam>;

// Answers both the recommendation and the search, so a reader of either must expect the list of
// rejections and an empty teamList.
struct TeamListResponse {
    using TeamData = TeamSummary;

    std::vector<TeamData> teamList;
    std::vector<int64_t> rejectedTeamSeqList;  // The teams that turned the player down.
    JSON_FIELDS(teamList, rejectedTeamSeqList)
};

using TeamRecommendResponse = TeamListResponse;
using TeamSearchResponse = TeamListResponse;

// Has the same two firstJoinTeam fields as TeamJoinResponse, since the creator of a team enters it
// without a separate join.
struct TeamCreateResponse {
    int teamSeq = 0;
    bool firstJoinTeam = false;
    int64_t firstJoinTeamDt = 0;
    JSON_FIELDS(teamSeq, firstJoinTeam, firstJoinTeamDt)
};

// There are two kinds of absence to handle: kMayBeAbsent concerns the whole record, whereas an
// empty teamInfo comes inside a record whose other fields, such as lastLeftTeamDt, can still be
// read.
struct TeamInfoDetailResponse {
    std::optional<TeamInfoData> teamInfo;  // Absent when the player has no team.
    int64_t askHeartRegDt = 0;
    std::string lastMsgSeq;
    int64_t lastLeftTeamDt = 0;
    std::vector<MemberData> members;
    JSON_FIELDS(teamInfo, askHeartRegDt, lastMsgSeq, lastLeftTeamDt, members)

    static constexpr bool kMayBeAbsent = true;
};

// Has no kMayBeAbsent, unlike TeamInfoDetailResponse, yet teamInfo may still be empty and must be
// tested.
struct TeamInfoResponse {
    std::optional<TeamInfoData> teamInfo;
    std::string rejected;
    JSON_FIELDS(teamInfo, rejected)
};

struct TeamMembersResponse {
    std::vector<MemberData> members;
    JSON_FIELDS(members)
};

// Join and leave send the same TeamJoinLeaveRequest, but only the join has fields in its answer.
// Leaving uses an EmptyRecord.
struct TeamJoinResponse {
    bool firstJoinTeam = false;
    int64_t firstJoinTeamDt = 0;
    JSON_FIELDS(firstJoinTeam, firstJoinTeamDt)

    static constexpr bool kMayBeAbsent = true;
};

struct TeamChatListResponse {
    std::vector<TeamChat> chatList;
    JSON_FIELDS(chatList)
};

// The number has the same text form as TeamChat::msgSeq, so the two compare without conversion.
struct TeamMessageResponse {
    std::string msgSeq;
    JSON_FIELDS(msgSeq)
};

using TeamSendChatResponse = TeamMessageResponse;
using TeamAskHeartResponse = TeamMessageResponse;
using TeamLeaveResponse = EmptyRecord;
using TeamTransactionResponse = EmptyRecord;
using TeamAcceptHeartResponse = EmptyRecord;
using TeamChatBlockResponse = EmptyRecord;
using TeamEditResponse = EmptyRecord;

// Each list stands alone and may be empty. Players and teams have different row types, so personal
// and team lists cannot share code that reads userSeq or memberLv.
struct LeaderboardResponse {
    std::string country;
    std::string teamCountry;
    std::vector<PersonalRank> worldRank;
    std::vector<PersonalRank> countryRank;
    std::vector<TeamRank> teamWorldRank;
    std::vector<TeamRank> teamCountryRank;
    std::vector<FriendsRank> friendsRank;
    JSON_FIELDS(country, teamCountry, worldRank, countryRank, teamWorldRank, teamCountryRank, friendsRank)
};

}  // namespace frizo
