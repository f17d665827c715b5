/*
 * Checks how a label finds its text, lays it out and turns it into mesh points. A key is resolved
 * through the TextLookup callbacks, which the first test replaces with its own. Fields such as
 * fontSize are written directly with no call to announce the change, so the tests read the layout
 * or build the DrawList again and expect the new value to show. Letters are counted by their
 * points, four for each when nothing is cut.
 */
#include "engine/draw/label.h"

#include "engine/content/markup.h"
#include "engine/draw/draw_list.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LabelTest = EngineTest;

// The placeholders are filled by position, so their order must match the arguments in
// Fields::Markup. The outline is always blue, unlike the text colours used with it.
constexpr auto kChangedLabel =
    R"(<Label text="{}" color="{}" outline="{}" outlineColor="#0000ff" shadow="{}" fontSize="{}"
                                        size="{}" pivot="{}" scale="{}"/>)";

TEST_F(LabelTest, AKeyIsCheckedAtLoadAndLookedUpOnWaking) {
    Use<TextLookup>().exists = [](std::string_view key) { return key == "Menu/Play"; };
    // Square brackets that hold no colour tag are ordinary text, which is why "[now]" stays in the
    // plain text while the tags around "Play" go.
    Use<TextLookup>().find = [](std::string_view) { return "[ff0000]Play[-] [now]"; };
    EXPECT_THROW(Spawn(R"(<Label key="Menu/Typo"/>)"), ContentError);

    const Handle<Node> original = Templates::FromText(R"(<Label key="Menu/Play"/>)");
    EXPECT_EQ(Instantiate(original)->GetComponent<Label>()->PlainText(), "Play [now]");

    // Waking must not replace a text that code has set before the first activation with the one
    // found by the key.
    const Handle<Label> setEarly = InstantiateInactive(original)->GetComponent<Label>();
    setEarly->SetText("Stop");
    setEarly->GetNode().SetActive(true);
    EXPECT_EQ(setEarly->Text(), "Stop");
}

TEST_F(LabelTest, IsLaidOutAgainWhenAFieldChanges) {
    Label& label = *Spawn(R"(<Label text="one two" pivot="Left"/>)").GetComponent<Label>();
    const float width = label.Width();
    // With the pivot at the left the line starts at 0, so its end lies at its width.
    EXPECT_NEAR(label.EndOfText().x, width, 0.01f);
    label.fontSize *= 2;
    EXPECT_NEAR(label.Width(), 2 * width, 0.01f);
    // The text is now 2 * width wide, so a box of 1.5 * width cannot hold it on one line.
    label.size = Vec2(1.5f * width, 0);
    EXPECT_EQ(label.LineCount(), 2);
    label.SetText("one");
    EXPECT_EQ(label.LineCount(), 1);
}

