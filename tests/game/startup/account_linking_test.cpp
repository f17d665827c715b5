/*
 * Signs in a guest, links the account to login platforms and checks which player remains, what the
 * callback reports and whether a gift is owed. Every operation goes through the network manager
 * and is settled before its result is read. The "LinkWithPlatform" preference is the mark that a
 * gift is owed. The desktop identity stands in for the platforms and can be told to fail, to
 * cancel or to lose an answer.
 */
#include "engine/storage/settings.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/foundation/user_permission.h"
#include "game/startup/loading_manager.h"
#include "game/startup/sign_in/facebook_manager.h"
#include "game/startup/sign_in/platform_adapter.h"
#include "platform/identity/desktop_identity.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

using platform::IdentityProvider;
using enum ErrorType;
using enum eLoginPlatform;

class AccountLinkingTest : public OnlineGameTest {
  protected:
    // The member initializers run before this body, so the identity is in place when the guest
    // signs in. The guest's number is kept for comparing with the player after a link.
    AccountLinkingTest() {
        FrizoFacebookManager::Initialize();
        Settle();
        EXPECT_EQ(Call(&FrizoNetworkManager::Login, guest), SUCCESS);
        guestSeq = Network().userSeq;
    }

    using Operation = void (FrizoNetworkManager::*)(eLoginPlatform, LoginCallback);

    // Nothing when it never called back.
    std::optional<ErrorType> Call(Operation operation, eLoginPlatform platform) {
        // An empty result tells "never called back" from an error code. The callback writes to
        // this local by reference, so it has to run within Settle, before the function returns.
        std::optional<ErrorType> result;
        (Network().*operation)(platform, [&](ErrorType code, bool changed) {
            result = code;
            accountChanged = changed;
        });
        Settle();
        return result;
    }
    std::optional<ErrorType> Link(eLoginPlatform platform) {
        return Call(&FrizoNetworkManager::LinkWithPlatform, platform);
    }

    platform::DesktopIdentity& identity = Use<platform::DesktopIdentity>();
    int64_t guestSeq = 0;
    bool accountChanged = false;
};

TEST_F(AccountLinkingTest, ALinkKeepsThePlayerAndMarksTheGift) {
    // Gold added before the link marks this player's record, so the later count shows that the
    // link did not replace it.
    Player().GoodsInfo.AddUserGoods(eGoodsType_GOLD_FREE, 50);
    EXPECT_EQ(Link(google), SUCCESS);
    EXPECT_FALSE(accountChanged);
    EXPECT_EQ(Network().userSeq, guestSeq);
    EXPECT_EQ(FrizoConnectionState::CurrentPlatform(), google);
    EXPECT_EQ(Player().GoodsInfo.Count(eGoodsType_GOLD_FREE), 250);
    EXPECT_TRUE(CrypPlayerPrefs::GetBool("LinkWithPlatform"));

    // The account now signs in as the guest; linking it again is no conflict.
    EXPECT_EQ(Call(&FrizoNetworkManager::Login, google), SUCCESS);
    EXPECT_EQ(Network().userSeq, guestSeq);
    EXPECT_EQ(Link(google), SUCCESS);
}

// The gift is owed once for each platform newly on the account, and a platform that is on it already signs in as it
// is: no gift, also on a device that has forgotten everything, and none for a link whose answer was lost but for the
// one that it was owed.
TEST_F(AccountLinkingTest, TheGiftIsOwedOnceForEachPlatformNewlyOnTheAccount) {
    const auto linkOwesGift = [this](eLoginPlatform platform) {
        // The mark is cleared first, so what is read at the end comes from this link alone.
        CrypPlayerPrefs::SetBool("LinkWithPlatform", false);
        EXPECT_EQ(Link(platform), SUCCESS) << EnumName(platform);
        EXPECT_EQ(FrizoConnectionState::CurrentPlatform(), platform);
        EXPECT_EQ(Network().userSeq, guestSeq);
        return CrypPlayerPrefs::GetBool("LinkWithPlatform");
    };
    EXPECT_TRUE(linkOwesGift(google));
    EXPECT_TRUE(linkOwesGift(facebook));
    // Both platforms are on the account by now, so the same calls succeed but owe nothing.
    EXPECT_FALSE(linkOwesGift(google));
    EXPECT_FALSE(linkOwesGift(facebook));

    // The link takes effect but its answer is dropped, so the game reports a failure and marks no
    // gift. The next try finds the platform already linked and must still owe the gift, once.
    identity.linkAnswerLost = true;
    EXPECT_EQ(Link(apple), APPLE_LOGIN_FAILED);
    EXPECT_FALSE(CrypPlayerPrefs::GetBool("LinkWithPlatform"));
    identity.linkAnswerLost = false;
    EXPECT_TRUE(linkOwesGift(apple)) << "the lost answer's link went through";
    EXPECT_FALSE(linkOwesGift(apple));

    // With the local preferences gone, the device cannot know which gifts it has marked, so the
    // refusal must rest on what is kept elsewhere.
    CrypPlayerPrefs::DeleteAll();
    for (const eLoginPlatform platform : {google, apple, facebook}) {
        EXPECT_FALSE(linkOwesGift(platform)) << "after a reinstall, " << EnumName(platform);
    }
}

