/*
 * Checks what the network manager sends and how it turns HTTP errors, lost requests, result codes
 * and malformed bodies into an ErrorType, callbacks or offline mode. A test queues faults on the
 * local server, runs a call and then compares the response, the request log or the connection
 * state. A fault answers one request unless it is marked kUntilCleared, so it has to be queued
 * before the call it is meant for. The fixture signs in first, which gives the session calls a
 * user and a token to write.
 */
#include "game/server/connection_state.h"
#include "game/server/network_define.h"
#include "support/server_test.h"

namespace frizo {
namespace {

using Kind = ServerFault::Kind;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class NetworkManagerTest : public ServerTest {
  protected:
    NetworkManagerTest() { SignIn(); }

    // The path and body of what a call sends.
    std::string Sent(Routine call) {
        // Starts the log afresh, so requests[0] belongs to this call even when a test calls Sent
        // many times.
        server.LogRequests();
        Run(std::move(call));
        const auto requests = server.Requests();
        return requests.empty() ? "nothing" : requests[0].path + " " + requests[0].body;
    }

    FrizoResponse<UserGameFetchResponse> Fetch() { return Call<UserGameFetchResponse>(FrizoAPI::UsergameFetch); }

    void AnswerWith(ErrorType code) { server.Fail({.kind = Kind::ResultCode, .number = static_cast<int>(code)}); }
};

TEST_F(NetworkManagerTest, WritesTheEnvelopeOfEachKind) {
    // This is 2^53 + 1, which a double cannot hold: a detour through floating point would write
    // 9007199254740992.
    network->userSeq = 9'007'199'254'740'993;
    network->accessToken.reset();
    // Every call below gets this code as its answer; only what was sent matters here.
    server.Fail({.kind = Kind::ResultCode, .number = 90001, .times = ServerFault::kUntilCleared});
    const std::string session = R"( {"userSeq":9007199254740993,"accessToken":null)";
    using enum TeamTransactionType;

    // The ping carries no session. The calls after it add the session alone, a null param, and a
    // param object whose empty list is written as [].
    EXPECT_EQ(Sent(network->PING({})), "/management/ping {}");
    EXPECT_EQ(Sent(network->GetTeamInfoDetail({})), "/team/team-info-detail" + session + "}");
    EXPECT_EQ(Sent(network->GetRecommendList({})), "/team/recommend-list" + session + R"(,"param":null})");
    EXPECT_EQ(Sent(network->CheckOutHeartHistory({}, {})),
              "/usergame/checkout-heart-history" + session + R"(,"param":{"msgSeqList":[]}})");
    // Without a message number msgSeq is written as 0; the overload below parses it from text, so
    // "17" becomes 17.
    EXPECT_EQ(Sent(network->MakeTransation(Demote, 3, 4, OnDone())),
              "/team/member/demote" + session + R"(,"param":{"teamSeq":3,"targetUserSeq":4,"msgSeq":0}})");
    EXPECT_EQ(Sent(network->MakeTransation(AllowJoin, 3, 4, "17", {})),
              "/team/member/allow" + session + R"(,"param":{"teamSeq":3,"targetUserSeq":4,"msgSeq":17}})");
    // Sent puts a space between path and body, and the session text begins with that space, so
    // this match means that the path is empty.
    EXPECT_THAT(Sent(network->MakeTransation(AllowJoin, 3, 4, OnDone())), testing::StartsWith(session));
    // The text must be a number as a whole: "17x" is not cut down to 17, and no request leaves.
    EXPECT_EQ(Sent(network->MakeTransation(AllowJoin, 3, 4, "17x", {})), "nothing");
}

TEST_F(NetworkManagerTest, AirplaneModeFailsAtOnceButLetsThePingOut) {
    FrizoConnectionState::SetAirplaneMode(true);
    server.LogRequests();
    std::optional<ErrorType> code;
    network->StartRoutine(network->JoinTeam(1, [&](const auto&, ErrorType result) { code = result; }));
    // The code is there before any frame has run, so the refusal comes within StartRoutine itself.
    // The step below then gives a stray request time to show up.
    EXPECT_EQ(code, ErrorType::REACHABILITY);
    runtime.StepFor(0.1f);
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_EQ(Sent(network->PING({})), "/management/ping {}");
}

TEST_F(NetworkManagerTest, ListedHttpErrorsWaitHalfASecondAndAllOthersGoOffline) {
    // The flag says whether the fault switches on forced offline mode. 400, 404 and 500 leave it
    // off and answer after half a second; 402, 503 and a lost request or answer switch it on at
    // once.
    const std::pair<ServerFault, bool> cases[] = {
        {{Kind::HttpStatus, "", 400}, false}, {{Kind::HttpStatus, "", 404}, false},
        {{Kind::HttpStatus, "", 500}, false}, {{Kind::HttpStatus, "", 402}, true},
        {{Kind::HttpStatus, "", 503}, true},  {{Kind::LoseRequest}, true},
        {{Kind::LoseAnswer}, true},
    };
    for (const auto& [fault, goesOffline] : cases) {
        SCOPED_TRACE(fault.number);
        // Clears what the previous case may have left, or its offline mode would count for this
        // one.
        FrizoConnectionState::SetForcedOfflineMode(false);
        server.LogRequests();
        server.Fail(fault);
        const double start = Time::UnscaledNow();
        EXPECT_EQ(Fetch().code, ErrorType::REACHABILITY);
        // Time moves in whole steps, so the wait may be off by a few of them.
        EXPECT_NEAR(Time::UnscaledNow() - start, goesOffline ? 0 : 0.5, 3.5 * Time::kStep);
        EXPECT_EQ(FrizoConnectionState::ForcedOfflineMode(), goesOffline);
        // A failed call is not repeated, not even when only the answer was lost.
        EXPECT_EQ(server.Requests().size(), 1u);
    }
}

class SessionCodeTest : public NetworkManagerTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Codes, SessionCodeTest, testing::Values(91000, 91002, 91005, 91006, 91007));

TEST_P(SessionCodeTest, RestartsTheAppWithoutCallingBack) {
    Spawn("<FrizoAppController name='Controller'/>");
    // The counterexample: an ordinary result code goes back to the caller, while a session code
    // below must not.
    AnswerWith(ErrorType::DATA_NOT_FOUND);
    EXPECT_EQ(Fetch().code, ErrorType::DATA_NOT_FOUND);

    AnswerWith(ErrorType{GetParam()});
    // Started without waiting for an answer, because none comes: the callback fails the test if it
    // runs, and the restart scene is the only sign of the end.
    network->StartRoutine(network->FetchUserGame([](const auto&) { ADD_FAILURE() << "called back"; }));
    EXPECT_TRUE(runtime.StepUntil([] { return Scenes::IsLoaded("FrizoAppReStart"); }, 1));
}

TEST_F(NetworkManagerTest, RefusesACertificateThatIsUntrustedOrForAnotherHost) {
    const LocalServer stranger({});
    server.LogRequests();
    // The client now trusts another server's authority, so the certificate of the real one cannot
    // be verified.
    Web::SetCaFile(stranger.CaFile());
    EXPECT_EQ(Fetch().code, ErrorType::REACHABILITY);

    Web::SetCaFile(server.CaFile());
    // The authority is right again, but the certificate does not cover the name localhost, so the
    // host check has to refuse it.
    Use<FrizoNetworkDefine>().SetGateway(ReplaceAll(server.GatewayUrl(), "127.0.0.1", "localhost"));
    EXPECT_EQ(Fetch().code, ErrorType::REACHABILITY);
    // Both refusals come during the handshake, before a path or a token has been sent.
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(NetworkManagerTest, TakesOnlyAnHttpsGameServerAndKeepsTheGatewayApart) {
    FrizoNetworkDefine& addresses = Use<FrizoNetworkDefine>();
    // Neither plain http nor an empty text replaces the address in use, so the fetch still reaches
    // the local server.
    addresses.SetGameServerAddress("http://127.0.0.1:1/api");
    addresses.SetGameServerAddress("");
    EXPECT_EQ(Fetch().code, ErrorType::SUCCESS);

    // An https address is taken: the fetch fails because nothing answers there. The gateway check
    // still works, as its address is kept separately, and its answer leads back to the game
    // server.
    addresses.SetGameServerAddress("https://127.0.0.1:1/api");
    EXPECT_EQ(Fetch().code, ErrorType::REACHABILITY);
    std::optional<GatewayResponse> gateway;
    network->CheckGateway("device", [&](const auto& answer) { gateway = answer; });
    ASSERT_TRUE(runtime.StepUntil([&] { return gateway.has_value(); }, 1));
    addresses.SetGameServerAddress(gateway->gameServerAddr);
    EXPECT_EQ(Fetch().code, ErrorType::SUCCESS);
}

TEST_F(NetworkManagerTest, AnUnreadableReplyIsAFailureWithoutData) {
    // Each reply breaks one rule: empty or cut off, not an object, a text where a number belongs,
    // 3000000000 where a signed 32-bit integer ends at 2147483647, a null data or userGame, lists
    // nested 100,000 deep, bytes that are not UTF-8, or no code at all. The deep one would exhaust
    // the stack of a parser that recurses without a limit.
    const std::string replies[] = {
        "",
        "null",
        "[]",
        R"({"code":0,"data":{"userGame":{"userLv":)",
        R"({"code":"0","data":{"userGame":{}}})",
        R"({"code":0,"data":{"userGame":{"userLv":"7"}}})",
        R"({"code":0,"data":{"userGame":{"userLv":3000000000}}})",
        R"({"code":0,"data":null})",
        R"({"code":0,"data":{"syncVer":3,"userGame":null}})",
        R"({"code":0,"data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        "{\"code\":0,\"data\":{\"nickname\":\"\xff\xfe\",\"userGame\":{}}}",
        R"({"message":"no code"})",
    };
    for (const std::string& reply : replies) {
        // Shortened because the nested reply alone has more than 200,000 characters.
        SCOPED_TRACE(reply.substr(0, 60));
        server.Fail({.kind = Kind::Body, .body = reply});
        const auto response = Fetch();
        EXPECT_EQ(response.code, ErrorType::REACHABILITY);
        EXPECT_FALSE(response.data);
    }
    // A server that answers nonsense can still be reached, so offline mode stays off, unlike after
    // a lost request.
    EXPECT_FALSE(FrizoConnectionState::ForcedOfflineMode());
}

TEST_F(NetworkManagerTest, NullTextsAndListsAndUnknownMembersAreReadable) {
    // Null is accepted for texts and lists and unknown members are skipped, whereas a null
    // userGame makes the reply unreadable in the test above.
    Fail(Kind::Body, FrizoAPI::UsergameFetch, R"({"code":0,"message":null,"errors":null,"extra":{},
        "data":{"syncVer":3,"nickname":null,"userItems":null,"userGame":{"userLv":7,"extra":1}}})");
    EXPECT_EQ(Fetch().data.value().userGame->userLv, 7);
}

TEST_F(NetworkManagerTest, EachRuleReportsARefusalInItsOwnWay) {
    // Has to last for all six calls, of which only five are heard: SetNickname without a failure
    // callback stays silent. Three calls report the code, the chest request passes no data, and
    // the heart request reports that it is done even though it was refused.
    server.Fail({.kind = Kind::ResultCode, .number = 92122, .times = ServerFault::kUntilCleared});
    std::vector<std::string> heard;
    const auto success = [&](const auto&...) { heard.push_back("success"); };
    const auto failure = [&](ErrorType code) { heard.push_back(EnumName(code)); };

    Run(network->SetNickname("a", success));
    Run(network->SetNickname("a", success, failure));
    Run(network->BlockChat(1, 2, success, failure));
    Run(network->ChangeNickname("a", failure));
    Run(network->TeamChestResultRequest({1}, [&](const auto& data) { heard.push_back(data ? "data" : "nothing"); }));
    Run(network->CheckOutHeartHistory({}, [&] { heard.push_back("done"); }));
    EXPECT_THAT(heard, testing::ElementsAre("NICKNAME_VALIDATION_FAIL", "NICKNAME_VALIDATION_FAIL",
                                            "NICKNAME_VALIDATION_FAIL", "nothing", "done"));
}

TEST_F(NetworkManagerTest, ACallIsAnsweredAfterItsCallerHasGone) {
    const Handle<Node> screen = Spawn("<node name='Screen'><Widget/></node>");
    bool answered = false;
    // The routine runs on a widget of the screen, not on the manager. Hiding the screen must not
    // cut off the call.
    screen->GetComponentsInChildren<Component>().front()->StartRoutine(
        network->FetchAdsData([&](const auto&) { answered = true; }));
    screen->SetActive(false);
    EXPECT_TRUE(runtime.StepUntil([&] { return answered; }, 1));
}

TEST_F(NetworkManagerTest, ManyCallsAreInFlightWhileTheFramesGoOn) {
    // Lets the frames go on while answers are outstanding. The number of frames needed then
    // depends on the machine, so the loop below is limited by real time.
    Web::SetWaitForAnswers(false);
    constexpr int kCalls = 12;
    int answers = 0;
    for (int call = 0; call < kCalls; ++call) {
        network->StartRoutine(network->FetchAdsData([&](const auto&) { ++answers; }));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (answers < kCalls && std::chrono::steady_clock::now() < deadline) {
        runtime.Step();
    }
    EXPECT_EQ(answers, kCalls);

    // Left half open: the run must end without waiting for it.
    network->StartRoutine(network->PING({}));
    runtime.Step();
}

TEST_F(NetworkManagerTest, LogsNoSecret) {
    // The lowest threshold lets the detailed messages into the captured text too.
    SetLogThreshold(LogLevel::Debug);
    testing::internal::CaptureStderr();
    network->CheckGateway("secret-device", {});
    const std::string token = SignIn().accessToken;
    Run(network->SaveIAP({.productId = "gold", .receipt = "secret-receipt", .transactionId = "1"}, {}));
    // The body breaks off inside the token, so a message about unreadable JSON must not quote it.
    server.Fail({.kind = Kind::Body, .body = R"({"code":0,"data":{"accessToken":"secret-token)"});
    Fetch();
    const std::string log = testing::internal::GetCapturedStderr();
    SetLogThreshold(LogLevel::Warning);
    // Proves that the calls were logged at all; without it the two checks below would also pass on
    // an empty log.
    EXPECT_THAT(log, HasSubstr("/iap/save"));
    EXPECT_THAT(log, Not(HasSubstr("secret")));
    EXPECT_THAT(log, Not(HasSubstr(token)));
}

}  // namespace
}  // namespace frizo
