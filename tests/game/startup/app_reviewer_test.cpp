/*
 * Presses the rate button with different gateway answers and checks which links reach the device.
 * Each press asks the gateway anew, so the answer must be set before the press.
 */
#include "game/startup/app_reviewer.h"

#include "game/server/records/session_records.h"
#include "platform/device/desktop_device.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

class AppReviewerTest : public OnlineGameTest {
  protected:
    static const std::vector<std::string>& OpenedUrls() {
        return static_cast<platform::DesktopDevice&>(Use<platform::Device>()).OpenedUrls();
    }

    void PressRateUs(const std::string& marketUrl) {
        Answer(FrizoAPI::Gateway, GatewayResponse{.marketUrl = marketUrl});
        CrossPlatformAppReviewer::OpenAppReview();
        Settle();
    }
};

TEST_F(AppReviewerTest, TheStoreOpensOnlyForASafeLinkThatTheGatewayGaveAtThatPress) {
    PressRateUs("market://details?id=frizo");
    PressRateUs("https://store.example/frizo");
    PressRateUs("");
    PressRateUs("file:///etc/passwd");
    // Four presses send four requests, but only the first two links open; the empty one and the
    // file link open nothing.
    EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{"market://details?id=frizo", "https://store.example/frizo"}));
    EXPECT_EQ(BodiesSentTo(FrizoAPI::Gateway).size(), 4);

    Refuse(FrizoAPI::Gateway);
    CrossPlatformAppReviewer::OpenAppReview();
    Settle();
    // The count stays at 2: a refused request must not fall back on an earlier link.
    EXPECT_EQ(OpenedUrls().size(), 2);
}

}  // namespace
}  // namespace frizo
