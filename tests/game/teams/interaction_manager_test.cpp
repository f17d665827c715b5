#include "game/teams/interaction_manager.h"

#include "support/online_game_test.h"

namespace frizo {
namespace {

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

// The server counts a help before the game pays its gold: whatever becomes of the answer, the gold is paid once, by the
// answer, by the refusal that the help was given before, or by a later chat list that shows the request helped. A list
// that does not show the request, cut to its newest messages, settles nothing.
TEST_F(TeamClientTest, AHelpIsPaidOnceWhateverBecomesOfItsAnswer) {
    constexpr int64_t kRequest = 40;
    const int64_t self = FrizoNetworkManager::Instance()->userSeq;
    const TeamChat helped{.msgSeq = "40", .msgType = "R", .helpUsers = {self}};
    const TeamChat unhelped{.msgSeq = "40", .msgType = "R"};
    const struct {
        const char* name;
        std::optional<ErrorType> refusal;
        std::optional<TeamChat> listed[2];  // What the next two chat lists show of the request, when they show it.
        int gold;
    } cases[] = {
        {"answered", {}, {unhelped, unhelped}, 1},
        {"helped before", ErrorType::ASK_HEART_ALREADY_HELPED, {unhelped, unhelped}, 1},
        {"refused", ErrorType::EXCEED_ASK_HEART_HELP, {helped, helped}, 0},
        {"lost, then listed as helped", ErrorType::REACHABILITY, {helped, helped}, 1},
        {"lost, then listed without the help", ErrorType::REACHABILITY, {unhelped, unhelped}, 0},
        {"lost, then no longer listed", ErrorType::REACHABILITY, {}, 0},
        {"lost, not listed, then listed as helped", ErrorType::REACHABILITY, {std::nullopt, helped}, 1},
    };
    Cache(Team("Y"));
    FrizoGoods& wallet = Player().GoodsInfo;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const int64_t gold = wallet.GetGold();
        if (each.refusal) {
            Refuse(FrizoAPI::TeamChatAcceptHeart, *each.refusal);
        } else {
            Answer(FrizoAPI::TeamChatAcceptHeart, EmptyRecord());
        }
        teams->AcceptHelpHeart(kRequest, {});
        Settle();
        for (const std::optional<TeamChat>& listed : each.listed) {
            TeamChatListResponse chat;
            if (listed) {
                chat.chatList.push_back(*listed);
            }
            Answer(FrizoAPI::TeamChatList, chat);
            teams->GetChatList();
            Settle();
        }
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
