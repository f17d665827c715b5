/*
 * Spawns nodes from markup, builds a DrawList and checks what came out: the order of the
 * drawables, the painted shapes, the colours and the number of batches. DrawnNames reads the
 * order, while Paint measures the triangles of the mesh in layout units, so a test can state a
 * picture as a rectangle and an area. The list member is kept for the whole test and rebuilt after
 * each change, so stale results from an earlier build would show up too. The last test leaves the
 * list aside and checks how Screen and Camera decide the view.
 */
#include "engine/draw/draw_list.h"

#include "engine/content/markup.h"
#include "engine/draw/camera.h"
#include "engine/draw/panel.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class DrawListTest : public EngineTest {
  protected:
    // What one frame paints, in layout units.
    struct Painted {
        Rect bounds;
        float area = 0;
    };

    // Builds a frame and gives the names in draw order. It also compares the order with SortKeyOf
    // worked out afresh for each node, so a key that disagrees with the list fails here even when
    // the names look right.
    std::vector<std::string> DrawnNames() {
        list.Build();
        std::vector<std::string> names;
        std::vector<SortKey> keys;
        for (const Drawable* const drawable : list.Drawables()) {
            names.push_back(drawable->GetNode().Name());
            keys.push_back(SortKeyOf(drawable->GetNode()));
        }
        EXPECT_TRUE(std::ranges::is_sorted(keys)) << "hit tests would not follow the draw order";
        return names;
    }

    // Measures what the markup paints. The spawned node is switched off again before returning, so
    // that several calls in one test do not add up; anything else still active in the scene is
    // measured along with it.
    Painted Paint(std::string_view markup) {
        Node& node = Spawn(markup);
        const Mesh& mesh = list.Build();
        node.SetActive(false);
        // The bounds start inside out, so the first point included sets both corners. When nothing
        // is drawn they stay that way, and just the area is of use.
        Painted painted{{Vec2::Both(1e6f), Vec2::Both(-1e6f)}};
        for (const Mesh::Batch& batch : mesh.batches) {
            const auto at = [&](int i) {
                // Indices count from the first point of their batch, not from the start of the
                // mesh.
                const int point = batch.firstPoint + mesh.indices[batch.firstIndex + i];
                return mesh.points[point].position * kLayoutUnitsPerWorldUnit;
            };
            for (int i = 0; i < batch.indexCount; i += 3) {
                painted.bounds = painted.bounds.Including(at(i)).Including(at(i + 1)).Including(at(i + 2));
                // Half the determinant of two edges is the area of the triangle. The absolute
                // value is needed because a flipped sprite winds the other way. Triangles that
                // overlap are counted twice.
                painted.area += std::abs(Transform{at(i + 1) - at(i), at(i + 2) - at(i)}.Determinant()) / 2;
            }
        }
        return painted;
    }

    static void ExpectNear(const Rect& actual, const Rect& expected) {
        EXPECT_LT(Distance(actual.min, expected.min) + Distance(actual.max, expected.max), 0.01f)
            << actual.min.x << " " << actual.min.y << " to " << actual.max.x << " " << actual.max.y;
    }

    DrawList list;
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenPanelThenDepthThenTree) {
    Node& root = Spawn(R"(<node>
        <Panel name="Hud" layer="UI">
            <Panel name="Dialog" order="1"><Widget name="dialog" depth="-9"/></Panel>
            <Widget name="deep" depth="5"/>
            <Panel name="Fade" alpha="0.5"><Widget name="faded"/></Panel>
            <Widget name="plain"><Widget name="sunk" layer="Block"><Widget name="child"/></Widget></Widget>
        </Panel>
        <Panel name="Later" layer="UI"><Widget name="later" depth="-9"/></Panel>
        <Widget name="floor" order="99"/>
        <Widget name="off" enabled="false"/>
        <node active="false"><Widget name="hidden"/></node>
    </node>)");
    // Floor comes first despite its order of 99, because the layer decides before the order. Sunk
    // leaves its panel for a layer of its own, but its child stays with Hud. Fade changes just the
    // alpha, so faded keeps its place in the tree among Hud's widgets. Later and dialog have the
    // lowest depth, yet panel and order come before depth.
    EXPECT_THAT(DrawnNames(), ElementsAre("floor", "sunk", "faded", "plain", "child", "deep", "later", "dialog"));

    root.Find("Hud")->GetComponent<Panel>()->SetLayer("BG");
    root.Find("deep")->GetComponent<Widget>()->depth = -1;
    // The nested Dialog follows Hud to the lower layer, so dialog now comes before sunk. Deep
    // moves ahead of its siblings but not past floor, which lies on a lower layer still.
    EXPECT_THAT(DrawnNames(), ElementsAre("floor", "deep", "faded", "plain", "child", "dialog", "sunk", "later"));
    // A frame with nothing changed keeps the order that the last one sorted.
    EXPECT_THAT(DrawnNames(), ElementsAre("floor", "deep", "faded", "plain", "child", "dialog", "sunk", "later"));
    EXPECT_EQ(root.Find("dialog")->GetComponent<Widget>()->LayerName(), "BG");
}

