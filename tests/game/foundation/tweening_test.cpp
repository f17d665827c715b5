/*
 * Plays tweens and sequences on spawned nodes and compares positions, alpha, scale and callback
 * order at chosen moments. Time passes only through runtime.Step and StepFor, or through
 * UpdateSequenceWrapper for the sequence, so each expected value follows from the time stepped so
 * far.
 */
#include "engine/draw/panel.h"
#include "game/foundation/tweening/sequence.h"
#include "game/foundation/tweening/tween_panel_alpha.h"
#include "game/foundation/tweening/tween_starter.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

using testing::ElementsAre;
using Tweening = EngineTest;

TEST_F(Tweening, StarterPlaysItsFirstEntryLateAndOthersByName) {
    Node& screen = Spawn(R"(<FrizoTweenStarter name="Screen">
        <tweenerSettingList id_="open" tweener_="A"/><tweenerSettingList id_="close" tweener_="B"/>
        <TweenPosition name="A" to="60 0" duration="0.1"/><TweenPosition name="B" to="60 0" duration="0.1"/>
    </FrizoTweenStarter>)");
    const auto starter = screen.GetComponent<FrizoTweenStarter>();
    runtime.Step();
    // One frame after spawning, the first entry has not moved anything yet; it plays within the
    // next 0.2 s, and B waits to be named.
    EXPECT_EQ(screen.Find("A")->position.x, 0);
    runtime.StepFor(0.2f);
    EXPECT_EQ(screen.Find("A")->position.x, 60);
    EXPECT_EQ(screen.Find("B")->position.x, 0);

    std::vector<std::string> calls;
    starter->AddPlayForwardEndCallback(nullptr, [&](const std::string& id) { calls.push_back(id); });
    starter->PlayReverse("close", [&] { calls.push_back("reversed"); });
    // Playing in reverse puts B at its end at once, before any frame has run.
    EXPECT_EQ(screen.Find("B")->position.x, 60);
    runtime.StepFor(0.1f);
    starter->PlayForward("close", [&] { calls.push_back("played"); });
    starter->PlayForward("unknown", [&] { calls.push_back("never"); });
    runtime.StepFor(1);
    // The call's own callback comes before the general one, which gets the id and stays silent for
    // the reverse run. An unknown id calls neither.
    EXPECT_THAT(calls, ElementsAre("reversed", "played", "close"));
}

TEST_F(Tweening, PanelAlphaReachesAChildPanelAndJumpsWithoutDuration) {
    Node& node = Spawn(R"(<node><Panel name="Inner" alpha="0.8"/></node>)");
    const auto panel = node.GetComponentInChildren<Panel>();
    TweenPanelAlpha::Begin(node, 0.5f, 0, 0.25f);
    runtime.StepFor(0.5f);
    // The delay takes 0.25 s of the 0.5 s stepped, which leaves half the duration: halfway from
    // 0.8 to 0 is 0.4.
    EXPECT_NEAR(panel->alpha, 0.4f, 1e-3f);
    EXPECT_FALSE(TweenPanelAlpha::Begin(node, 0, 1).IsEnabled());
    EXPECT_FLOAT_EQ(panel->alpha, 1);
}

TEST_F(Tweening, HidingAScreenRewindsItsTweens) {
    Node& screen = Spawn(R"(<TweenerReset name="Screen" TweenScales="- Card">
        <TweenScale name="Card" from="0.5" to="1" duration="0.5"/></TweenerReset>)");
    runtime.StepFor(1);
    screen.SetActive(false);
    screen.SetActive(true);
    runtime.StepFor(0.25f);
    // Halfway from 0.5 to 1 again; without the rewind the card would still stand at 1.
    EXPECT_NEAR(screen.Find("Card")->scale.x, 0.75f, 1e-3f);
}

TEST_F(Tweening, SequenceRunsItsListAndThenCompletes) {
    struct Step : FrizoSequenceBase {
        std::string strMessage() const override { return "step"; }
        void PerCheckState() override { SetNext(); }
    };
    // The table is static and shared by all wrappers, so the test empties it at its end.
    FrizoSequenceWrapper::dSequenceTable[eSequenceType_NONE] = std::make_unique<Step>();
    FrizoSequenceWrapper run;
    std::string calls;
    run.SetSequenceList(std::vector(3, eSequenceType_NONE));
    run.SetDelegate([&] { calls += "."; }, [&](auto&) { calls += "p"; }, [&](auto&) { calls += "e"; }, nullptr);
    run.StartSequence(eSequenceType_NONE);
    EXPECT_FLOAT_EQ(run.GetProgress(), 1.0f / 3);
    for (int frame = 0; frame < 10; ++frame) {
        run.UpdateSequenceWrapper();
    }
    // The third delegate runs for each of the three entries, the second only between them, and the
    // first once at the end; the frames left over add nothing.
    EXPECT_EQ(calls, "epepe.");
    FrizoSequenceWrapper::dSequenceTable.clear();
}

}  // namespace
}  // namespace frizo
