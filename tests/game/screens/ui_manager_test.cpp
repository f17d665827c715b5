/*
 * Opens and closes screens through the out-of-game UI manager and reads the result back from
 * CurPopUpUI, CurSubUI, CurMainUI and IsInputBlocked. Popups and sub screens wait on one stack
 * while another covers them, and the second argument of a close decides whether the waiting one
 * comes back. Main screen changes and animated popups take time, so those tests step the runtime
 * before they look. The last two tests spawn a popup from markup and drive it without the manager.
 */
#include "../lobby/outgame_test.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/screens/bases/animated_screens.h"
#include "game/screens/overlays/fade_in_out_texture.h"
#include "game/screens/popups/simple_popup.h"
#include "game/screens/popups/toast_popup.h"
#include "game/server/connection_state.h"

namespace frizo {
namespace {

using OutGameUIManagerTest = OutGameTest;
// Has to cover the lobby's whole opening, or the input would still be held when the test checks
// it.
constexpr float kLobbyOpeningSeconds = 1.5f;

TEST_F(OutGameUIManagerTest, APopupPushedAsideComesBackWithItsOptionUnlessTheCloseIgnoresIt) {
    const UIOption option = SimpleOption({"First"});
    const auto first = ui->OpenPopUpUI(eOutGamePopUpUIType_SimplePopup, option);
    // The second popup hides the first but leaves it on the stack, so the close with false can
    // bring it back with the same option.
    ui->OpenPopUpUI(eOutGamePopUpUIType_EndWarning);
    EXPECT_FALSE(first->IsLive());
    ui->ClosePopUpUI(nullptr, false);
    EXPECT_EQ(ui->CurPopUpUI, first);
    EXPECT_TRUE(first->IsLive());
    EXPECT_EQ(first->OpenOption(), option);

    ui->OpenPopUpUI(eOutGamePopUpUIType_EndWarning);
    // With true the popup below is not restored: nothing is current, though the first one still
    // waits on the stack.
    ui->ClosePopUpUI(nullptr, true);
    EXPECT_FALSE(ui->CurPopUpUI);

    // It stays on the stack for the next close that does not ignore it.
    ui->OpenSubUI(eOutGameSubUIType_Ready);
    // A close for a type that is not on show leaves the current sub screen alone. Closing the
    // right type then restores the popup, since both kinds share the stack.
    ui->CloseSubUI(eOutGameSubUIType_Option, false);
    EXPECT_TRUE(ui->CurSubUI);
    ui->CloseSubUI(eOutGameSubUIType_Ready, false);
    EXPECT_EQ(ui->CurPopUpUI, first);
    ui->ClosePopUpUI(nullptr, false);
    EXPECT_FALSE(ui->CurPopUpUI);
}

TEST_F(OutGameUIManagerTest, ReopeningTheMainScreenLeavesAMarkerThatUsesUpOneClose) {
    OpenLobby(3);
    const auto waiting = ui->OpenPopUpUI(eOutGamePopUpUIType_SimplePopup);
    ui->OpenPopUpUI(eOutGamePopUpUIType_EndWarning);
    ui->ClosePopUpUI(nullptr, true);
    OpenLobby(3);

    // The stack now holds the waiting popup with the marker of the second OpenLobby on top. The
    // first call uses up the marker and shows nothing; the second reaches the popup.
    ui->ShowPrevUI();
    EXPECT_FALSE(ui->CurPopUpUI);
    ui->ShowPrevUI();
    EXPECT_EQ(ui->CurPopUpUI, waiting);
}

TEST_F(OutGameUIManagerTest, ClosingTheMainScreenFallsBackToTheLobbyAndFreesTheInput) {
    const FrizoLobby& lobby = OpenLobby(3);
    ui->CloseMainUI();
    // The block is set within the call, before the lobby is back, so no tap gets through in
    // between.
    EXPECT_TRUE(ui->IsInputBlocked());
    runtime.StepFor(0.5f);
    EXPECT_TRUE(lobby.IsLive());
    EXPECT_TRUE(ui->CurMainUI);
    EXPECT_FALSE(ui->IsInputBlocked());
}

TEST_F(OutGameUIManagerTest, AnAnimatedPopupClosesOnceItsDefaultClipHasPlayed) {
    Node& node = Spawn(R"(<node><FrizoOutGamePopUpUIAnimationBase/><Animator clips="ui/dialog"/>
                                <Panel name="Frame"/></node>)");
    const auto popup = node.GetComponent<FrizoOutGamePopUpUIAnimationBase>();
    // The popup was spawned here and not opened by the manager, so it has to be made current by
    // hand for its close to clear CurPopUpUI.
    ui->CurPopUpUI = popup;
    popup->OnOpened(nullptr);
    runtime.StepFor(0.5f);
    popup->OnClickClose();
    // The close waits for the clip: the popup is still current 0.1 seconds after the click and
    // gone by 0.3.
    runtime.StepFor(0.1f);
    EXPECT_TRUE(ui->CurPopUpUI);
    runtime.StepFor(0.2f);
    EXPECT_FALSE(ui->CurPopUpUI);
}

TEST_F(OutGameUIManagerTest, ATypeWithoutATemplateChangesNothing) {
    const auto shown = ui->OpenPopUpUI(eOutGamePopUpUIType_SimplePopup);
    // The Max values have no template. The popup and sub screen calls return an empty handle, and
    // the main screen call must not leave the input blocked for a change that never comes.
    EXPECT_FALSE(ui->OpenPopUpUI(eOutGamePopUpUIType_Max));
    EXPECT_FALSE(ui->OpenSubUI(eOutGameSubUIType_Max));
    ui->OpenMainUI(eOutGameMainUIType_Max);
    EXPECT_EQ(ui->CurPopUpUI, shown);
    EXPECT_FALSE(ui->IsInputBlocked());
}

TEST_F(OutGameUIManagerTest, TheMainScreenChangesBehindTheBlindAndAtOnceWhenThatIsOpaque) {
    ui->OpenMainUI(eOutGameMainUIType_LOBBY);
    // The blind has to cover the screen first, so the old state is kept at the call and the lobby
    // is there by 0.3 seconds.
    EXPECT_FALSE(ui->CurMainUI);
    EXPECT_TRUE(ui->IsInputBlocked());
    runtime.StepFor(0.3f);
    EXPECT_TRUE(ui->CurMainUI);
    // The lobby holds the input itself while its opening plays.
    runtime.StepFor(kLobbyOpeningSeconds);
    EXPECT_FALSE(ui->IsInputBlocked());

    const auto withReady = std::make_shared<MainMenuOpenOption>();
    withReady->reservedSubUI_ = eOutGameSubUIType_Ready;
    // An active blind already hides the screen, so the change happens within the call and the
    // reserved sub screen is there without a step.
    ui->BlindTexture()->SetActive(true);
    ui->OpenMainUI(eOutGameMainUIType_LOBBY, withReady);
    EXPECT_TRUE(ui->CurSubUI);
    runtime.StepFor(kLobbyOpeningSeconds);
    EXPECT_FALSE(ui->IsInputBlocked());
}

TEST_F(OutGameUIManagerTest, TheInputBlockerCountsItsHoldersAndNeverFallsBelowZero) {
    const Handle<Node> blocker = ui->GetNode().Find("InputBlocker");
    // A release without a holder keeps the count at 0. If it fell to -1, the block and the pair
    // below would run 0, 1, 0 and the blocker would be off while the block still holds it; counted
    // from 0 they run 1, 2, 1.
    ui->SetInputBlocker(false);
    {
        const InputBlock block("test");
        ui->SetInputBlocker(true);
        ui->SetInputBlocker(false);
        EXPECT_TRUE(blocker->IsActive());
    }
    EXPECT_FALSE(blocker->IsActive());
}

TEST_F(OutGameUIManagerTest, TheBackKeyOnASimplePopupRunsItsSecondActionOrItsOnlyOneOrCloses) {
    int ran = 0;
    const auto first = [&ran] { ran = 1; };
    const auto second = [&ran] { ran = 2; };
    for (const ButtonActions& actions : {ButtonActions{first, second}, ButtonActions{first}, ButtonActions{}}) {
        ran = 0;
        ui->OpenPopUpUI(eOutGamePopUpUIType_EndWarning, SimpleOption({}, actions));
        PressBack();
        // The number of actions is also the expected value: two run the second (2), one runs the
        // first (1), none leaves 0.
        EXPECT_EQ(ran, std::ssize(actions));
        // The actions here close nothing, so the popup goes away by itself only when it has none.
        EXPECT_EQ(!ui->CurPopUpUI, actions.empty());
    }
}

TEST_F(OutGameUIManagerTest, EveryAccountPopupHasItsTextsAndTheLinkGiftIsGivenOnce) {
    for (const auto platform : {eLoginPlatform::google, eLoginPlatform::apple, eLoginPlatform::facebook}) {
        ui->ShowSyncAccountSuccessPopup(platform);
        const int64_t gold = Player().GoodsInfo.GetGold();
        CrypPlayerPrefs::SetBool("LinkWithPlatform", true);
        FrizoConnectionState::SetAirplaneMode(true);
        // The refusal without a network must not use up the gift: the next call still grants it,
        // and the one after is refused. Gold rises by exactly 100 over all three calls.
        EXPECT_FALSE(ui->ShowSyncAccountGiftPopup(platform));
        FrizoConnectionState::SetAirplaneMode(false);
        EXPECT_TRUE(ui->ShowSyncAccountGiftPopup(platform));
        EXPECT_FALSE(ui->ShowSyncAccountGiftPopup(platform));
        EXPECT_EQ(Player().GoodsInfo.GetGold(), gold + 100);
    }
    for (int code = 10000000; code <= 10000007; ++code) {
        // Drops the popup of the previous code without restoring another, so CurPopUpUI tells
        // about this code alone. Only 10000001 to 10000006 show one.
        ui->ClosePopUpUI(nullptr, true);
        ui->ShowErrorPopup(static_cast<ErrorType>(code));
        EXPECT_EQ(bool(ui->CurPopUpUI), code != 10000000 && code != 10000007) << code;
    }
    ui->ShowAccountDisconnectedPopup();
    ui->ShowSignOutAccountWarningPopup();
    ui->ShowRestoreProductPopup("pack");
    ui->ShowAccountWithdrawPopup({});
}

using StandAlonePopupTest = GameTest;

TEST_F(StandAlonePopupTest, AMessageClosesByItsButtonAndByTheBackKeyWithoutTheManager) {
    Node& root = Spawn(R"(<node><include src="outgame/message_popup"/></node>)");
    const auto popup = root.GetComponentInChildren<FrizoUISimplePopup>();
    popup->OnOpened(SimpleOption({"Title", "Message", "OK"}));
    popup->Action(0);
    EXPECT_FALSE(popup->IsLive());

    // Activating the node makes the popup live again without a new OnOpened; the queued key is
    // then handled during the step.
    popup->GetNode().SetActive(true);
    Input::QueueBack();
    runtime.StepFor(0.1f);
    EXPECT_FALSE(popup->IsLive());
}

TEST_F(StandAlonePopupTest, TheMessageBoxStaysUpForANoticeThatItsCallbackShows) {
    Node& root = Spawn(R"(<node><include src="outgame/toast_popup"/></node>)");
    const auto box = root.GetComponentInChildren<FrizoUIToastPopup>(Inactive::Include);
    bool finished = false;
    // The callback sets up the same box again while OnClickOk is still running. If the box hid
    // itself after the callback, the second notice would vanish with the first.
    box->Initialize("", "first", "", [&] { box->Initialize("", "second", "", [&] { finished = true; }); });
    box->OnClickOk();
    EXPECT_TRUE(box->IsLive());
    box->OnClickOk();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(box->IsLive());
}

}  // namespace
}  // namespace frizo
