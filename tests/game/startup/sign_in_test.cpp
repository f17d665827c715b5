/*
 * Checks signing in through the network manager with a simulated identity provider and server:
 * which account ends up on the device, when the player is prompted, what a failure leaves behind
 * and what follows a success. Most tests go through the fixture's LogIn, which returns the result
 * code and stores in accountChanged whether the account differs from the one before. Tests shape
 * the run beforehand, through the identity object's settings or a prepared server answer, and then
 * read the saved keys, the connection state and the requests sent. Sign-ins within a test build on
 * one another, so their order matters.
 */
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/player/user_info_manager.h"
#include "game/startup/loading_manager.h"
#include "game/startup/scene_names.h"
#include "game/startup/sign_in/apple_auth_adapter.h"
#include "game/startup/sign_in/facebook_manager.h"
#include "game/teams/interaction_manager.h"
#include "platform/identity/desktop_identity.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

using platform::IdentityProvider;
using platform::SignInOutcome;
using enum ErrorType;
using enum eLoginPlatform;

class SignInTest : public OnlineGameTest {
  protected:
    // Members are initialised before this body runs, so the desktop identity is in place by the
    // time the Facebook manager starts.
    SignInTest() {
        FrizoFacebookManager::Initialize();
        Settle();
    }

    // Login reports through a callback, so Settle has to run before the result is read. If the
    // callback never came, value() throws and the test fails instead of going on with a made-up
    // code.
    ErrorType LogIn(eLoginPlatform platform) {
        std::optional<ErrorType> result;
        FrizoNetworkManager::Instance()->Login(platform, [&](ErrorType code, bool changed) {
            result = code;
            accountChanged = changed;
        });
        Settle();
        return result.value();
    }

    platform::DesktopIdentity& identity = Use<platform::DesktopIdentity>();
    bool accountChanged = false;
};

TEST_F(SignInTest, AnotherAccountWipesTheDeviceAndTheGuestComesBackAsThemselves) {
    Player().GoodsInfo.AddUserGoods(eGoodsType_GOLD_FREE, 50);
    ASSERT_EQ(LogIn(guest), SUCCESS);
    const int64_t guestSeq = FrizoNetworkManager::Instance()->userSeq;
    // The count is 250 here, so the 0 after the Google sign-in shows a wipe and not a wallet that
    // was empty all along.
    EXPECT_EQ(Player().GoodsInfo.Count(eGoodsType_GOLD_FREE), 250);

    ASSERT_EQ(LogIn(google), SUCCESS);
    EXPECT_TRUE(accountChanged);
    EXPECT_EQ(Player().GoodsInfo.Count(eGoodsType_GOLD_FREE), 0);
    EXPECT_EQ(FrizoConnectionState::CurrentPlatform(), google);

    ASSERT_EQ(LogIn(guest), SUCCESS);
    // The wipe took the guest's data off the device, yet the same userSeq comes back instead of a
    // new guest.
    EXPECT_EQ(CrypPlayerPrefs::GetLong("userSeq"), guestSeq);
    ASSERT_EQ(LogIn(guest), SUCCESS);
    EXPECT_FALSE(accountChanged);
}

TEST_F(SignInTest, AFailedProviderDoesNotGoOnAsThePreviousUser) {
    ASSERT_EQ(LogIn(guest), SUCCESS);
    // Logging starts after the guest sign-in, so the empty log expected below speaks for the
    // failed attempts alone.
    server.LogRequests();
    const std::tuple<eLoginPlatform, IdentityProvider, ErrorType> cases[] = {
        {google, IdentityProvider::Google, GOOGLE_LOGIN_FAILED},
        {apple, IdentityProvider::Apple, APPLE_LOGIN_FAILED},
        {facebook, IdentityProvider::Facebook, FACEBOOK_LOGIN_FAILED},
    };
    for (const auto& [platform, provider, code] : cases) {
        SCOPED_TRACE(EnumName(platform));
        // Each provider fails in two ways, first by a cancelled prompt and then by a failed
        // authentication after a successful one; both must give the provider's own code.
        identity.authenticationFails = false;
        identity.outcomes[provider] = SignInOutcome::Cancelled;
        EXPECT_EQ(LogIn(platform), code);
        identity.authenticationFails = true;
        identity.outcomes[provider] = SignInOutcome::Success;
        EXPECT_EQ(LogIn(platform), code);
    }
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(FrizoConnectionState::CurrentPlatform(), guest);
    EXPECT_EQ(Time::Scale(), 1);

    // The last round left authentication failing. Apple's outcome is already back at Success from
    // its own round.
    identity.authenticationFails = false;
    ASSERT_EQ(LogIn(apple), SUCCESS);
    EXPECT_TRUE(accountChanged);
}

