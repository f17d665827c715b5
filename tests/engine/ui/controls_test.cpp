/*
 * Drives buttons, toggles, progress bars and text fields through simulated touches and queued
 * input, then checks their events and the nodes they control. Each test spawns a small scene from
 * markup, adds listeners that count or record, and lets the runtime step. Recorded events are
 * compared as whole lists or counts, so an extra event fails a test just as a missing one does.
 * Queued typing and edits take effect only when a frame runs.
 */
#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"
#include "support/touch.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Replaces the sound output and counts what is played. The running count also serves as the voice,
// so each play returns a different one.
struct CountingDevice : AudioDevice {
    int plays = 0;

    Voice Play(const AudioClip& /*clip*/, Playback /*playback*/) override { return ++plays; }
};

class ButtonTest : public EngineTest {
  protected:
    ButtonTest() {
        button.clicked.Add(nullptr, [this] { ++clicks; });
    }

    // Has to be declared before button, which is looked up in it while the fixture is constructed.
    Node& node = Spawn(R"(<Sprite name="Ok" sprite="button_green" size="200 100" scale="2"><Button/></Sprite>)");
    Button& button = *node.GetComponent<Button>();
    int clicks = 0;
};

TEST_F(ButtonTest, SquashesWhilePausedAndClicksEvenAtItsEdge) {
    const auto& speakers = static_cast<CountingDevice&>(Install<AudioDevice>(std::make_unique<CountingDevice>()));
    // Stops game time, so the squash and the click have to work without it.
    Time::SetScale(0);
    // The button is 200 wide at scale 2, so it reaches from -200 to 200. Once squashed it no
    // longer reaches 198; with a pressedScale of 0.9 it would end at 180. The release must still
    // count as on the button.
    touch::Press({198, 0});
    runtime.StepFor(0.3f);
    // The squash multiplies the node's own scale of 2 and does not replace it.
    EXPECT_NEAR(node.scale.x, 2 * button.pressedScale, 0.01);
    EXPECT_EQ(clicks, 0);
    touch::Release();
    runtime.StepFor(1);
    EXPECT_EQ(node.scale, Vec2(2, 2));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(speakers.plays, 1);
}

TEST_F(ButtonTest, DoesNotClickWhenLeftLockedGreyedOrCovered) {
    // The button is 100 high at scale 2 and ends at y 100, so 300 is off it. Neither leaving it
    // before the release nor entering it with the finger already down may click.
    touch::Drag({0, 0}, {0, 300});
    touch::Drag({0, 300}, {0, 0});

    button.SetEnabled(false);
    touch::Tap({0, 0});
    // A disabled button still takes the touch, so the tap does not reach what lies behind it.
    EXPECT_TRUE(Input::IsPointerOverUi());
    button.SetEnabled(true);

    button.SetInteractable(false);
    touch::Tap({0, 0});
    EXPECT_TRUE(node.GetComponent<Sprite>()->grey);
    button.SetInteractable(true);

    touch::Press({0, 0});
    // Comes up between press and release, so the release lands on the blocker. It stays in the
    // scene, so this step has to be the last.
    Spawn(R"(<Collider name="Blocker" size="900"/>)");
    touch::Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AClickThatHidesItDoesNotFallThroughOrLeaveItSquashed) {
    button.clicked.Add(nullptr, [this] { node.SetActive(false); });
    touch::Tap({0, 0});
    EXPECT_TRUE(Input::IsPointerOverUi());
    // No further time is given after the tap, so hiding the node must itself bring the scale back.
    EXPECT_EQ(node.scale, Vec2(2, 2));
}

TEST_F(ButtonTest, MayBeDestroyedUnderTheFinger) {
    touch::Press({0, 0});
    // Neither node nor button is used after this; only clicks is read, which belongs to the
    // fixture.
    node.Destroy();
    touch::MoveTo({50, 0}, 3);
    touch::Release();
    EXPECT_EQ(clicks, 0);
}

using ControlsTest = EngineTest;

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    Node& root = Spawn(R"(<node>
        <Widget name="A" size="80"><Toggle group="tabs" value="true" onNodes="Mark"/><node name="Mark"/></Widget>
        <Widget name="B" pos="100 0" size="80"><Toggle group="tabs"/></Widget></node>)");
    std::vector<std::string> changes;
    for (const Handle<Toggle>& toggle : root.GetComponentsInChildren<Toggle>()) {
        // Indexing "-+" with the bool gives "-" for off and "+" for on, as in "A-". The handle is
        // captured by value because the loop variable is gone by the time the event fires.
        toggle->changed.Add(nullptr, [&, toggle](bool on) { changes.push_back(toggle->GetNode().Name() + "-+"[on]); });
    }
    touch::Tap({100, 0});
    // Tapping the toggle that is already on must neither turn it off nor report a change.
    touch::Tap({100, 0});
    EXPECT_FALSE(root.Find("Mark")->IsActive());

    root.SetActive(false);
    // The group's rule holds in an inactive tree too: turning A on turns B off. Notify::No keeps
    // this out of changes, which still holds only the two events of the first tap.
    root.Find("A")->GetComponent<Toggle>()->SetValue(true, Toggle::Notify::No);
    EXPECT_FALSE(root.Find("B")->GetComponent<Toggle>()->Value());
    EXPECT_THAT(changes, ElementsAre("A-", "B+"));
}

