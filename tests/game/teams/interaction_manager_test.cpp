#include "game/teams/interaction_manager.h"

#include "game/startup/sign_in/platform_adapter.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;

constexpr int64_t kTeam = 7;

class TeamClientTest : public OnlineGameTest {
  protected:
    // A closed team, with the player as its second member.
    static TeamInfoDetailResponse Team(const std::string& allowJoin) {
        const int64_t self = FrizoNetworkManager::Instance()->userSeq;
        return {.teamInfo = TeamInfoData{.teamSeq = kTeam, .type = "C"},
                .members = {{.teamSeq = kTeam, .userSeq = self + 1, .allowJoin = "Y"},
                            {.teamSeq = kTeam, .userSeq = self, .allowJoin = allowJoin}}};
    }

    void Cache(const TeamInfoDetailResponse& detail) {
        Answer(FrizoAPI::TeamInfoDetail, detail);
        teams->GetMyTeam();
        Settle();
    }

    Handle<FrizoInteractionManager> teams = FrizoInteractionManager::Instance();
};

TEST_F(TeamClientTest, FailedFetchCountsAsNoTeam) {
    Cache(Team("N"));
    EXPECT_TRUE(teams->isTeamInitialized);
    EXPECT_EQ(teams->myTeam.value().allowJoin, "N");

    std::optional<bool> hasTeam;
    server.Fail({.kind = ServerFault::Kind::LoseRequest, .path = "/team/team-info-detail"});
    teams->GetMyTeam([&](const auto& detail) { hasTeam = detail.has_value(); });
    Settle();
    EXPECT_EQ(hasTeam, false);
    EXPECT_FALSE(teams->myTeam);
    // The screens can still tell a team that did not come from no team at all.
    EXPECT_TRUE(teams->isMyTeamUnknown);
    Cache({});
    EXPECT_FALSE(teams->isMyTeamUnknown);
}

TEST_F(TeamClientTest, StateCheckReportsOnlyWhatTheScreenMustReactTo) {
    const TeamInfoDetailResponse none;
    const struct {
        const char* name;
        TeamInfoDetailResponse cached;
        std::optional<TeamInfoDetailResponse> answer;
        std::optional<bool> report;
    } cases[] = {
        {"accepted", Team("N"), Team("Y"), true},     {"still waiting", Team("N"), Team("N"), {}},
        {"still a member", Team("Y"), Team("Y"), {}}, {"removed", Team("Y"), none, true},
        {"never had one", none, none, false},         {"joined elsewhere", none, Team("Y"), {}},
        {"failure", Team("Y"), std::nullopt, false},
    };
    for (const auto& each : cases) {
        Cache(each.cached);
        each.answer ? Answer(FrizoAPI::TeamInfoDetail, *each.answer) : Refuse(FrizoAPI::TeamInfoDetail);
        std::optional<bool> report;
        teams->StartRoutine(teams->CheckIfTeamStateChanged([&](bool changed) { report = changed; }));
        Settle();
        EXPECT_EQ(report, each.report) << each.name;
        EXPECT_EQ(teams->myTeam.has_value(), each.cached.teamInfo.has_value()) << each.name;
    }
}

TEST_F(TeamClientTest, ChatRunsOldestFirstAndLeavesWithTheTeam) {
    Cache(Team("Y"));
    int refreshes = 0;
    teams->chatChanged.Add(nullptr, [&] { ++refreshes; });
    Answer(FrizoAPI::TeamChatSend, TeamSendChatResponse{"2"});
    teams->SendChat("Hello");
    Answer(FrizoAPI::TeamChatList, TeamChatListResponse{{{.msgSeq = "2"}, {.msgSeq = "1"}}});
    teams->GetChatList();
    Refuse(FrizoAPI::TeamLeave);
    teams->LeaveTeam([] { FAIL(); });
    Settle();
    EXPECT_EQ(refreshes, 1);
    EXPECT_THAT(teams->teamChatList, ElementsAre(Field(&TeamChat::msgSeq, "1"), Field(&TeamChat::msgSeq, "2")));

    Answer(FrizoAPI::TeamLeave, EmptyRecord());
    teams->LeaveTeam({});
    Settle();
    EXPECT_FALSE(teams->myTeam);
    EXPECT_TRUE(teams->teamChatList.empty());
}