TEST_F(DrawListTest, PaintsTheRightPartOfEachSprite) {
    const struct {
        const char* fields;
        Rect bounds;
        float area;
    } cases[] = {
        {R"(size="300 200")", {{-150, -100}, {150, 100}}, 60000},
        {R"(size="20 10" pivot="TopLeft" flipX="true")", {{0, -10}, {20, 0}}, 200},
        {R"(size="400 100" fillAmount="0.25")", {{-200, -50}, {-100, 50}}, 10000},
        {R"(size="100 400" fill="vertical" fillAmount="0.25" fillInvert="true")", {{-50, 100}, {50, 200}}, 10000},
        {R"(size="200" fill="radial" fillAmount="0.125")", {{0, 0}, {100, 100}}, 5000},
        {R"(size="200" fill="radial" fillAmount="0.25" fillInvert="true")", {{-100, 0}, {0, 100}}, 10000},
        {R"(size="200" fill="radial" fillAmount="0.875")", {{-100, -100}, {100, 100}}, 35000},
    };
    // The area tells shapes apart that share their bounds. A radial fill of 0.125 is an eighth of
    // a turn clockwise from the top: a triangle of 100 by 100 / 2 = 5000 in the upper right
    // quarter. Inverted, the fill runs the other way, so a quarter lands in the upper left. A flip
    // turns the picture but leaves the box where its pivot puts it.
    for (const auto& [fields, bounds, area] : cases) {
        SCOPED_TRACE(fields);
        const Painted painted = Paint(fmt::format(R"(<Sprite sprite="button_green" {}/>)", fields));
        ExpectNear(painted.bounds, bounds);
        EXPECT_NEAR(painted.area, area, 1);
    }
}

TEST_F(DrawListTest, SlicingKeepsTheCornersAtTheirOwnSize) {
    Spawn(R"(<Sprite sprite="button_green" size="340 300" pivot="BottomLeft"/>)");
    const SpriteFrame& frame = *SpriteFrame::Find("button_green");
    const Mesh& mesh = list.Build();
    // Nine patches with four points each. Point 2 is the inner corner of the bottom left patch,
    // and with the pivot at the bottom left its position is simply the size of the two borders.
    ASSERT_EQ(mesh.points.size(), 9u * 4);
    const Mesh::Point& inner = mesh.points[2];
    EXPECT_LT(Distance(inner.position * kLayoutUnitsPerWorldUnit, frame.borderMin), 0.01f);
    EXPECT_NEAR((inner.uv.y - frame.uv.min.y) / frame.uv.Size().y, frame.borderMin.y / frame.size.y, 1e-3);
}

TEST_F(DrawListTest, NestedClipsIntersectAndMasksUnite) {
    const Painted clipped = Paint(R"(<Panel clip="200" pos="10 0"><Panel clip="100" clipCentre="50 0" scale="2">
        <Sprite name="Big" sprite="button_green" size="900" rot="30"/></Panel></Panel>)");
    // The outer clip spans x from -90 to 110. The inner one is doubled by its panel's scale: its
    // centre lies at 10 + 2 * 50 = 110 and its width is 200, so it spans 10 to 210. They share 10
    // to 110, which is 100 by 200 units.
    ExpectNear(clipped.bounds, {{10, -100}, {110, 100}});
    EXPECT_NEAR(clipped.area, 20000, 1);

    const Painted masked = Paint(R"(<node><Sprite name="Big" sprite="button_green" size="400" masked="true"/>
        <SpriteMask pos="-100 0" sprite="button_green" size="50"/>
        <SpriteMask pos="200 0" sprite="button_green" size="50"/><SpriteMask pos="0 0" size="50"/></node>)");
    ExpectNear(masked.bounds, {{-125, -25}, {200, 25}});
    // The first mask shows 50 by 50 = 2500. The second reaches from 175 to 225 but the sprite ends
    // at 200, which leaves 25 by 50 = 1250. The mask without a sprite adds nothing.
    EXPECT_NEAR(masked.area, 3750, 1);
}

// A sprite is skipped whole when it lies outside its clip; one across the edge, flipped or not, is cut to it.
TEST_F(DrawListTest, ASpriteOutsideItsClipAddsNothing) {
    for (const char* const flip : {"false", "true"}) {
        const Painted across = Paint(fmt::format(
            R"(<Panel clip="100"><Sprite sprite="button_green" size="100 60" pos="50 0" flipX="{}"/></Panel>)", flip));
        // The sprite spans 0 to 100 and the clip ends at 50, so half of it is left: 50 by 60 =
        // 3000.
        ExpectNear(across.bounds, {{0, -30}, {50, 30}});
        EXPECT_NEAR(across.area, 3000, 1);
    }
    const Painted outside =
        Paint(R"(<Panel clip="100"><Sprite sprite="button_green" size="100 60" pos="120 0"/></Panel>)");
    EXPECT_EQ(outside.area, 0);
}