TEST_F(SignInTest, AReturningPlayerIsNotPromptedAgain) {
    for (const eLoginPlatform platform : {apple, google, facebook}) {
        SCOPED_TRACE(EnumName(platform));
        // The count starts anew for each platform, so the 1 expected below covers both sign-ins:
        // the first prompts, the second does not.
        identity.promptsShown = 0;
        ASSERT_EQ(LogIn(platform), SUCCESS);
        ASSERT_EQ(LogIn(platform), SUCCESS);
        EXPECT_FALSE(accountChanged);
        EXPECT_EQ(identity.promptsShown, 1);
    }
}

TEST_F(SignInTest, AppleAsksAgainForARevokedOrIncompleteCredential) {
    ASSERT_EQ(LogIn(apple), SUCCESS);
    identity.Revoke(IdentityProvider::Apple);
    EXPECT_FALSE(CrypPlayerPrefs::HasKey(FrizoAppleAuthAdapter::AppleUserIdKey));
    ASSERT_EQ(LogIn(apple), SUCCESS);
    EXPECT_EQ(identity.promptsShown, 2);

    // Only the saved token goes this time. That alone must bring the third prompt, after the first
    // sign-in and the one that followed the revocation.
    CrypPlayerPrefs::DeleteKey(identity.Account(IdentityProvider::Apple) + "_IdToken");
    ASSERT_EQ(LogIn(apple), SUCCESS);
    EXPECT_EQ(identity.promptsShown, 3);
}

TEST_F(SignInTest, FacebookBringsFriendsAndEscapesTheirIds) {
    identity.facebookFriends = {{"7", "Ann"}, {"9", "Bo"}};
    ASSERT_EQ(LogIn(facebook), SUCCESS);
    const std::string own = identity.Account(IdentityProvider::Facebook);
    EXPECT_EQ(FrizoFacebookManager::Instance()->ALLIDs(), (std::vector<std::string>{"7", "9", own}));
    EXPECT_EQ(Sent<LoginRequest::LoginParam>(FrizoAPI::AuthLogin).back().appScopedUserId, own);

    FrizoFacebookManager::GetProfilePicture("me/friends?x=", [](const auto&) {});
    // The slash, question mark and equals sign become %2F, %3F and %3D, so the id stays a single
    // path segment in front of /picture.
    EXPECT_EQ(identity.graphPaths.back(), "me%2Ffriends%3Fx%3D/picture");
}

// The caller of the sign-in hears first; then the team and the leaderboard of the account that came in are fetched.
TEST_F(SignInTest, ASignInFetchesTheTeamWithItsChatAndTheLeaderboard) {
    Answer(FrizoAPI::TeamInfoDetail, TeamInfoDetailResponse{.teamInfo = TeamInfoData{.teamSeq = 7}});
    bool calledBack = false;
    // Login is called directly because the order has to be checked inside the callback, before
    // Settle lets the team request go out.
    FrizoNetworkManager::Instance()->Login(guest, [&](ErrorType, bool) {
        calledBack = true;
        EXPECT_TRUE(BodiesSentTo(FrizoAPI::TeamInfoDetail).empty());
    });
    Settle();
    // Without this, a callback that never ran would skip the check inside it unnoticed.
    ASSERT_TRUE(calledBack);
    const std::optional<FrizoTeam>& team = FrizoInteractionManager::Instance()->myTeam;
    ASSERT_TRUE(team);
    EXPECT_EQ(team->teamData().teamSeq, 7);
    for (const FrizoAPI api : {FrizoAPI::TeamInfoDetail, FrizoAPI::TeamChatList, FrizoAPI::LeaderboardFetch}) {
        SCOPED_TRACE(GetStringValue(api));
        EXPECT_EQ(BodiesSentTo(api).size(), 1u);
    }
}

TEST_F(SignInTest, ABanAwayFromTheTitleRestartsTheApp) {
    Answer(FrizoAPI::AuthLogin, LoginResponseData{.blockState = "BP"});
    const Handle<FrizoLoadingManager> before = FrizoLoadingManager::Instance();
    // LogIn would not do here: a ban must not call back, and LogIn needs a result.
    FrizoNetworkManager::Instance()->Login(google, [](ErrorType, bool) { ADD_FAILURE() << "called back"; });
    Settle();
    EXPECT_EQ(Scenes::ActiveName(), kStartScene);
    // The handle taken before the sign-in no longer holds, so the restart did away with the old
    // loading manager.
    EXPECT_FALSE(before);
    EXPECT_FALSE(FrizoConnectionState::IsSignedIn());
    EXPECT_EQ(FrizoConnectionState::CurrentPlatform(), google);
}

}  // namespace
}  // namespace frizo
