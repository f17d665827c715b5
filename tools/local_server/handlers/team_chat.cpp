/*
 * Answers the team chat calls: listing, sending, asking for hearts, giving them and hiding
 * messages. Each handler begins with Seen, which brings the scripted players up to date, so what
 * is read afterwards includes their latest messages and helps. A request for hearts is an ordinary
 * chat row of type "R", and its progress is counted from team_helps rather than stored with it.
 */
#include "engine/text/strings.h"
#include "game/server/name_limits.h"
#include "local_server/handlers/team_store.h"

namespace frizo::local_server {
namespace {

using enum ErrorType;

constexpr int kChatLength = 100;

std::vector<int64_t> HelpersOf(const Call& call, int64_t msgSeq) {
    std::vector<int64_t> helpers;
    // The userSeq breaks ties between helps of the same moment, which keeps the order steady from
    // one listing to the next.
    engine::Rows rows =
        call.database.Query("SELECT userSeq FROM team_helps WHERE msgSeq = ? ORDER BY createdDt, userSeq", {msgSeq});
    while (rows.Next()) {
        helpers.push_back(rows.Integer(0));
    }
    return helpers;
}

TeamChat ReadMessage(const Call& call, const engine::Rows& rows) {
    const int64_t msgSeq = rows.Integer(0);
    TeamChat chat{.teamSeq = rows.Integer(1),
                  .msgSeq = std::to_string(msgSeq),
                  .msgType = rows.Text(2),
                  .userSeq = rows.Integer(3),
                  .nickname = NicknameOf(call, rows.Integer(3)),
                  .msgBody = rows.Text(4),
                  .createdDt = rows.Integer(5)};
    // Only requests carry help fields. With helpers 7 and 12 the progress is 2 and helpUserSeqStr
    // is "7,12".
    if (chat.msgType == "R") {
        chat.helpUsers = HelpersOf(call, msgSeq);
        chat.helpProgressValue = static_cast<int>(chat.helpUsers.size());
        // Expired here means fully helped; the age of the request plays no part.
        chat.reqHelpExpired = chat.helpProgressValue >= kHelpsForARequest ? "Y" : "N";
        std::vector<std::string> seqs;
        for (const int64_t helper : chat.helpUsers) {
            seqs.push_back(std::to_string(helper));
        }
        chat.helpUserSeqStr = engine::Join(seqs, ",");
    }
    return chat;
}

// Newest first, without what the player blocked.
TeamChatListResponse ChatList(const Call& call, const TeamParam& param) {
    Seen(call);
    RequireAcceptedMember(call, param.teamSeq);
    // Blocked messages are left out before the limit applies, so they take none of the kChatLength
    // places.
    engine::Rows rows = call.database.Query(
        "SELECT msgSeq, teamSeq, msgType, userSeq, msgBody, createdDt FROM team_chat WHERE teamSeq = ? AND msgSeq NOT "
        "IN (SELECT msgSeq FROM team_blocks WHERE userSeq = ?) ORDER BY msgSeq DESC LIMIT ?",
        {param.teamSeq, call.userSeq, kChatLength});
    TeamChatListResponse answer;
    while (rows.Next()) {
        answer.chatList.push_back(ReadMessage(call, rows));
    }
    return answer;
}

// Stored as sent: the text is a value of the statement, never part of it. A blank message, of spaces or of invisible
// characters alone, would show as an empty bubble.
TeamSendChatResponse SendChat(const Call& call, const TeamSendChatParam& param) {
    Seen(call);
    RequireAcceptedMember(call, param.teamSeq);
    const size_t length = engine::CharacterCount(param.msgBody);
    Require(!engine::IsBlank(param.msgBody) && length <= NameLimits::kLongestChatMessage);
    return {std::to_string(PostMessage(call, param.teamSeq, "C", call.userSeq, param.msgBody))};
}

TeamAskHeartResponse AskHeart(const Call& call, const TeamParam& param) {
    Seen(call);
    RequireAcceptedMember(call, param.teamSeq);
    engine::Rows player =
        call.database.Query("SELECT askHeartRegDt FROM team_players WHERE userSeq = ?", {call.userSeq});
    const int64_t last = player.Next() ? player.Integer(0) : 0;
    // Zero means the player has not asked before and passes whatever the clock says. Otherwise
    // asking is allowed again from exactly last + kAskHeartCooldownMs.
    Require(last == 0 || call.now >= last + kAskHeartCooldownMs, NOT_YET_ASK_HEART_TIME);
    // An UPDATE is enough because Seen has already made the player's row.
    call.database.Execute("UPDATE team_players SET askHeartRegDt = ? WHERE userSeq = ?", {call.now, call.userSeq});
    return {std::to_string(PostMessage(call, param.teamSeq, "R", call.userSeq, ""))};
}

struct Message {
    int64_t userSeq = 0;
    std::string msgType;
};

Message RequireMessage(const Call& call, const TeamMessageParam& param) {
    // Both numbers must match, so a member of one team can't reach a message of another by its
    // msgSeq.
    engine::Rows rows = call.database.Query("SELECT userSeq, msgType FROM team_chat WHERE msgSeq = ? AND teamSeq = ?",
                                            {param.msgSeq, param.teamSeq});
    Require(rows.Next(), CHAT_MESSAGE_NOT_FOUND);
    return {rows.Integer(0), rows.Text(1)};
}

// A help once counted is answered as such before anything else, whatever became of its request, its team or its
// helper since: a game that lost the answer sends the help again to learn whether it was counted, and takes every
// other refusal for a help that never was.
TeamAcceptHeartResponse AcceptHeart(const Call& call, const TeamMessageParam& param) {
    Seen(call);
    Require(!HasHelped(call, param.msgSeq, call.userSeq), ASK_HEART_ALREADY_HELPED);
    RequireAcceptedMember(call, param.teamSeq);
    const Message request = RequireMessage(call, param);
    Require(request.msgType == "R", INVALID_MSG_TYPE);
    Require(request.userSeq != call.userSeq, CANNOT_DO_IT_SELF);
    // Help itself checks no limit, so the count is tested before the row is added: the last help
    // is accepted at kHelpsForARequest - 1, and the next one is refused.
    Require(HelpsOf(call, param.msgSeq) < kHelpsForARequest, EXCEED_ASK_HEART_HELP);
    Help(call, param.msgSeq, request.userSeq, call.userSeq);
    return {};
}

TeamChatBlockResponse Block(const Call& call, const TeamMessageParam& param) {
    Seen(call);
    RequireAcceptedMember(call, param.teamSeq);
    RequireMessage(call, param);
    // The block belongs to this player alone, so team-mates still see the message. OR IGNORE lets
    // a repeated block pass without an error.
    call.database.Execute("INSERT OR IGNORE INTO team_blocks VALUES (?, ?)", {call.userSeq, param.msgSeq});
    return {};
}

}  // namespace

static void AddTeamChatHandlers(Backend& backend) {
    using enum FrizoAPI;
    backend.On(TeamChatList, ChatList);
    backend.On(TeamChatSend, SendChat);
    backend.On(TeamChatAskHeart, AskHeart);
    backend.On(TeamChatAcceptHeart, AcceptHeart);
    backend.On(TeamBlockChat, Block);
}

const Backend::Feature kTeamChatFeature{"", AddTeamChatHandlers};

}  // namespace frizo::local_server