// The server counts a help before the game pays its gold: whatever becomes of the answer, the gold is paid once, when
// the server says that it counted the help, now or before. A help whose answer never came is sent again, to the team it
// was for, at each sign-in until an answer comes; a chat list that no longer shows the request settles nothing.
TEST_F(TeamClientTest, AHelpIsPaidOnceWhenTheServerSaysItCountedIt) {
    using enum ErrorType;
    constexpr int64_t kRequest = 40;
    const struct {
        const char* name;
        // To the help, then to its accept sent again at each sign-in that follows; none: the server counted it.
        std::vector<std::optional<ErrorType>> answers;
        int gold;
    } cases[] = {
        {"answered", {std::nullopt}, 1},
        {"helped before", {ASK_HEART_ALREADY_HELPED}, 1},
        {"refused", {EXCEED_ASK_HEART_HELP}, 0},
        {"lost, then counted", {REACHABILITY, std::nullopt}, 1},
        {"lost, then known as counted", {REACHABILITY, ASK_HEART_ALREADY_HELPED}, 1},
        {"lost, then refused", {REACHABILITY, CHAT_MESSAGE_NOT_FOUND}, 0},
        {"lost twice, then counted", {REACHABILITY, REACHABILITY, std::nullopt}, 1},
    };
    FrizoGoods& wallet = Player().GoodsInfo;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Cache(Team("Y"));
        server.LogRequests();
        const int64_t gold = wallet.GetGold();
        for (size_t turn = 0; turn < each.answers.size(); ++turn) {
            const std::optional<ErrorType>& refusal = each.answers[turn];
            if (refusal) {
                Refuse(FrizoAPI::TeamChatAcceptHeart, *refusal);
            } else {
                Answer(FrizoAPI::TeamChatAcceptHeart, EmptyRecord());
            }
            if (turn == 0) {
                teams->AcceptHelpHeart(kRequest, {});
                Settle();
                Answer(FrizoAPI::TeamChatList, TeamChatListResponse());
                teams->GetChatList();
            } else {
                // The player is in no team by now.
                FrizoPlatformAdapter::OnLoggedIn().Raise();
            }
            Settle();
        }
        // Nothing is left due, so the next sign-in sends nothing.
        FrizoPlatformAdapter::OnLoggedIn().Raise();
        const std::vector<TeamMessageParam> sent = Sent<TeamMessageParam>(FrizoAPI::TeamChatAcceptHeart);
        EXPECT_EQ(sent.size(), each.answers.size());
        EXPECT_THAT(sent, Each(FieldsAre(kTeam, kRequest)));
        EXPECT_EQ(wallet.GetGold(), gold + each.gold);
    }
}

// The chat field keeps what was refused, so it has to hear why; without a team the message never leaves. A message
// lost with the connection is kept as well, for the field of a lobby that is built anew once the connection is back.
TEST_F(TeamClientTest, RefusedChatMessageIsReportedWithItsCode) {
    std::vector<ErrorType> refusals;
    const auto refused = [&](ErrorType code) { refusals.push_back(code); };
    teams->SendChat("Hello", refused);
    Cache(Team("Y"));
    Refuse(FrizoAPI::TeamChatSend, ErrorType::INVALID_PARAMETER);
    teams->SendChat("Hello", refused);
    Settle();
    EXPECT_THAT(refusals, ElementsAre(ErrorType::JOINED_TEAM_NOT_FOUND, ErrorType::INVALID_PARAMETER));
    EXPECT_EQ(Sent<TeamSendChatParam>(FrizoAPI::TeamChatSend).size(), 1u);

    server.Fail({.kind = ServerFault::Kind::LoseRequest, .path = "/team/chat/send"});
    teams->SendChat("Still here", refused);
    Settle();
    EXPECT_EQ(refusals.size(), 3u);
    EXPECT_EQ(teams->unsentChat, "Still here");

    // It waits through a fetch that fails and one of the same team, and goes once the player is in no team.
    server.Fail({.kind = ServerFault::Kind::LoseRequest, .path = "/team/team-info-detail"});
    teams->GetMyTeam();
    Settle();
    Cache(Team("Y"));
    EXPECT_EQ(teams->unsentChat, "Still here");
    Cache({});
    EXPECT_EQ(teams->unsentChat, "");
}

TEST_F(TeamClientTest, MemberActionsNeedATeamAndNameIt) {
    const auto act = [&] {
        teams->AllowJoin(1, "9007199254740993", {});
        teams->RejectJoin(2, "5", {});
        teams->PromoteMember(3, {});
        teams->DemoteMember(4, {});
        teams->KickMember(5, {});
        teams->AskHeart();
        teams->SearchTeam("", {});
        Settle();
    };
    act();
    EXPECT_TRUE(server.Requests().empty());

    Cache(Team("Y"));
    act();
    EXPECT_THAT(Sent<TeamTransactionParam>(FrizoAPI::TeamAllow), ElementsAre(FieldsAre(kTeam, 1, 9007199254740993)));
    EXPECT_THAT(Sent<TeamTransactionParam>(FrizoAPI::TeamReject), ElementsAre(FieldsAre(kTeam, 2, 5)));
    EXPECT_THAT(Sent<TeamTransactionParam>(FrizoAPI::TeamPromote), ElementsAre(FieldsAre(kTeam, 3, 0)));
    EXPECT_THAT(Sent<TeamTransactionParam>(FrizoAPI::TeamDemote), ElementsAre(FieldsAre(kTeam, 4, 0)));
    EXPECT_THAT(Sent<TeamTransactionParam>(FrizoAPI::TeamKick), ElementsAre(FieldsAre(kTeam, 5, 0)));
}

TEST_F(TeamClientTest, OfflineLeaderboardIsTheLastOneLoaded) {
    const auto loadOffline = [&] {
        std::optional<std::string> country;
        teams->leaderboard.reset();
        FrizoConnectionState::SetAirplaneMode(true);
        teams->LoadLeaderboard([&] { country = teams->leaderboard.value().country; });
        FrizoConnectionState::SetAirplaneMode(false);
        return country;
    };
    EXPECT_EQ(loadOffline(), "");

    Answer(FrizoAPI::LeaderboardFetch, LeaderboardResponse{.country = "NZ"});
    teams->LoadLeaderboard();
    Settle();
    Refuse(FrizoAPI::LeaderboardFetch);
    teams->LoadLeaderboard([] { FAIL(); });
    Settle();
    EXPECT_EQ(loadOffline(), "NZ");
}

}  // namespace
}  // namespace frizo