TEST_F(ControlsTest, ASlicedBarKeepsItsLeftEndAndItsRoundEnds) {
    Node& root = Spawn(R"(<node><ProgressBar foreground="Fill" value="0.5"/>
                                <Sprite name="Fill" sprite="button_green" size="400 60"/></node>)");
    // The bar in the copy must drive the copy's own Fill, which is the sprite checked below.
    Node& copy = *Instantiate(root);
    ProgressBar& bar = *copy.GetComponent<ProgressBar>();
    const Sprite& fill = *copy.GetComponentInChildren<Sprite>();
    // This would be 0.4 of 400 units. The width stops at the two borders together, because a
    // sliced sprite cannot get narrower without squeezing its ends.
    bar.SetValue(0.001f);
    EXPECT_NEAR(fill.Width(), fill.sprite->borderMin.x + fill.sprite->borderMax.x, 1);
    // The bar is 400 wide around 0, so its left edge must stay at -200 while the sprite's centre
    // moves.
    EXPECT_FLOAT_EQ(fill.GetNode().position.x + fill.LocalBounds().min.x, -200);
    // NaN counts as empty and hides the fill; 7 is limited to 1, which is the full 400.
    bar.SetValue(std::nanf(""));
    EXPECT_FALSE(fill.IsEnabled());
    bar.SetValue(7);
    EXPECT_EQ(fill.Width(), 400);
}

TEST_F(ControlsTest, AFieldTakesWholeValidCharactersOnlyWhileFocused) {
    Node& root = Spawn(R"(<Widget name="Name" size="300 60"><TextField label="Text" placeholder="Hint" limit="3"/>
                            <Label name="Text"/><node name="Hint"/></Widget>)");
    TextField& field = *root.GetComponent<TextField>();
    field.validator = [](char32_t character) { return character != '!'; };
    std::vector<std::string> submitted;
    field.submitted.Add(nullptr, [&](const std::string& text) { submitted.push_back(text); });

    Input::QueueText("x");
    touch::Tap({0, 0});
    // Traced with a limit of 3: я is taken; "!" fails the validator; the invalid byte and the tab
    // are dropped; 한 and 글 fill the field, so z is refused; the backspace removes 글 and é takes
    // its place. The line feed submits and ends the focus, so q is lost. The limit counts
    // characters, as "я한é" has more than three bytes.
    Input::QueueText("я!\xff\t한글z\bé\nq");
    runtime.Step();
    EXPECT_THAT(submitted, ElementsAre("я한é"));
    EXPECT_EQ(root.GetComponentInChildren<Label>()->Text(), "я한é");
    EXPECT_FALSE(root.Find("Hint")->IsActive());

    touch::Tap({0, 0});
    Input::QueueBack();
    runtime.Step();
    // The field uses the back key up to close itself, so nothing else sees it in that frame.
    EXPECT_FALSE(Input::BackDown());
    EXPECT_FALSE(field.IsFocused());

    touch::Tap({0, 0});
    // The widget is 60 high, so this tap lies outside. It ends the focus without submitting.
    touch::Tap({0, 200});
    EXPECT_FALSE(Keyboard::Current());
    EXPECT_EQ(submitted.size(), 1u);
}

// Typing goes in at the caret and replaces what is marked; the caret keys walk whole characters.
TEST_F(ControlsTest, AFieldEditsAtItsCaretAndReplacesTheSelection) {
    Node& root = Spawn(R"(<Widget name="Name" size="300 60"><TextField label="Text" caret="Caret" selection="Mark"/>
                            <Label name="Text"/><node name="Caret"/><Sprite name="Mark" sprite=""/></Widget>)");
    const TextField& field = *root.GetComponent<TextField>();
    touch::Tap({0, 0});
    // Queues the edits and then the typing, and runs one frame. The edits apply first, so the
    // typed text lands where they left the caret.
    const auto edit = [&](std::initializer_list<TextEdit> edits, const std::string& typed = "") {
        for (const TextEdit one : edits) {
            Input::QueueEdit(one);
        }
        Input::QueueText(typed);
        runtime.Step();
        return field.Text();
    };
    EXPECT_EQ(edit({}, "héllo"), "héllo");
    EXPECT_EQ(edit({TextEdit::Left, TextEdit::Left, TextEdit::Left}, "X"), "héXllo");
    EXPECT_EQ(edit({TextEdit::SelectLeft, TextEdit::SelectLeft}), "héXllo");
    EXPECT_TRUE(root.Find("Mark")->IsActive());
    EXPECT_EQ(Keyboard::Current()->Selected(), "éX");
    // Only the first letter replaces the marked "éX"; the second goes in after it, which gives h,
    // ab, llo.
    EXPECT_EQ(edit({}, "ab"), "habllo");
    EXPECT_EQ(edit({TextEdit::Home, TextEdit::Delete}, ">"), ">abllo");
    EXPECT_EQ(edit({TextEdit::SelectAll}, "\b"), "");
    EXPECT_FALSE(root.Find("Mark")->IsActive());
    // In an empty field the caret keys have nowhere to go and must do no harm.
    EXPECT_EQ(edit({TextEdit::End, TextEdit::Right}, "ok"), "ok");
}

}  // namespace
}  // namespace engine
