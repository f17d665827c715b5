/*
 * Checks what the help desk receives from the game, using the calls that the desktop support desk
 * records. The desk is installed as the game starts, and each opening of the FAQ sends its own
 * configuration and metadata. The test opens it twice with a change of level in between, which
 * shows that the level is read on opening.
 */
#include <nlohmann/json.hpp>

#include "game/analytics/support/help_shift_manager.h"
#include "game/server/records/session_records.h"
#include "platform/device/desktop_device.h"
#include "platform/stand_in/call_record.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

using platform::DesktopSupportDesk;

class SupportTest : public OnlineGameTest {
  protected:
    static nlohmann::json LastDeskCall(std::string_view call) {
        const auto calls = platform::ReadCalls(DesktopSupportDesk::kFileName);
        // Searches from the end, so a call made several times gives its latest arguments. The
        // iterator points into the local list, which therefore has to stay alive until the
        // arguments are parsed.
        const auto found = std::ranges::find(calls | std::views::reverse, call, &platform::RecordedCall::call);
        EXPECT_NE(found, (calls | std::views::reverse).end()) << call;
        return nlohmann::json::parse(found->args.text);
    }
};

TEST_F(SupportTest, TheDeskIsInstalledAtStartAndEachOpeningCarriesTheLevelOfNow) {
    const nlohmann::json install = LastDeskCall("install");
    EXPECT_EQ(install["configuration"]["screenOrientation"], 1);
    EXPECT_EQ(install["configuration"]["callbackObject"], "HelpShiftManager");
    EXPECT_TRUE(install["hasApiKey"]);
    EXPECT_EQ(LastDeskCall("requestUnreadMessageCount")["fromServer"], true);

    const auto support = FrizoHelpShiftManager::Instance();
    support->ShowFAQs();
    EXPECT_EQ(LastDeskCall("showFAQs")["metadata"]["Level"], 1);
    // The level changes after the first opening, so a value remembered from then would still read
    // 1 in the second call.
    Player().StageInfo.nLastStageID = 12;
    Time::ShiftWallClock(3'600'000);
    support->ShowFAQs();
    const nlohmann::json faq = LastDeskCall("showFAQs");
    EXPECT_EQ(faq["metadata"]["Level"], 12);
    EXPECT_EQ(faq["metadata"]["hs-tags"], nlohmann::json::array({"User", "Data"}));
    EXPECT_EQ(faq["configuration"]["enableContactUs"], "yes");
    // The id has to be sent as a number: reading it as an integer throws if it is text.
    EXPECT_GT(faq["metadata"]["User id"].get<int64_t>(), 0);
}

}  // namespace
}  // namespace frizo
