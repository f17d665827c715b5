/*
 * Drives the older form requests, which go through a queue one at a time. An answer goes to the
 * packet's own delegates or to the manager's error callbacks, and the tests record both in one
 * list to compare their order. Timed-out packets are repeated, and a state packet replaces the
 * server addresses.
 */
#include "game/server/legacy/www_manager.h"

#include "game/foundation/resources/www_util.h"
#include "game/server/network_define.h"
#include "support/server_test.h"

namespace frizo {
namespace {

// The local server has no pages, so this goes to one of its own paths and is answered by faults.
class TestPacket : public cs_version_packet {
  public:
    using cs_version_packet::cs_version_packet;
    std::string Address() const override { return Use<FrizoNetworkDefine>().GAME_URI + "/management/ping"; }
};

class WWWManagerTest : public ServerTest {
  protected:
    WWWManagerTest() {
        Spawn("<FrizoWWWManager name='Forms'/>");
        FrizoWWWManager::Instance()->AddCallbackError([this](const std::string& text) { heard.push_back(text); });
        FrizoWWWManager::Instance()->AddCallbackFailed([this] { heard.push_back("failed"); });
    }

    // The 2 handed on below is the number of repeats after the first try.
    void Queue(const std::string& version, float timeOut = 6) {
        const auto packet = std::make_shared<TestPacket>(FrizoCSVersion_S{version});
        packet->SetDelegateSet(
            {.ComplateDataDel = [this](const auto& answer) { heard.push_back(answer.strConUrl); },
             .ErrorclassDel = {[this](const auto& error) { heard.push_back(std::to_string(error.nError)); }}});
        FrizoWWWManager::Instance()->AddRequestQueue(packet, timeOut, 2);
    }

    std::vector<std::string> heard;
};

TEST_F(WWWManagerTest, AnswersInOrderUntilAnHttpErrorDropsTheQueue) {
    // The four bodies in turn: JSON behind a byte order mark is still read, an nError reaches the
    // error delegate, text that is not JSON gives 172, and an empty body goes to the manager's
    // error callback.
    for (const char* body : {"\uFEFF{\"strConUrl\":\"here\"}", R"({"nError":9})", "<html>", ""}) {
        server.Fail({.kind = ServerFault::Kind::Body, .body = body});
    }
    server.Fail({.kind = ServerFault::Kind::HttpStatus, .number = 500});
    Queue("1 & 2");
    // Puts the first packet in flight. The equal one queued next is then left out, which is why
    // the second request carries "b".
    runtime.Step();
    for (const char* version : {"1 & 2", "b", "c", "d", "e", "dropped"}) {
        Queue(version);
    }
    runtime.StepFor(3);
    EXPECT_THAT(heard, testing::ElementsAre("here", "9", "172", "Result Is Empty", "HTTP 500"));
    ASSERT_EQ(server.Requests().size(), 5u);
    // The ampersand is escaped, or it would split the version into two form fields.
    EXPECT_EQ(server.Requests()[0].body, "strVersion=1%20%26%202&nOs=0&strNation=&strLang=");
    EXPECT_EQ(server.Requests()[1].body, "strVersion=b&nOs=0&strNation=&strLang=");
}

TEST_F(WWWManagerTest, RepeatsATimedOutPacketAndThenGivesUp) {
    Queue("a", 1);
    for (int frame = 0; frame < 5 * Time::kFramesPerSecond; ++frame) {
        runtime.Step();
        // Cuts off every request before its answer. With a limit of 1 second, the first try and
        // two repeats fit into the 5 seconds, and only then "failed" is heard, once.
        Web::DropAll();
    }
    EXPECT_THAT(heard, testing::ElementsAre("failed"));
    ASSERT_EQ(server.Requests().size(), 3u);
    EXPECT_THAT(server.Requests()[2].body, testing::EndsWith("&repeatcount=2"));
}

TEST_F(WWWManagerTest, TakesTheServersAddressesOnlyWhenBothAreThere) {
    const std::string before = FrizoWWWUtil::MakeServerUrl("page");
    // One address alone changes nothing, so the two never come from different servers.
    FrizoServerStatePacket().OnSuccess(R"({"strConUrl":"https://a/"})");
    EXPECT_EQ(FrizoWWWUtil::MakeServerUrl("page"), before);
    FrizoServerStatePacket().OnSuccess(R"({"strConUrl":"https://a/","strAbDownUrl":"https://b/"})");
    // The page name gets its extension here, and the bundle address below its platform folder.
    EXPECT_EQ(FrizoWWWUtil::MakeServerUrl("page"), "https://a/page.php");
    EXPECT_EQ(FrizoWWWUtil::GetAssetBundleURL(), "https://b/AOS/");
}

}  // namespace
}  // namespace frizo
