#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/storage/files.h"
#include "local_server/local_server.h"

namespace frizo {
namespace {

// Two devices, each with a data folder of its own, that play against one server and sign in to one Google account.
class LinkedAccount : public testing::Test {
  protected:
    // Carries out the commands on a device, and gives the answer of the last one.
    drive::Json Play(const engine::TemporaryFolder& device, std::initializer_list<const char*> commands) const {
        drive::Driver driver({.dataDir = device.Path(), .gateway = server.GatewayUrl(), .caFile = server.CaFile()});
        driver.Execute("identity google is player@example.com");
        drive::Json answer;
        for (const char* const command : commands) {
            answer = driver.Execute(command);
            EXPECT_TRUE(answer["ok"]) << command << ": " << answer;
        }
        return answer;
    }

    engine::TemporaryFolder serverData;
    LocalServer server{{.dataDir = serverData.Path()}};
    engine::TemporaryFolder phone;
    engine::TemporaryFolder tablet;
};

TEST_F(LinkedAccount, TheProgressOfAGuestWhoLinkedGoogleComesToAnotherDevice) {
    Play(phone, {"boot", "until ui texts has Privacy Policy", "press Ok", "until ui controls has Start", "press Start",
                 "until state scene == FrizoGame", "settle", "level 8", "lobby", "press Settings", "press Platform",
                 "until ui texts has Thank You!", "press Ok", "wait 1"});

    const drive::Json state =
        Play(tablet, {"boot", "until ui texts has Privacy Policy", "press Ok", "until ui controls has SaveProgress",
                      "press SaveProgress", "until ui controls has Google", "press Google",
                      "until state platform == google", "until ui texts has You are signed in with Google", "press Ok",
                      "press Start", "until ui controls has Play", "state"});
    EXPECT_EQ(state["level"], 8);
    EXPECT_EQ(state["userSeq"], 1);
}

}  // namespace
}  // namespace frizo
