#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"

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

// Cut short, or whole but with the guest's account under another name, with an id that the identity never makes, as
// flipped bits leave it, or with one digit of its id changed, so that it is no longer the user signed in: the new guest
// whom the account then signs in as must not take the progress for its own.
TEST_F(LostServerState, ADamagedIdentityStartsANewGuestWhoKeepsTheProgress) {
    Play("level 9");
    Play("give 100020 2");
    const fs::path identity = data.Path() / "identity.json";
    const std::string whole = engine::ReadFile(identity).value();
    const size_t guestAt = whole.find("guest-");
    const std::string guest = whole.substr(guestAt, whole.find('"', guestAt) - guestAt);
    std::string otherDigit = whole;
    char& lastDigit = otherDigit[guestAt + guest.size() - 1];
    lastDigit = lastDigit == '0' ? '1' : '0';
    const engine::TemporaryFolder played;
    fs::copy(data.Path(), played.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const std::string& damaged :
         {std::string("{\"accou"), engine::ReplaceAll(whole, "\"guest\":", "\"gue3t\":"),
          engine::ReplaceAll(whole, guest, guest.substr(0, guest.size() - 1) + "G"), otherDigit}) {
        fs::remove_all(data.Path());
        fs::copy(played.Path(), data.Path(), fs::copy_options::recursive);
        engine::WriteFileAtomically(identity, damaged);
        const drive::Json state = Play();
        EXPECT_EQ(state["level"], 9) << damaged;
        EXPECT_EQ(state["giftHearts"], 2) << damaged;

        fs::remove(data.Path() / "settings.db");
        EXPECT_EQ(Play()["level"], 9) << damaged;
    }
}

}  // namespace
}  // namespace frizo