TEST_F(AccountLinkingTest, WhatEndsALinkAtOnce) {
    UserPermission::Instance()->SetPermissions({{"applelogin", "0"}});
    EXPECT_EQ(Link(apple), APPLE_LOGIN_BLOCKED);
    EXPECT_EQ(Link(guest), std::nullopt) << "A guest is no platform to link to";
    EXPECT_EQ(Link(None), std::nullopt);
    // Airplane mode comes last, so that the results above cannot be due to a missing connection.
    FrizoConnectionState::SetAirplaneMode(true);
    EXPECT_EQ(Link(google), NOT_CONNECTED);
    EXPECT_EQ(FrizoConnectionState::CurrentPlatform(), guest);
}

// Only an account that another player holds offers that player's progress in place of this one.
TEST_F(AccountLinkingTest, AFailedLinkReportsThePlatformsFailureAndOffersNoSwitch) {
    const std::tuple<platform::LinkOutcome, ErrorType> cases[] = {
        {platform::LinkOutcome::Failed, GOOGLE_LOGIN_FAILED},
        {platform::LinkOutcome::Cancelled, USER_CANCEL},
    };
    for (const auto& [outcome, code] : cases) {
        identity.linkOutcome = outcome;
        EXPECT_EQ(Link(google), code);
        EXPECT_FALSE(FrizoLoadingManager::Instance()->IsShowingPopup());
    }
    // The forced outcome has to be cleared, or it would decide the next link instead of the
    // unreachable directory.
    identity.linkOutcome.reset();
    identity.directoryUrl = "https://127.0.0.1:1/id";
    EXPECT_EQ(Link(facebook), FACEBOOK_LOGIN_FAILED) << "The directory cannot be reached";
    EXPECT_FALSE(FrizoLoadingManager::Instance()->IsShowingPopup());
    EXPECT_EQ(FrizoConnectionState::CurrentPlatform(), guest);
    EXPECT_FALSE(CrypPlayerPrefs::GetBool("LinkWithPlatform"));
}

TEST_F(AccountLinkingTest, AnAppleLinkAlwaysAsksForTheAccountAgain) {
    ASSERT_EQ(Link(apple), SUCCESS);
    // Drops the prompts of the first link, so the 1 below belongs to the repeated link.
    identity.promptsShown = 0;
    ASSERT_EQ(Link(apple), SUCCESS);
    EXPECT_EQ(identity.promptsShown, 1);
}

TEST_F(AccountLinkingTest, SigningOutOfAppleWipesEverySettingAndComesBackAsANewGuest) {
    ASSERT_EQ(Link(apple), SUCCESS);
    Player().StageInfo.nLastStageID = 9;
    // The level is synced before the sign-out, so finding 1 afterwards means another record, not a
    // loss of unsaved progress.
    FrizoUserInfoManager::Instance()->SyncData();
    Settle();
    Settings::SetInt(FrizoLoadingManager::IS_APP_FIRST_START, 1);

    std::optional<ErrorType> result;
    Network().LogOut([&](ErrorType code, bool) { result = code; });
    Settle();
    EXPECT_EQ(result, SUCCESS);
    // The setting was 1 before; a key that has been wiped reads as 0.
    EXPECT_EQ(Settings::GetInt(FrizoLoadingManager::IS_APP_FIRST_START), 0);
    // The player is a guest again, but under another number than the first one.
    EXPECT_NE(Network().userSeq, guestSeq);
    EXPECT_EQ(FrizoConnectionState::CurrentPlatform(), guest);
    EXPECT_EQ(Player().StageInfo.nLastStageID, 1);
}

TEST_F(AccountLinkingTest, AConversionOnlySignsOut) {
    ASSERT_EQ(Link(google), SUCCESS);
    const Handle<FrizoPlatformAdapter> adapter = SceneInstance<FrizoPlatformAdapter>();
    // Logging starts after the link, so the link's own requests do not count.
    server.LogRequests();
    // The callback fails the test, since this kind of sign-out must end without calling back.
    adapter->LogOut(true, [](ErrorType, bool) { ADD_FAILURE() << "called back"; });
    Settle();
    EXPECT_FALSE(FrizoFirebaseManager::User);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace frizo
