/*
 * Checks the settings screen by what it leaves behind: the player's settings, the stored values,
 * the signed-in platform and the analytics events. The fixture signs in as a guest, opens the
 * lobby and then the screen, so each case starts from the same account. SettingsEvents reduces the
 * recorded events to the pairs of interest, in order, and the cases compare the whole list. An
 * event too many therefore fails a case just as a missing one does.
 */
#include "engine/ui/toggle.h"
#include "game/foundation/save/cryp_player_prefs.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby/settings/settings_screen.h"
#include "game/screens/popups/simple_popup.h"
#include "game/startup/sign_in/facebook_manager.h"
#include "outgame_test.h"
#include "platform/analytics/desktop_analytics.h"
#include "support/online_game_test.h"

namespace frizo {
namespace {

using platform::DesktopAnalytics;

class OptionScreenTest : public WithOutGameScene<OnlineGameTest> {
  protected:
    // The guest login must settle before the screen opens. Starting as a guest is also why the
    // first link below reports only the account gained and none left.
    OptionScreenTest() {
        FrizoFacebookManager::Initialize();
        Network().Login(eLoginPlatform::guest, {});
        Settle();
        OpenLobby(5);
        settings = ui->OpenSubUI(eOutGameSubUIType_Option);
        runtime.StepFor(0.5f);
    }

    // The parameters of the "Settings" events so far, without the player's common ones.
    static std::vector<std::set<std::string>> SettingsEvents() {
        std::vector<std::set<std::string>> events;
        for (const DesktopAnalytics::Line& line : DesktopAnalytics::ReadEvents()) {
            if (line.event != "Settings") {
                continue;
            }
            // The set is added before the parameters are looked at, so an event without a matching
            // one still counts, as an empty set.
            std::set<std::string>& pairs = events.emplace_back();
            for (const auto& [name, value] : line.parameters) {
                if (name.ends_with("Login") || name == "Music") {
                    // std::get throws if the value is not stored as a 64-bit integer, so a change
                    // of its type fails the test.
                    pairs.insert(fmt::format("{}={}", name, std::get<int64_t>(value)));
                }
            }
        }
        return events;
    }
    // Searches the labels of the whole scene for a part of their text, so a case need not know
    // which popup or hint carries the message.
    static bool Shows(std::string_view text) {
        return std::ranges::any_of(Scenes::WorldRoot().GetComponentsInChildren<Label>(), [text](const auto& label) {
            return label->PlainText().find(text) != std::string::npos;
        });
    }
    // The cast to a reference throws if the open screen is of another type.
    FrizoUIOption& Screen() const { return dynamic_cast<FrizoUIOption&>(*settings); }
    Toggle& Switch(std::string_view name) const { return *settings->GetNode().Find(name)->GetComponent<Toggle>(); }

    Handle<FrizoOutGameSubUIBase> settings;
};

TEST_F(OptionScreenTest, SwitchingTheMusicOffSavesItAndSaysSo) {
    Switch("MusicSwitch").SetValue(false);
    EXPECT_FALSE(Player().SettingInfo.bMusic);
    // A fresh object filled from storage shows that the change was saved and not only made in
    // memory. Its bSound shows that the other switch kept its value.
    FrizoUserSettingInfo saved;
    saved.ApplySettingInfo();
    EXPECT_FALSE(saved.bMusic);
    EXPECT_TRUE(saved.bSound);
    EXPECT_TRUE(SceneInstance<FrizoSoundManager>()->BGM->mute) << "Silent at once";
    EXPECT_THAT(SettingsEvents(), testing::ElementsAre(std::set<std::string>{"Music=0"}));
}

TEST_F(OptionScreenTest, ALinkTellsWhichAccountWasLeft) {
    Screen().OnClickSignIn(eLoginPlatform::google);
    Settle();
    ASSERT_EQ(FrizoConnectionState::CurrentPlatform(), eLoginPlatform::google);
    // The link leaves a popup behind, which is closed before the next account is linked.
    ui->ClosePopUpUI(nullptr, true);
    Screen().OnClickSignIn(eLoginPlatform::facebook);
    Settle();
    // From guest to Google gives one pair. From Google to Facebook gives two in a single event: 1
    // for the new account and 0 for the one left.
    EXPECT_THAT(SettingsEvents(), testing::ElementsAre(std::set<std::string>{"GoogleLogin=1"},
                                                       std::set<std::string>{"FacebookLogin=1", "GoogleLogin=0"}));
}

// Apple's sign-out wipes every stored setting, the remembered platform with them: the event still names Apple.
TEST_F(OptionScreenTest, SigningOutTellsWhichAccountWasLeft) {
    Screen().OnClickSignIn(eLoginPlatform::apple);
    Settle();
    ASSERT_EQ(FrizoConnectionState::CurrentPlatform(), eLoginPlatform::apple);
    ui->ClosePopUpUI(nullptr, true);
    // This only asks for confirmation. The account changes after the warning has been answered
    // with action 0 and the requests have settled.
    Screen().OnClickSignOut();
    ASSERT_TRUE(ui->IsShowing(eOutGamePopUpUIType_AccountWarning));
    dynamic_cast<FrizoUISimplePopup&>(*ui->CurPopUpUI).Action(0);
    Settle();
    EXPECT_EQ(FrizoConnectionState::CurrentPlatform(), eLoginPlatform::guest);
    EXPECT_THAT(SettingsEvents(),
                testing::ElementsAre(std::set<std::string>{"AppleLogin=1"}, std::set<std::string>{"AppleLogin=0"}));
}

TEST_F(OptionScreenTest, TheNicknameWaitsForTeamsAndChangesOnce) {
    // The fixture's player is at level 5, below the level that opens teams, so the click gives
    // only the hint.
    Screen().OnClickChangeName();
    EXPECT_TRUE(Shows("once teams open"));

    // Reaching the limit exactly is enough. The saved flag then makes the same click give the
    // other refusal.
    Player().StageInfo.nLastStageID = Player().constValue.UnlockedTeam;
    Player().nickname = "Mia";
    CrypPlayerPrefs::SetBool("option:alreadyname", true);
    Screen().OnClickChangeName();
    EXPECT_TRUE(Shows("changed your name already"));
}

}  // namespace
}  // namespace frizo