TEST_F(LabelTest, ItsColourTintsNeitherOutlineNorMarkup) {
    Spawn(R"(<Label text="a[00ff00]b" color="#ff000080" outline="2" outlineColor="#0000ff"/>)");
    DrawList list;
    const Mesh& mesh = list.Build();
    // Two letters, each drawn once for the outline and once for its face. Both outlines come
    // first, so that no outline covers a neighbouring letter: points 0 to 7 are outlines, 8 to 11
    // the "a" and 12 to 15 the "b". The tint of the label reaches just the "a", while its alpha
    // reaches all of them.
    ASSERT_EQ(mesh.points.size(), 16u);
    EXPECT_THAT(mesh.points[0].color, testing::ElementsAre(0, 0, 255, 128));
    EXPECT_THAT(mesh.points[8].color, testing::ElementsAre(255, 0, 0, 128));
    EXPECT_THAT(mesh.points[12].color, testing::ElementsAre(0, 255, 0, 128));
}

// A label keeps its placed glyphs from frame to frame, so whatever changes must show in the next frame just as a new
// label made with that change would draw it.
TEST_F(LabelTest, DrawsEachChangeAsANewLabelWould) {
    // The same label as markup. A case changes one field here and makes the matching change on the
    // live label, so both sides must start from these values.
    struct Fields {
        std::string text = "a[00ff00]b";
        std::string color = "#ff0000";
        float outline = 2;
        std::string shadow = "0 0";
        float fontSize = 32;
        std::string size = "0 0";
        std::string pivot = "Centre";
        std::string scale = "1 1";

        std::string Markup() const {
            return fmt::format(kChangedLabel, text, color, outline, shadow, fontSize, size, pivot, scale);
        }
    };
    struct Case {
        const char* what;
        std::function<void(Label&)> change;
        std::function<void(Fields&)> asMarkup;
    };
    const std::vector<Case> cases = {
        {"text", [](Label& l) { l.SetText("cd"); }, [](Fields& f) { f.text = "cd"; }},
        {"colour", [](Label& l) { l.color = Color(0, 1, 0); }, [](Fields& f) { f.color = "#00ff00"; }},
        {"outline", [](Label& l) { l.outline = 0; }, [](Fields& f) { f.outline = 0; }},
        {"shadow", [](Label& l) { l.shadow = {3, -3}; }, [](Fields& f) { f.shadow = "3 -3"; }},
        {"font size", [](Label& l) { l.fontSize = 64; }, [](Fields& f) { f.fontSize = 64; }},
        {"box", [](Label& l) { l.size = Vec2(10, 0); }, [](Fields& f) { f.size = "10 0"; }},
        {"pivot", [](Label& l) { l.pivot = Pivot::Left; }, [](Fields& f) { f.pivot = "Left"; }},
        {"scale", [](Label& l) { l.GetNode().scale = {3, 3}; }, [](Fields& f) { f.scale = "3 3"; }},
    };
    DrawList list;
    // Copies position, texture place and packed colour out of the mesh, since the next build may
    // overwrite it. The floats are compared exactly, so a kept label has to arrive at the very
    // numbers a new one gets.
    const auto points = [&] {
        const Mesh& mesh = list.Build();
        std::vector<std::tuple<float, float, float, float, int>> drawn;
        for (const Mesh::Point& point : mesh.points) {
            drawn.emplace_back(point.position.x, point.position.y, point.uv.x, point.uv.y,
                               point.color[0] << 24 | point.color[1] << 16 | point.color[2] << 8 | point.color[3]);
        }
        return drawn;
    };
    for (const Case& test : cases) {
        Node& kept = Spawn(Fields().Markup());
        const auto before = points();
        test.change(*kept.GetComponent<Label>());
        const auto changed = points();
        // The old label must be off before the new one is drawn, or the last comparison would see
        // both.
        kept.SetActive(false);
        Fields fields;
        test.asMarkup(fields);
        Node& fresh = Spawn(fields.Markup());
        // Without this a change that shows nowhere would pass the next check for no reason.
        EXPECT_NE(changed, before) << test.what;
        EXPECT_EQ(changed, points()) << test.what;
        fresh.SetActive(false);
    }
}

// A label wholly outside its clip adds nothing, one across its edge is cut as before, and one moved back in shows
// whole.
TEST_F(LabelTest, OutsideItsClipItAddsNothing) {
    Node& panel = Spawn(R"(<Panel clip="100"><Label text="ab" pos="300 0"/></Panel>)");
    Node& label = panel.Child(0);
    DrawList list;
    EXPECT_TRUE(list.Build().points.empty());
    label.position = {0, 0};
    const size_t whole = list.Build().points.size();
    EXPECT_EQ(whole, 8u);
    label.position = {50, 0};
    const size_t cut = list.Build().points.size();
    EXPECT_GT(cut, 0u);
    // Cutting a letter at the edge can change its number of points, so just a limit is checked
    // here.
    EXPECT_LT(cut, whole + 4);
    // Its letters outside, a long shadow inside.
    label.GetComponent<Label>()->shadow = {-80, 0};
    label.position = {110, 0};
    // The clip ends at 50. The letters lie around 110 and the shadow around 30, so the eight
    // points are those of the shadow alone. A label skipped by the place of its letters would lose
    // it.
    EXPECT_EQ(list.Build().points.size(), whole);
}

}  // namespace
}  // namespace engine
