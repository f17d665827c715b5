/*
 * Checks small scene components by spawning them from markup, stepping the runtime and reading the
 * nodes they act on. Many of them do their work in a frame update, so the steps between setting up
 * and checking matter. Tests of layout install a screen of another shape before spawning, as the
 * components adapt to the screen they find. The expected numbers follow from the ratio of that
 * screen to the design.
 */
#include "engine/draw/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/panel.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/input/collider.h"
#include "engine/ui/progress_bar.h"
#include "game/foundation/components/execute_function.h"
#include "game/foundation/components/small_components.h"
#include "game/foundation/sprites/widget_sprite_animation.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

using testing::ElementsAre;

class SceneComponentsTest : public EngineTest {
  protected:
    static void UseScreen(Vec2 pixels, float notch = 0) {
        // The safe area starts at the lower left corner and is shorter by the notch, which
        // therefore lies at the top.
        Install<Screen>(std::make_unique<Screen>(pixels, Rect{{}, pixels - Vec2(0, notch)}));
    }
};

TEST_F(SceneComponentsTest, ATimedObjectShrinksInItsSecondHalfAndComesBackWhole) {
    Node& node =
        Spawn(R"(<node><AutoDisableObject disableTime="2" enableScale="true" targetTransform="Body" endScale="0"/>
                                <node name="Body"/></node>)");
    // The second life shows that the scale is restored when the object switches off; otherwise it
    // would start at the end scale of 0.
    for (int life = 0; life < 2; ++life) {
        node.SetActive(true);
        runtime.StepFor(1.5f);
        // Shrinking runs from 1 s to 2 s, so at 1.5 s the scale is halfway between 1 and 0.
        EXPECT_NEAR(node.Child(0).scale.x, 0.5, 0.01);
        runtime.StepFor(0.5f);
        EXPECT_FALSE(node.IsActive());
        EXPECT_EQ(node.Child(0).scale.x, 1);
    }
}

TEST_F(SceneComponentsTest, TheScreensPaddingCountsOnlyLeftAndBelow) {
    // On the left, 50 pixels outside is tolerated and 150 is not. On the right there is no such
    // margin, so 740 is already too far.
    for (const auto& [pixel, stays] : {std::pair(-50, true), {-150, false}, {740, false}}) {
        Node& node = Spawn(R"(<node><AutoDisableObject type="SCREEN"/></node>)");
        node.SetWorldPosition(Screen::PixelToWorld({pixel, 500}));
        runtime.Step();
        EXPECT_EQ(node.IsActive(), stays) << pixel;
    }
}

TEST_F(SceneComponentsTest, AuthoredCallsWaitForTheFirstFrameToEnd) {
    Node& node = Spawn(R"(<node><ProgressBar foreground="Fill"/><Sprite name="Fill"/><ExecuteFunction>
        <fuctionDataList component="." functionName="SetValue" parameterTypeName="float" floatParameter="0.25"/>
        <fuctionDataList gameObject="Fill" functionName="SetActive" parameterTypeName="bool"/>
        </ExecuteFunction></node>)");
    // Comes before the first frame has ended and has to be ignored, so "Fill" stays active.
    node.CallHandler("ExcuteAll");
    EXPECT_TRUE(node.Child(0).IsActive());
    runtime.Step();
    // Now both entries run. The second one names no bool value, which counts as false and switches
    // "Fill" off.
    node.CallHandler("ExcuteAll");
    node.CallHandler("Execute", "2");
    EXPECT_FALSE(node.Child(0).IsActive());
    EXPECT_EQ(node.GetComponent<ProgressBar>()->Value(), 0.25f);
}

TEST_F(SceneComponentsTest, OnlyTheLenientSwitchTakesAnUnknownId) {
    Node& node = Spawn(R"(<Sprite name="Icon">
        <MultipleSprite spriteRenderer="."><spriteList id="4" sprite="button_red"/></MultipleSprite>
        <FrizoMultipleWidgetSprite uiSprite="."><lSprite nId="1" strSpriteName="card"/></FrizoMultipleWidgetSprite>
        </Sprite>)");
    MultipleSprite& lenient = *node.GetComponent<MultipleSprite>();
    lenient.SetSprite(4);
    lenient.SetSprite(9);
    // The unknown id is remembered although the picture stays that of id 4.
    EXPECT_EQ(lenient.CurrentId(), 9);
    // The widget switch is the last component in the markup and is reached through its base class.
    // Its unknown id has to throw and leave the sprite alone.
    EXPECT_THROW(dynamic_cast<SpriteSwitch&>(*node.OwnedComponents().back()).SetSprite(9), std::out_of_range);
    EXPECT_EQ(node.GetComponent<Sprite>()->SpriteName(), "button_red");
}

TEST_F(SceneComponentsTest, AFrameAnimationEndsOnceAfterItsLastFrame) {
    Node& node =
        Spawn(R"(<Sprite name="Icon"><FrizoWidgetSpriteAnimation uiSprite="." autoPlay="true" autoDisable="true">
        <for each="i" in="0..3"><spriteList frame="${i}" spriteName="card"/></for></FrizoWidgetSpriteAnimation></Sprite>)");
    auto& animation = *node.GetComponent<FrizoWidgetSpriteAnimation>();
    std::vector<int64_t> frames;
    animation.onChangeFrame = [&](int) { frames.push_back(Time::Frame()); };
    // The end is stored as a negative number to tell it from a frame change in the same list.
    animation.onEnd = [&] { frames.push_back(-Time::Frame()); };
    runtime.StepFor(1);
    // Four pictures of five runtime frames each: changes at 5, 10 and 15, and the end at 20,
    // reported once.
    EXPECT_THAT(frames, ElementsAre(5, 10, 15, -20));
    EXPECT_FALSE(node.IsActive());
}

