/*
 * Builds node trees from markup and checks how names become references, how mistakes are located
 * and how positions convert to world units.
 */
#include "engine/content/markup.h"
#include "engine/scene/schema.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Gadget : public Component {
  public:
    struct Slot {
        static void Describe(Schema<Slot>& schema) { FIELDS(id, target); }

        int id = 0;
        Handle<Node> target;
    };

    static void Describe(Schema<Gadget>& schema);
    void Add(int amount) { count += amount; }

    int count = 0;
    Handle<Gadget> other;
    std::vector<Slot> slots;
    Action onUse;
};

// Markup uses the names listed here: count, other and onUse as attributes, slots as child elements
// and Add as what an Action calls.
COMPONENT(Gadget) {
    FIELDS(count, other, slots, onUse);
    HANDLERS(Add);
}

using TemplateTest = EngineTest;

TEST_F(TemplateTest, ACopyRefersToItsOwnNodesAndKeepsOutsideReferences) {
    Node& first = Spawn(R"(
        <Gadget name="Top" other="Row">
          <Gadget name="Row" count="1" other="Top" onUse="Top:Add 5">
            <slots id="7" target="Icon"/>
            <node name="Icon"/>
          </Gadget>
        </Gadget>)");
    const Handle<Gadget> top = first.GetComponent<Gadget>();
    EXPECT_EQ(top->other->other, top);

    // Only Row and what is below it are copied. Icon lies inside, so the copy's slot points to its
    // own; Top lies outside, so other and the call to Add still reach the first one, whose count
    // becomes 5.
    const Handle<Node> row = Instantiate(first.Find("Row"), first);
    const Handle<Gadget> copy = row->GetComponent<Gadget>();
    copy->onUse();

    EXPECT_EQ(copy->other, top);
    EXPECT_EQ(copy->slots.at(0).id, 7);
    EXPECT_EQ(copy->slots.at(0).target, &row->Child(0));
    EXPECT_EQ(top->count, 5);
}

TEST_F(TemplateTest, MistakesAreReportedWithTheirLine) {
    for (const char* mistake :
         {"<Gizmo/>", R"(<Gadget colour="1"/>)", R"(<Gadget count="12px"/>)", R"(<Gadget other="Nowhere"/>)",
          R"(<Gadget onUse="Nothing"/>)", R"(<node size="1"/>)", R"(<Gadget><slots id="x"/></Gadget>)"}) {
        // Two line breaks put the mistake on the third line of the text, which the error must
        // name.
        const auto build = [&] { Templates::FromText(fmt::format("<node>\n\n{}</node>", mistake)); };
        EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(testing::HasSubstr(":3"))) << mistake;
    }
}

TEST_F(TemplateTest, WorldPositionsAreInWorldUnitsAndSurviveANewParent) {
    Node& root =
        Spawn(R"(<node><node name="Arm" pos="640 0" rot="90" scale="2"><node name="Hand" pos="320 0"/></node></node>)");
    const Handle<Node> hand = root.Find("Hand");
    // Arm's scale and turn make Hand's (320, 0) into (0, 640). Adding Arm's (640, 0) gives (640,
    // 640), which is (1, 1) at 640 to the world unit.
    EXPECT_LT(Distance(hand->WorldPosition(), {1, 1}), 1e-4);

    hand->SetParent(root, Keep::World);
    EXPECT_LT(Distance(hand->position, {640, 640}), 0.01);
    EXPECT_NEAR(hand->rotation, 90, 0.01);
}

}  // namespace
}  // namespace engine
