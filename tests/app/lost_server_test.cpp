#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"

namespace frizo {
namespace {

namespace fs = std::filesystem;

// The local server, the store and the identity providers keep their state beside the saved game, where it can be
// damaged or deleted.
class LostServerState : public testing::Test {
  protected:
    // Signs in at the title, carries out one more command in the lobby or stage, and returns the state.
    drive::Json Play(const char* command = "wait 0") const {
        drive::Driver driver({.dataDir = data.Path()});
        driver.Execute("boot");
        while (driver.Execute("state")["signedIn"] == false || driver.Execute("state")["scene"] == "FrizoAppStart") {
            driver.Execute("press Ok");
            driver.Execute("press Start");
            driver.Execute("wait 0.5");
            if (engine::Time::UnscaledNow() > 60) {
                ADD_FAILURE() << "The title does not end: " << driver.Execute("ui");
                break;
            }
        }
        EXPECT_TRUE(driver.Execute(command)["ok"]);
        driver.Execute("wait 1");
        return driver.Execute("state");
    }

    engine::TemporaryFolder data;
};

TEST_F(LostServerState, ThePlayersProgressOutlivesItAndIsUploadedAgain) {
    Play("level 9");
    const std::string rubbish(4096, 'x');
    for (const char* const file : {"server/server.db", "server/certificate.pem", "store.db"}) {
        engine::WriteFileAtomically(data.Path() / file, rubbish);
    }
    EXPECT_EQ(Play()["level"], 9);
    EXPECT_EQ(engine::ReadFile(data.Path() / "server/server.db.damaged-1"), rubbish);
    EXPECT_EQ(engine::ReadFile(data.Path() / "store.db.damaged-1"), rubbish);

    fs::remove_all(data.Path() / "server");
    EXPECT_EQ(Play()["level"], 9);

    fs::remove(data.Path() / "settings.db");
    EXPECT_EQ(Play()["level"], 9);
}

TEST_F(LostServerState, ADamagedIdentityStartsANewGuestWhoKeepsTheProgress) {
    Play("level 9");
    Play("give 100020 2");
    engine::WriteFileAtomically(data.Path() / "identity.json", "{\"accou");
    const drive::Json state = Play();
    EXPECT_EQ(state["level"], 9);
    EXPECT_EQ(state["giftHearts"], 2);

    fs::remove(data.Path() / "settings.db");
    EXPECT_EQ(Play()["level"], 9);
}

}  // namespace
}  // namespace frizo