TEST_F(SceneComponentsTest, TextCopiesFollowTheirLabel) {
    const std::pair<std::string, int> cases[] = {
        {R"(<OutlineTextMesh weight="2"/>)", 12}, {R"(<ShadowTextMesh weight="2 -2"/>)", 4}, {"<ShadowTextMesh/>", 1}};
    for (const auto& [component, copies] : cases) {
        Node& node = Spawn(R"(<Label name="Text" color="#ffffff80">)" + component + "</Label>");
        // The copies are made in this step, before the text changes, so the next step has to
        // update existing copies.
        runtime.Step();
        node.GetComponent<Label>()->SetText("Hi");
        runtime.Step();
        ASSERT_EQ(node.ChildCount(), copies);
        const Label& copy = *node.Child(0).GetComponent<Label>();
        EXPECT_EQ(copy.Text(), "Hi");
        // Copies are black but take over the transparency of the label.
        EXPECT_EQ(copy.color, (Color{0, 0, 0, node.GetComponent<Label>()->Alpha()}));
    }
}

TEST_F(SceneComponentsTest, CamerasAndAnchorsAdaptToATallScreen) {
    UseScreen({1152, 2560}, 100);
    Node& root = Spawn(R"(<node>
        <Anchor name="Bar" side="Top" offset="0 -10"><SimpleSafeArea anchor="."/></Anchor>
        <Camera name="Fixed" enabled="false"><MultiScaleCamera pixelsToUnits="100" scalePolicy="FIXED_WIDTH"/></Camera>
        <Camera name="Game" enabled="false"><Collider size="100"/><ResizeCamera camera="." boxContinue="." objBG="."/></Camera></node>)");
    runtime.Step();
    // The screen ratio is 1152 / 2560 = 0.45. A half height of 8 shows 16 x 0.45 = 7.2 units
    // across, or 720 pixels at 100 to the unit.
    EXPECT_FLOAT_EQ(root.Find("Fixed")->GetComponent<Camera>()->orthographicSize, 8);
    // A 9:16 screen has the ratio 0.5625, and 0.5625 / 0.45 = 1.25. The collider grows by the same
    // factor, from 100 to 125.
    EXPECT_FLOAT_EQ(root.Find("Game")->GetComponent<Camera>()->orthographicSize, 1.25f);
    EXPECT_FLOAT_EQ(root.Find("Game")->GetComponent<Collider>()->Box().Size().x, 125);
    // 800 is half the height, 10 the authored offset, and the last 50 comes from the notch of 100
    // pixels.
    EXPECT_NEAR(root.Find("Bar")->position.y, 800 - 10 - 50, 0.01);
}

TEST_F(SceneComponentsTest, ATrialCurveRunsBetweenItsInnerPoints) {
    Node& node = Spawn(R"(<SplineCurveTest pos="1 0" splineCurvePointCount="3" curveScale="2 1"
                                           splineCurveTest="0 0; 0 4; 4 4; 4 0"/>)");
    // The outer points only shape the curve, which runs from (0, 4) to (4, 4). Its middle is (2,
    // 4.5), as (9 x 4 + 9 x 4) / 16 = 4.5. The position is added before scaling: (2 + 1) x 2 = 6.
    EXPECT_THAT(node.GetComponent<SplineCurveTest>()->CurvePoints(),
                ElementsAre(Vec2(2, 4), Vec2(6, 4.5f), Vec2(10, 4)));
}

TEST_F(SceneComponentsTest, TheRescalerWidensThingsOnATablet) {
    UseScreen({1536, 2048});
    Node& root = Spawn(R"(<node><Sprite name="Bar" size="100 50"/><Panel name="List" clip="300 300"/>
        <FrizoUIRescaler listSprite="Bar" isSpriteStretch="true" listPanel="List">
          <listRescale targetObject="Bar" isRescaleWide="true" bIsMaxScale="true" fMaxSclae="1.2"/>
          <listRescale targetObject="List" isRescaleNarrow="true"/>
        </FrizoUIRescaler></node>)");
    // The screen is wider than 9:16 by 0.75 / 0.5625 = 1.333. The bar's scale is capped at 1.2,
    // and the list's narrow rule does not apply.
    EXPECT_EQ(root.Find("Bar")->scale, Vec2::Both(1.2f));
    EXPECT_EQ(root.Find("List")->scale, Vec2::Both(1));
    // Stretching is not capped: 100 x 1.333 gives 133, and the clip of 300 becomes 400. Heights
    // stay as they were.
    EXPECT_EQ(root.Find("Bar")->GetComponent<Sprite>()->Size(), Vec2(133, 50));
    EXPECT_EQ(root.Find("List")->GetComponent<Panel>()->clip, Vec2(400, 300));
}

}  // namespace
}  // namespace frizo