// Nothing below a clip that leaves none of the screen is drawn, yet a mask there still shapes what is drawn through it.
TEST_F(DrawListTest, AClipOffTheScreenHidesAllBelowItButItsMasks) {
    constexpr auto kMarkup =
        R"(<node><Panel name="Away" clip="100" clipCentre="5000 0"><Sprite name="Hidden" sprite="button_green"/>
        <SpriteMask sprite="button_green" size="50"/></Panel>
        <Sprite name="Shown" sprite="button_green" size="400" masked="true"/></node>)";
    Node& node = Spawn(kMarkup);
    EXPECT_THAT(DrawnNames(), ElementsAre("Shown"));
    // Paint spawns the same markup again, so the first copy must not be drawn beside it.
    node.SetActive(false);
    const Painted masked = Paint(kMarkup);
    ExpectNear(masked.bounds, {{-25, -25}, {25, 25}});
    EXPECT_NEAR(masked.area, 2500, 1);
}

TEST_F(DrawListTest, OnlyAnotherTextureBreaksABatchAndAlphaMultiplies) {
    Spawn(R"(<Panel alpha="0.5">
        <Sprite name="A" sprite="button_green"/>
        <Panel name="B" clip="10" alpha="0.5"><Sprite sprite="button_green" color="#ff000080"/></Panel>
        <Sprite name="Away" sprite="button_green" grey="true" pos="5000 0"/>
        <Sprite name="C" sprite="button_green"/>
        <Sprite name="Glow" sprite="button_green" additive="true"/>
    </Panel>)");
    const Mesh& mesh = list.Build();
    // Away is grey and would need a second texture, but it lies off the screen and adds no batch.
    // Glow stays in the batch because additive is a mark on each point.
    EXPECT_EQ(mesh.batches.size(), 1u);
    // Point 4 is the first one of the sprite in B, after the four of A. Its alpha is 128 * 0.5 *
    // 0.5 = 32, and the red is not multiplied by it.
    EXPECT_THAT(mesh.points.at(4).color, ElementsAre(255, 0, 0, 32));
    EXPECT_FALSE(mesh.points.front().additive);
    EXPECT_TRUE(mesh.points.back().additive);
}

TEST_F(DrawListTest, BatchesOfOneTextureMergeUnlessThatChangesThePicture) {
    Node& row = Spawn(R"(<node>
        <Sprite name="A" sprite="button_green" size="100 100"/>
        <Sprite name="OverA" sprite="button_green" size="100 100" grey="true"/>
        <Sprite name="B" sprite="button_green" size="100 100" pos="200 0"/>
        <Sprite name="OverB" sprite="button_green" size="100 100" grey="true" pos="200 0"/>
    </node>)");
    // The grey sprites use another texture. B touches nothing of OverA, so it may be drawn early,
    // together with A, and OverB then joins OverA.
    EXPECT_EQ(list.Build().batches.size(), 2u);
    // B now spans 40 to 140 and overlaps OverA, which ends at 50.
    row.Child(2).position.x = 90;
    EXPECT_EQ(list.Build().batches.size(), 3u) << "B must stay over OverA, while OverB touches neither";
    // OverB now spans 100 to 200 and overlaps B, so it can no longer be drawn together with OverA.
    row.Child(3).position.x = 150;
    EXPECT_EQ(list.Build().batches.size(), 4u);
}

TEST_F(DrawListTest, UnknownNamesAreErrorsInTemplatesAndFailuresAtRunTime) {
    EXPECT_THROW(Spawn(R"(<Sprite sprite="no_such"/>)"), ContentError);
    EXPECT_THROW(Spawn(R"(<Panel layer="NoSuch"/>)"), ContentError);
    Sprite& sprite = *Spawn(R"(<Sprite sprite="button_green"/>)").GetComponent<Sprite>();
    sprite.SetSprite("");
    // At run time an unknown name is counted as a failure instead of being thrown, and the sprite
    // then draws nothing.
    sprite.SetSprite("no_such");
    EXPECT_EQ(TakeFailureCount(), 1);
    EXPECT_TRUE(list.Build().points.empty());
}

TEST_F(DrawListTest, TheViewContainsTheDesignScreenUnlessACameraIsLive) {
    Install<Screen>(std::make_unique<Screen>(Vec2(1080, 2400)));
    EXPECT_EQ(Screen::LayoutSize(), Vec2(720, 1600));
    // The right edge is 360 layout units from the centre and the bottom 800. At 640 units to a
    // world unit that gives 0.5625 and -1.25; y points up in the world but the pixel row 0 is the
    // bottom one.
    EXPECT_LT(Distance(Screen::PixelToWorld({1080, 0}), {0.5625f, -1.25f}), 1e-4);

    Node& camera = Spawn(R"(<Camera pos="640 0" orthographicSize="2" aspect="0.5"/>)");
    // The camera stands one world unit to the right. Its orthographicSize is half the height, and
    // half the width is 2 * 0.5 = 1.
    ExpectNear(Screen::View(), {{0, -2}, {2, 2}});
    camera.SetActive(false);
    EXPECT_EQ(Screen::View().Centre(), Vec2());
}

}  // namespace
}  // namespace engine
