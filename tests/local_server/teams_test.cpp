/*
 * Plays several players in turn through one client against a server that also has scripted teams
 * and players. Whoever signed in last sends the next request, so each switch of player is a SignIn
 * or Player call, and returning to an earlier player means signing in again. Anything that takes
 * time is reached by shifting the wall clock with Wait. The tests cover names, chat, membership,
 * heart requests, leaderboards and the limit on a request's body.
 */
#include <httplib.h>

#include "engine/text/strings.h"
#include "game/foundation/tables/episode_table.h"
#include "game/server/name_limits.h"
#include "game/server/network_define.h"
#include "support/server_test.h"

namespace frizo {
namespace {

using enum ErrorType;
using enum FrizoAPI;

// In milliseconds, the unit that Wait takes.
constexpr int64_t kMinute = 60'000;

// The helpers act for the player who is signed in. Those that return data throw when the answer
// has none, while Join returns the code, since its refusals are often what a test looks for.
class TeamServerTest : public ServerTest {
  protected:
    // A player at that level, with a name.
    int64_t Player(const std::string& identity, int level) {
        const int64_t userSeq = SignIn(identity).userSeq;
        // Neither this answer nor the next is checked, so a level or name that was refused shows
        // only in a later expectation.
        Call(UsergameSync, UserGameSyncParam{UserGameData{level}});
        Call(UserSetNickname, UserNickParam{identity});
        return userSeq;
    }
    TeamInfoDetailResponse Detail() { return Call<TeamInfoDetailResponse>(TeamInfoDetail).data.value(); }
    std::vector<TeamChat> Chat(int64_t teamSeq) {
        return Call<TeamChatListResponse>(TeamChatList, TeamParam{teamSeq}).data.value().chatList;
    }
    // Finds a team by part of its name, as "Bubble" finds "Bubble Busters", and takes the first
    // match. The expectation names the missing team before at(0) throws.
    TeamSummary Scripted(std::string_view name) {
        const auto list = Call<TeamListResponse>(TeamSearch, TeamSearchParam{std::string(name)}).data.value();
        EXPECT_FALSE(list.teamList.empty()) << name;
        return list.teamList.at(0);
    }
    ErrorType Join(int64_t teamSeq) { return Call(TeamJoin, TeamParam{teamSeq}).code; }
    // Type "O" is a team that anyone may join and "C" a closed one, where joining is a request.
    // The last value is the level it asks for, here none.
    int64_t Create(const std::string& name, const std::string& type = "O") {
        return Call<TeamCreateResponse>(TeamCreate, TeamCreateParam{name, 5, "Our own", type, 0}).data.value().teamSeq;
    }
    // Moves the clock without real waiting, then steps the runtime once so that it sees the new
    // time.
    void Wait(int64_t ms) {
        Time::ShiftWallClock(ms);
        runtime.Step();
    }
};

TEST_F(TeamServerTest, ScriptedTeamsAreFullEnoughAndNoTeamIsCodeZero) {
    Player("ada", 41);
    const auto answer = Call<TeamInfoDetailResponse>(TeamInfoDetail);
    EXPECT_EQ(answer.code, SUCCESS);
    // Having no team is not an error: the answer succeeds and its data is there, only without a
    // team in it.
    EXPECT_FALSE(answer.data->teamInfo);
    const auto list = Call<TeamRecommendResponse>(TeamRecommend).data.value();
    ASSERT_GE(list.teamList.size(), 6u);
    for (const TeamSummary& team : list.teamList) {
        EXPECT_GE(team.memberCnt, 10) << team.name;
    }
    // The first recommendation has to be one that a player at level 41 may join.
    EXPECT_LE(list.teamList.front().lv, 41);
    EXPECT_EQ(Join(Scripted("Pro Clearers").teamSeq), NOT_ENOUGH_LEVEL);
}

// The longest names that a player may write are taken and one letter more is refused, as is a name that shows fewer
// than three characters however many invisible ones pad it; the scripted teams and players keep within the same limits,
// so that the lists show what a real player could be called.
TEST_F(TeamServerTest, NamesKeepWithinWhatAPlayerMayWrite) {
    // Signs in without the Player helper, which would already set a nickname.
    SignIn("eve");
    Call(UsergameSync, UserGameSyncParam{UserGameData{300}});
    // Each letter is one byte, so the length counts characters and bytes alike.
    const auto longest = [](size_t length) { return std::string(length, 'W'); };
    EXPECT_EQ(Call(UserSetNickname, UserNickParam{longest(NameLimits::kLongestNickname + 1)}).code,
              NICKNAME_VALIDATION_FAIL);
    // Some of these have three or more characters but show fewer: "ab" with a zero-width space
    // counts as two, and " Bo " as two without its spaces. U+3164 is classed as a letter yet shows
    // as blank, so a check for spaces alone would miss it.
    const char* tooShort[] = {"Bo",       " Bo ",    "\u200b\u2060\ufeff", "\u3164\u3164\u3164", "\u200b\u00ad\u180e",
                              "ab\u200b", "ab\u00ad"};
    for (const char* name : tooShort) {
        EXPECT_EQ(Call(UserSetNickname, UserNickParam{name}).code, NICKNAME_VALIDATION_FAIL) << name;
    }
    EXPECT_EQ(Call(UserSetNickname, UserNickParam{longest(NameLimits::kLongestNickname)}).code, SUCCESS);
    const auto create = [&](size_t length) {
        return Call(TeamCreate, TeamCreateParam{longest(length), 5, "", "O", 0}).code;
    };
    EXPECT_EQ(create(NameLimits::kLongestTeamName + 1), INVALID_PARAMETER);
    for (const char* name : tooShort) {
        EXPECT_EQ(Call(TeamCreate, TeamCreateParam{name, 5, "", "O", 0}).code, INVALID_PARAMETER) << name;
    }
    // Comes last because a player who has a team is refused a second one for that reason, which
    // would hide the check of the name.
    EXPECT_EQ(create(NameLimits::kLongestTeamName), SUCCESS);

    SignIn("ada");
    size_t players = 0;
    const auto teams = Call<TeamRecommendResponse>(TeamRecommend).data.value().teamList;
    for (const TeamSummary& team : teams) {
        EXPECT_LE(engine::CharacterCount(team.name), NameLimits::kLongestTeamName) << team.name;
        const auto members = Call<TeamMembersResponse>(TeamMembers, TeamParam{team.teamSeq}).data.value().members;
        for (const MemberData& member : members) {
            EXPECT_LE(engine::CharacterCount(member.nickname), NameLimits::kLongestNickname) << member.nickname;
            EXPECT_GE(engine::CharacterCount(member.nickname), NameLimits::kShortestName) << member.nickname;
            ++players;
        }
    }
    // Keeps the loops from passing on empty lists: more than 80 names must have been looked at.
    EXPECT_GT(players, 80u);
}

// Text reaches the others as it was sent, whatever it holds, newest first with its sequence as text.
TEST_F(TeamServerTest, ChatKeepsWhatWasSentNewestFirst) {
    Player("ada", 41);
    const int64_t team = Scripted("Bubble").teamSeq;
    ASSERT_EQ(Join(team), SUCCESS);
    // Thai, right-to-left text with an emoji, and a line that would end an SQL statement if it
    // were pasted into one.
    for (const std::string text : {"สวัสดี", "مرحبا 🎉", "x'); DROP TABLE teams; --"}) {
        EXPECT_EQ(Call(TeamChatSend, TeamSendChatParam{team, text}).code, SUCCESS);
    }
    const std::vector<TeamChat> chat = Chat(team);
    // Three messages were sent, so the last is at index 0 and the first at index 2.
    EXPECT_EQ(chat[0].msgBody, "x'); DROP TABLE teams; --");
    EXPECT_EQ(chat[2].msgBody, "สวัสดี");
    // The numbers are compared as integers because as text "9" would come after "10".
    EXPECT_GT(std::stoll(chat[0].msgSeq), std::stoll(chat[1].msgSeq));
    // Joining leaves a notice in the chat as well, below the three messages.
    EXPECT_TRUE(std::ranges::any_of(chat, [](const TeamChat& m) { return m.msgType == "N" && m.msgBody == "Join"; }));
    EXPECT_EQ(Detail().teamInfo->memberCnt, Scripted("Bubble").memberCnt);

    // Once blocked, the newest message is gone from this player's list, so another one takes its
    // place at the top.
    EXPECT_EQ(Call(TeamBlockChat, TeamMessageParam{team, std::stoll(chat[0].msgSeq)}).code, SUCCESS);
    EXPECT_NE(Chat(team)[0].msgSeq, chat[0].msgSeq);
}

// A message that would show as an empty bubble is refused and stored nowhere, whatever invisible characters make it up.
TEST_F(TeamServerTest, ChatRefusesBlankMessages) {
    using namespace std::string_literals;
    Player("ada", 41);
    const int64_t team = Scripted("Bubble").teamSeq;
    ASSERT_EQ(Join(team), SUCCESS);
    const size_t before = Chat(team).size();
    // The s suffix matters for the zero byte, which would otherwise leave an empty string.
    for (const std::string& text : {"   "s, "\u200b\u2060\ufeff"s, "\0"s, "\u00ad \u180e"s}) {
        EXPECT_EQ(Call(TeamChatSend, TeamSendChatParam{team, text}).code, INVALID_PARAMETER)
            << testing::PrintToString(text);
    }
    // The count from before already includes the notice of joining, so any refused text that was
    // stored would show as a difference.
    EXPECT_EQ(Chat(team).size(), before);
}

TEST_F(TeamServerTest, MembershipRulesAreTheServers) {
    const int64_t ada = Player("ada", 120);
    const int64_t own = Create("Ada Team");
    EXPECT_EQ(Join(Scripted("Bubble").teamSeq), ALREADY_JOINED_TEAM);
    EXPECT_EQ(Call(TeamCreate, TeamCreateParam{"Second", 5, "", "O", 0}).code, ALREADY_JOINED_TEAM);
    EXPECT_EQ(Detail().teamInfo->leaderUserSeq, ada);

    const int64_t bo = Player("bob", 41);
    // The same edit is refused twice for different reasons: first because the sender is not in the
    // team, then, once a member, because only a member with the right role may do it.
    EXPECT_EQ(Call(TeamEdit, TeamEditParam{own, "mine now", 0, "C"}).code, JOINED_TEAM_NOT_FOUND);
    ASSERT_EQ(Join(own), SUCCESS);
    EXPECT_EQ(Call(TeamEdit, TeamEditParam{own, "mine now", 0, "C"}).code, DO_NOT_HAVE_PERMISSION);
    EXPECT_EQ(Call(TeamKick, TeamTransactionParam{own, ada}).code, DO_NOT_HAVE_PERMISSION);

    SignIn("ada");
    EXPECT_EQ(Call(TeamPromote, TeamTransactionParam{own, bo}).code, SUCCESS);
    EXPECT_EQ(Detail().teamInfo->coLeaderUserSeq, bo);
    // The new minimum of 100 does not put out members below it: "bob", at 41, stays and leads the
    // team afterwards.
    EXPECT_EQ(Call(TeamEdit, TeamEditParam{own, "Level 100", 100, "C"}).code, SUCCESS);
    EXPECT_EQ(Call(TeamLeave, TeamParam{own}).code, SUCCESS);

    // The co-leader takes over; a closed team holds requests, and a rejected player stays out.
    SignIn("bob");
    EXPECT_EQ(Detail().teamInfo->leaderUserSeq, bo);
    const int64_t cy = Player("cyd", 150);
    // Success means only that the request was taken. The next line shows the player listed as a
    // member who is not yet allowed in.
    ASSERT_EQ(Join(own), SUCCESS);
    EXPECT_EQ(Detail().members.back().allowJoin, "N");
    Player("dee", 30);
    // The level is checked before a request is made, so 30 is refused outright by a team that asks
    // for 100.
    EXPECT_EQ(Join(own), NOT_ENOUGH_LEVEL);
    SignIn("bob");
    const std::vector<TeamChat> chat = Chat(own);
    // A request to join reaches the leader as an "RJ" message in the chat, and its number is what
    // the rejection has to name.
    const auto request =
        std::ranges::find_if(chat, [&](const TeamChat& m) { return m.msgType == "RJ" && m.userSeq == cy; });
    ASSERT_NE(request, chat.end());
    EXPECT_EQ(Call(TeamReject, TeamTransactionParam{own, cy, std::stoll(request->msgSeq)}).code, SUCCESS);
    // The answered request leaves the chat, so it cannot be answered again from there.
    EXPECT_TRUE(
        std::ranges::none_of(Chat(own), [&](const TeamChat& m) { return m.msgType == "RJ" && m.userSeq == cy; }));
    SignIn("cyd");
    EXPECT_EQ(Join(own), REJECTED_TEAM);
    EXPECT_FALSE(Detail().teamInfo);
}

TEST_F(TeamServerTest, HeartsAreAskedEveryFourHoursAndHelpedFiveTimesOnceEach) {
    const int64_t ada = Player("ada", 41);
    const int64_t team = Scripted("Candy").teamSeq;
    ASSERT_EQ(Join(team), SUCCESS);
    EXPECT_EQ(Call(TeamChatAskHeart, TeamParam{team}).code, SUCCESS);
    EXPECT_EQ(Call(TeamChatAskHeart, TeamParam{team}).code, NOT_YET_ASK_HEART_TIME);
    const TeamChat ask = Chat(team).at(0);
    EXPECT_EQ(Call(TeamChatAcceptHeart, TeamMessageParam{team, std::stoll(ask.msgSeq)}).code, CANNOT_DO_IT_SELF);
    EXPECT_GT(Detail().askHeartRegDt, 0);

    // Scripted team-mates help as the clock moves, and each help waits in the game fetch.
    for (int tick = 0; tick < 6; ++tick) {
        Wait(5 * kMinute);
        Detail();
    }
    const std::vector<TeamChat> helped = Chat(team);
    // Looked up by its number, since newer messages may have pushed it from the top.
    const auto mine = std::ranges::find(helped, ask.msgSeq, &TeamChat::msgSeq);
    ASSERT_NE(mine, helped.end());
    EXPECT_EQ(mine->helpProgressValue, 5);
    EXPECT_EQ(mine->reqHelpExpired, "Y");
    EXPECT_EQ(Call<UserGameFetchResponse>(UsergameFetch).data->userHeartBoxHistory.size(), 5u);
    // The server's own counts agree, and a gift checked out leaves the waiting ones.
    const auto count = [this, ada](std::string_view what) { return server.Count(what, ada).value(); };
    EXPECT_EQ(count("team"), 1);
    EXPECT_EQ(count("requests"), 1);
    EXPECT_EQ(count("helps"), 5);
    EXPECT_EQ(count("gifts"), 5);
    const std::string first = Call<UserGameFetchResponse>(UsergameFetch).data->userHeartBoxHistory.at(0).msgSeq;
    // Taking one gift lowers the waiting ones from 5 to 4, while the helps received stay at 5:
    // they are counted apart.
    EXPECT_EQ(Call(UsergameCheckOutHeart, CheckOutHeartParam{{std::stoll(first)}}).code, SUCCESS);
    EXPECT_EQ(count("gifts"), 4);
    EXPECT_EQ(count("helps"), 5);

    // Someone else's request: once a helper, and no more than five.
    Player("bob", 41);
    ASSERT_EQ(Join(team), SUCCESS);
    const std::vector<TeamChat> chat = Chat(team);
    // A request at exactly 3 of 5 is needed. The help from "bob" makes it 4 and that from "ada" 5,
    // so "cyd" is the first to be refused as one too many.
    const auto other = std::ranges::find_if(
        chat, [&](const TeamChat& m) { return m.msgType == "R" && m.userSeq != ada && m.helpProgressValue == 3; });
    ASSERT_NE(other, chat.end());
    const TeamMessageParam help{team, std::stoll(other->msgSeq)};
    EXPECT_EQ(Call(TeamChatAcceptHeart, help).code, SUCCESS);
    EXPECT_EQ(Call(TeamChatAcceptHeart, help).code, ASK_HEART_ALREADY_HELPED);
    SignIn("ada");
    EXPECT_EQ(Call(TeamChatAcceptHeart, help).code, SUCCESS);
    Player("cyd", 41);
    ASSERT_EQ(Join(team), SUCCESS);
    EXPECT_EQ(Call(TeamChatAcceptHeart, help).code, EXCEED_ASK_HEART_HELP);
}

// A game that lost the answer to a help sends it again to learn whether it was counted. A help once counted is answered
// as such before any other refusal, whatever became of its request, its team or its helper since; the others who never
// helped are still refused for what stands in their way.
TEST_F(TeamServerTest, AHelpCountedIsKnownAsSuchWhateverFollowed) {
    Player("lea", 41);
    const int64_t team = Create("Tiny");
    ASSERT_EQ(Call(TeamChatAskHeart, TeamParam{team}).code, SUCCESS);
    const TeamMessageParam help{team, std::stoll(Chat(team).at(0).msgSeq)};
    Player("ada", 41);
    ASSERT_EQ(Join(team), SUCCESS);
    ASSERT_EQ(Call(TeamChatAcceptHeart, help).code, SUCCESS);
    // By the time this runs "ada" has moved to another team, so these six are all that is left,
    // and the team closes when the last one goes.
    const auto everyoneElseLeaves = [&] {
        for (const char* other : {"lea", "bob", "cyd", "dan", "eve", "fay"}) {
            SignIn(other);
            Call(TeamLeave, TeamParam{team});
        }
    };
    // The steps build on one another and must run in this order. Each is followed by the same two
    // checks, for "ada", who helped once, and for "fay", who never did.
    const struct {
        const char* name;
        std::function<void()> change;
        ErrorType neverHelped;  // What "fay", who never helped, hears.
    } steps[] = {
        {"the request is met",
         [&] {
             for (const char* other : {"bob", "cyd", "dan", "eve"}) {
                 Player(other, 41);
                 // An assertion that fails in here ends only this function, not the test, whose
                 // checks after the step still run.
                 ASSERT_EQ(Join(team), SUCCESS);
                 ASSERT_EQ(Call(TeamChatAcceptHeart, help).code, SUCCESS);
             }
             Player("fay", 41);
             ASSERT_EQ(Join(team), SUCCESS);
         },
         EXCEED_ASK_HEART_HELP},
        {"the helper left", [&] { Call(TeamLeave, TeamParam{team}); }, EXCEED_ASK_HEART_HELP},
        {"the helper is in another team", [&] { ASSERT_EQ(Join(Scripted("Bubble").teamSeq), SUCCESS); },
         EXCEED_ASK_HEART_HELP},
        {"the team has closed with its chat", everyoneElseLeaves, JOINED_TEAM_NOT_FOUND},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        SignIn("ada");
        step.change();
        // A step may have signed in other players, so the helper has to come back before sending
        // the help again.
        SignIn("ada");
        EXPECT_EQ(Call(TeamChatAcceptHeart, help).code, ASK_HEART_ALREADY_HELPED);
        SignIn("fay");
        EXPECT_EQ(Call(TeamChatAcceptHeart, help).code, step.neverHelped);
    }
    // Signs the player in to learn the number to count by. After the first help and four repeats
    // "ada" still has one, and the refused tries of "fay" left none.
    const auto helped = [this](const std::string& who) { return server.Count("helped", SignIn(who).userSeq).value(); };
    EXPECT_EQ(helped("ada"), 1);
    EXPECT_EQ(helped("fay"), 0);
}

TEST_F(TeamServerTest, ScriptedPlayersFillANewTeamAndLeadersTakeRequests) {
    Player("ada", 41);
    const int64_t own = Create("Tiny", "C");
    Wait(5 * kMinute);
    // In a closed team a scripted player can only ask, so the arrival shows as one waiting
    // request.
    const auto waiting = std::ranges::count(Chat(own), std::string("RJ"), &TeamChat::msgType);
    EXPECT_EQ(waiting, 1);

    Player("bob", 41);
    const int64_t closed = Scripted("Night Owls").teamSeq;
    ASSERT_EQ(Join(closed), SUCCESS);
    // The team is already shown while the request waits. Only allowJoin tells whether the player
    // is in.
    EXPECT_EQ(Detail().teamInfo->teamSeq, closed);
    Wait(5 * kMinute);
    const TeamInfoDetailResponse accepted = Detail();
    // Finds the player's own entry by number. Five minutes later the scripted leader has accepted
    // it.
    EXPECT_EQ(std::ranges::find(accepted.members, Network().userSeq, &MemberData::userSeq)->allowJoin, "Y");
}

TEST_F(TeamServerTest, LeaderboardsRankPeopleAndTeams) {
    Player("ada", 41);
    ASSERT_EQ(Join(Scripted("Bubble").teamSeq), SUCCESS);
    const auto board = Call<LeaderboardResponse>(LeaderboardFetch, LeaderboardParam{}).data.value();
    ASSERT_FALSE(board.worldRank.empty());
    // People are ordered by level and trophies added together, so neither value alone has to fall
    // from row to row.
    EXPECT_GE(board.worldRank[0].userLv + board.worldRank[0].userTrophy,
              board.worldRank[1].userLv + board.worldRank[1].userTrophy);
    EXPECT_GE(board.teamWorldRank.at(0).score, board.teamWorldRank.at(1).score);
    // Ranks count from 1, so the row at index 1 is second.
    EXPECT_EQ(board.teamWorldRank.at(1).ranking, 2);
    // With no friends the list still holds the player, shown with the name of the team she joined.
    ASSERT_EQ(board.friendsRank.size(), 1u);
    EXPECT_EQ(board.friendsRank[0].name, "Bubble Busters");
    EXPECT_FALSE(board.countryRank.empty());
}

// The server in the game knows its stages: no scripted player is further on, and no team asks more.
TEST_F(TeamServerTest, TheCastKeepsWithinTheGamesStages) {
    const int lastStage = Table<FrizoEpisodeTable>().GetLastStage();
    // With no stages in the table the comparisons below would say nothing useful, so the test
    // stops here.
    ASSERT_GT(lastStage, 0);
    Player("ada", 41);
    const auto board = Call<LeaderboardResponse>(LeaderboardFetch, LeaderboardParam{}).data.value();
    ASSERT_FALSE(board.worldRank.empty());
    for (const PersonalRank& rank : board.worldRank) {
        EXPECT_LE(rank.userLv, lastStage) << rank.nickname;
    }
    for (const TeamRank& team : board.teamWorldRank) {
        EXPECT_LE(team.memberLv, lastStage) << team.name;
    }
}

// A chunked body is held to the same limit as one with a length.
TEST_F(TeamServerTest, AChunkedBodyPastTheLimitIsRefused) {
    const std::string url = Use<FrizoNetworkDefine>().GAME_URI;
    // Cuts the address before its path, since this client takes the origin and the path apart.
    const auto origin = url.substr(0, url.find("/api"));
    httplib::Client client(origin);
    // This client was not given the server's own CA file, and the test is about the size of the
    // body.
    client.enable_server_certificate_verification(false);
    const std::string chunk(64 * 1024, 'x');
    size_t sent = 0;
    // Eight megabytes, or 128 chunks of 64 KB, against a limit that 16 such chunks reach.
    const size_t total = 8 << 20;
    const auto result = client.Post(
        "/api/usergame/sync",
        [&](size_t, httplib::DataSink& sink) {
            if (sent >= total) {
                sink.done();
                return true;
            }
            // Counted before the write, so a chunk that fails to go out is included too.
            sent += chunk.size();
            return sink.write(chunk.data(), chunk.size());
        },
        "application/json");
    // The refusal can show in two ways: the server closes while the client is still writing, which
    // leaves no result, or the client gets to read the 413.
    EXPECT_TRUE(!result || result->status == 413);
    // The upload must have been cut short before its last chunk, not read to the end and refused
    // afterwards.
    EXPECT_LT(sent, total);
}

}  // namespace
}  // namespace frizo
