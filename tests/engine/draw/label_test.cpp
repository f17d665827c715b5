#include "engine/draw/label.h"

#include "engine/content/markup.h"
#include "engine/draw/draw_list.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LabelTest = EngineTest;

TEST_F(LabelTest, AKeyIsCheckedAtLoadAndLookedUpOnWaking) {
    Use<TextLookup>().exists = [](std::string_view key) { return key == "Menu/Play"; };
    Use<TextLookup>().find = [](std::string_view) { return "[ff0000]Play[-] [now]"; };
    EXPECT_THROW(Spawn(R"(<Label key="Menu/Typo"/>)"), ContentError);

    const Handle<Node> original = Templates::FromText(R"(<Label key="Menu/Play"/>)");
    EXPECT_EQ(Instantiate(original)->GetComponent<Label>()->PlainText(), "Play [now]");

    const Handle<Label> setEarly = InstantiateInactive(original)->GetComponent<Label>();
    setEarly->SetText("Stop");
    setEarly->GetNode().SetActive(true);
    EXPECT_EQ(setEarly->Text(), "Stop");
}

TEST_F(LabelTest, IsLaidOutAgainWhenAFieldChanges) {
    Label& label = *Spawn(R"(<Label text="one two" pivot="Left"/>)").GetComponent<Label>();
    const float width = label.Width();
    EXPECT_NEAR(label.EndOfText().x, width, 0.01f);
    label.fontSize *= 2;
    EXPECT_NEAR(label.Width(), 2 * width, 0.01f);
    label.size = Vec2(1.5f * width, 0);
    EXPECT_EQ(label.LineCount(), 2);
    label.SetText("one");
    EXPECT_EQ(label.LineCount(), 1);
}

TEST_F(LabelTest, ItsColourTintsNeitherOutlineNorMarkup) {
    Spawn(R"(<Label text="a[00ff00]b" color="#ff000080" outline="2" outlineColor="#0000ff"/>)");
    DrawList list;
    const Mesh& mesh = list.Build();
    ASSERT_EQ(mesh.points.size(), 16u);
    EXPECT_THAT(mesh.points[0].color, testing::ElementsAre(0, 0, 255, 128));
    EXPECT_THAT(mesh.points[8].color, testing::ElementsAre(255, 0, 0, 128));
    EXPECT_THAT(mesh.points[12].color, testing::ElementsAre(0, 255, 0, 128));
}

}  // namespace
}  // namespace engine
