/*
 * Drives the nickname and app review popups as a player would, by typing into fields and calling
 * click handlers, and checks which nodes show and what is saved. The fixture opens the lobby and
 * then the popup, and types through the input queue so that the field's own filtering applies. Two
 * plain tests call static rules directly, for the length of a name and the direction of a drag,
 * and need no lobby.
 */
#include "../lobby/outgame_test.h"
#include "engine/input/input.h"
#include "engine/ui/text_field.h"
#include "game/foundation/save/save_local_util.h"
#include "game/foundation/tables/filter_table.h"
#include "game/screens/ui_manager.h"
#include "game/teams/nickname/app_review_popup.h"
#include "game/teams/nickname/drag_controller.h"
#include "game/teams/nickname/name_popups.h"
#include "game/teams/nickname/nickname_rule.h"

namespace frizo {
namespace {

class NicknameTest : public OutGameTest {
  protected:
    // The popup type must match the enum value, as the cast result is dereferenced unchecked. The
    // 0.3 seconds of frames run before the caller touches the popup.
    template <class Popup>
    Popup& Open(eOutGamePopUpUIType type) {
        OpenLobby(31);
        Popup& popup = *ui->OpenPopUpUI(type).As<Popup>();
        runtime.StepFor(0.3f);
        return popup;
    }

    TextField& Field(const Component& popup) { return *popup.GetNode().GetComponentInChildren<TextField>(); }

    // Adds to what the field already holds. The field must have the focus during the step that
    // delivers the queued text, so it is released only afterwards.
    void Type(TextField& field, const std::string& text) {
        field.Focus();
        Input::QueueText(text);
        runtime.Step();
        field.Unfocus();
    }
};

TEST_F(NicknameTest, TheFieldTakesSixteenLettersOrDigitsAndTheNameIsSentOnlyWhenLongEnough) {
    auto& popup = Open<FrizoUINameSelect>(eOutGamePopUpUIType_NameSelect);
    TextField& field = Field(popup);
    Type(field, "ab");
    EXPECT_FALSE(popup.GetNode().Find("Make")->IsActive());
    // The handler is called although its button is hidden, so the length check has to hold in the
    // handler too.
    popup.OnClickMakeName();
    EXPECT_TRUE(ui->IsShowing(eOutGamePopUpUIType_NameSelect));

    // The space, hyphen and underscore are dropped, and c, d and e join the ab typed before.
    Type(field, " c-d_e");
    EXPECT_EQ(field.Text(), "abcde");
    // Five letters and 21 more make 26; the field keeps the first sixteen, a to p.
    Type(field, "fghijklmnopqrstuvwxyz");
    EXPECT_EQ(field.Text(), "abcdefghijklmnop");
    EXPECT_TRUE(popup.GetNode().Find("Make")->IsActive());
}

// The length to send is what a reader sees of the name: characters that draw nothing do not make up the three.
TEST(NicknameRuleTest, ANameIsLongEnoughByTheCharactersThatShow) {
    // The name ab with a zero-width space has three code points but shows two, so counting code
    // points would wrongly accept it.
    const std::pair<std::string_view, bool> cases[] = {
        {"ab", false}, {"abc", true}, {"ab\u200b", false}, {"ab\u00ad", false}, {"\u200b\u2060\ufeff", false},
    };
    for (const auto& [name, enough] : cases) {
        EXPECT_EQ(NicknameRule::IsLongEnough(name), enough) << testing::PrintToString(name);
    }
}

TEST_F(NicknameTest, ClosingTheFirstChoiceEndsTheNicknameLesson) {
    auto& popup = Open<FrizoUINameSelect>(eOutGamePopUpUIType_NameSelect);
    popup.OnClickClose();
    EXPECT_FALSE(ui->CurPopUpUI);
    // Closing without choosing a name still marks the lesson as shown.
    EXPECT_TRUE(Player().IsShowTutorial(eOutGameTutorialType_NICKNAME));
}

// The one change counts as used when the server took it, or refused one made before; not when the answer was lost.
TEST_F(NicknameTest, OnlyAChangeThatTheServerCountedUsesTheOnlyChange) {
    struct Case {
        ErrorType code;
        bool used;
        bool renamed;
    };
    for (const Case& c :
         {Case{ErrorType::REACHABILITY, false, false}, Case{ErrorType::NICKNAME_VALIDATION_FAIL, false, false},
          Case{ErrorType::ALREADY_CHANGED_NICKNAME, true, false}, Case{ErrorType::SUCCESS, true, true}}) {
        // Without this reset the flag set by the ALREADY_CHANGED_NICKNAME case would carry over,
        // and the SUCCESS case would pass without setting it.
        FrizoSaveLocalUtil::DeleteKey("option:alreadyname");
        Player().nickname = "Old";
        auto& popup = Open<FrizoUINameChange>(eOutGamePopUpUIType_NameChange);
        // The server's answer is handed straight to the popup, so each code can be tried without a
        // request.
        popup.OnChanged("Fresh", c.code);
        EXPECT_EQ(FrizoSaveLocalUtil::GetValue("option:alreadyname", false), c.used) << EnumName(c.code);
        EXPECT_EQ(Player().nickname, c.renamed ? "Fresh" : "Old");
        EXPECT_EQ(popup.GetNode().Find("Success")->IsActive(), c.renamed);
        EXPECT_EQ(popup.GetNode().Find("Change")->IsActive(), !c.renamed);
        ui->ClosePopUpUI(nullptr, true);
    }
}

TEST_F(NicknameTest, ANameOfTheFilterListNeverReachesTheConfirmation) {
    auto& popup = Open<FrizoUINameChange>(eOutGamePopUpUIType_NameChange);
    const std::string word = Table<FrizoFilterTable>().filters.front();
    // The added digit makes the name differ from the listed word, so an exact comparison with the
    // list would not match it.
    Type(Field(popup), word + "1");
    popup.OnClickShowWarningPopUp();
    EXPECT_FALSE(popup.GetNode().Find("Warning")->IsActive());
    // SetText replaces the refused name, where Type would have added to it.
    Field(popup).SetText("Zubster9");
    popup.OnClickShowWarningPopUp();
    EXPECT_TRUE(popup.GetNode().Find("Warning")->IsActive());
}

TEST_F(NicknameTest, AStarLightsTheStarsUpToItAndWakesTheRateButton) {
    auto& popup = Open<FrizoUIAppReviewPopUp>(eOutGamePopUpUIType_AppReview);
    popup.OnClickRateUs();
    EXPECT_TRUE(ui->IsShowing(eOutGamePopUpUIType_AppReview));
    // Stars count from 0, so a click on star 2 gives a rating of 3 and lights stars 0, 1 and 2.
    popup.OnClickStar(2);
    EXPECT_EQ(popup.Rating(), 3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(popup.GetNode().Find(Format("Star{0}/Lit", i))->IsActive(), i <= 2) << i;
    }
    EXPECT_TRUE(popup.GetNode().Find("Rate")->IsActive());
}

TEST(DragRoutingTest, ASwipeMoreAcrossThanUpTurnsThePage) {
    using Type = FrizoUIDragController::CurrentDragType;
    EXPECT_EQ(FrizoUIDragController::DirectionOf({10, 5}), Type::Horizontal);
    EXPECT_EQ(FrizoUIDragController::DirectionOf({5, 10}), Type::Vertical);
    // Sizes are compared without their sign: as signed numbers, 0 is more than -3 and the swipe
    // would count as horizontal.
    EXPECT_EQ(FrizoUIDragController::DirectionOf({0, -3}), Type::Vertical);
}

}  // namespace
}  // namespace frizo
