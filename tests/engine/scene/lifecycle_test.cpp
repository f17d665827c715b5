/*
 * Builds a node with a child from markup and records the calls that their components get while
 * nodes are activated, destroyed or kept across a scene load. A Witness writes a call into one
 * shared journal and then runs the hook that a test may have set for it, so a test can act in the
 * middle of a call. Heard hands over the journal and empties it, which makes an expectation cover
 * just what happened since the last reading. Routines and delayed calls use the same journal to
 * show when they run and when they release what they hold.
 */
#include "engine/core/time.h"
#include "engine/scene/schema.h"
#include "support/engine_test.h"

namespace engine {
namespace {

std::string journal;

// Writes every call that it gets into the journal, and acts on the ones that a test has hooked.
class Witness : public Component {
  public:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& call) {
        // Written before the hook runs, so whatever the hook causes stands after it in the
        // journal.
        journal += GetNode().Name() + "." + call + " ";
        if (const auto hook = hooks.find(call); hook != hooks.end()) {
            hook->second();
        }
    }

    std::map<std::string, std::function<void()>> hooks;
};

REGISTER_COMPONENT(Witness);

class Lifecycle : public EngineTest {
  protected:
    static std::string Heard() { return std::exchange(journal, ""); }
    Lifecycle() { journal.clear(); }

    Node& a = Spawn(R"(<Witness name="a" active="false"><Witness name="b"/></Witness>)");
    Node& b = a.Child(0);
    Witness& inA = *a.GetComponent<Witness>();
    Witness& inB = *b.GetComponent<Witness>();
};

TEST_F(Lifecycle, CallsComeInsideTheChangeAndOnlyOnARealOne) {
    a.SetActive(true);
    a.SetActive(true);
    EXPECT_EQ(Heard(), "a.awake b.awake a.enable b.enable ");
    runtime.Step();
    EXPECT_EQ(Heard(), "a.start b.start a.update b.update a.late b.late ");

    // Coming back puts a behind b in the update order, and Start is not repeated.
    inA.SetEnabled(false);
    inA.SetEnabled(true);
    runtime.Step();
    EXPECT_EQ(Heard(), "a.disable a.enable b.update a.update b.late a.late ");

    a.SetActive(false);
    // IsActive tells b's own flag, not its parent's. Clearing that flag under an inactive parent
    // calls nothing, as b was already disabled along with a.
    EXPECT_TRUE(b.IsActive());
    b.SetActive(false);
    runtime.Step();
    EXPECT_EQ(Heard(), "a.disable b.disable ");
}

TEST_F(Lifecycle, ACallbackMayUndoTheChangeThatCausedIt) {
    // The awake of a comes first, so b is switched off before its own and hears nothing at all.
    inA.hooks["awake"] = [&] { b.SetActive(false); };
    inA.hooks["enable"] = [&] { a.SetActive(false); };
    a.SetActive(true);
    runtime.Step();
    EXPECT_EQ(Heard(), "a.awake a.enable a.disable ");
}

TEST_F(Lifecycle, ANodeThatIsActivatedAgainWhileItIsDisabledStartsOverAsAWhole) {
    a.SetActive(true);
    Heard();
    // Even so, b gets its disable before either node is enabled again.
    inA.hooks["disable"] = [&] { a.SetActive(true); };
    a.SetActive(false);
    EXPECT_EQ(Heard(), "a.disable b.disable a.enable b.enable ");
}

TEST_F(Lifecycle, AFaultIsCountedAndTheFrameGoesOn) {
    // The handle is empty, and using it is the fault.
    inA.hooks["update"] = [] { Handle<Node>()->Destroy(); };
    a.SetActive(true);
    runtime.Step();
    EXPECT_THAT(Heard(), testing::HasSubstr("b.update"));
    EXPECT_EQ(TakeFailureCount(), 1);
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
    a.SetActive(true);
    const Handle<Witness> handle = inB;
    inA.hooks["update"] = [&] { a.Destroy(); };
    runtime.Step();
    EXPECT_THAT(Heard(), testing::EndsWith("b.late a.disable b.disable a.destroy b.destroy "));
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, ASingleLoadSparesPersistentNodesAndDisablesNothing) {
    a.SetActive(true);
    // The child is kept although its parent is destroyed by the load.
    Scenes::KeepAcrossLoads(b);
    const SceneOperation load = Scenes::Load("Empty");
    load.AllowActivation(false);
    runtime.StepFor(1);
    EXPECT_FALSE(load.IsDone());
    EXPECT_TRUE(Scenes::IsLoading("Empty"));

    Heard();
    load.AllowActivation(true);
    runtime.Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_FALSE(Scenes::IsLoading("Empty"));
    EXPECT_EQ(Heard(), "a.update b.update a.late b.late a.destroy ");
    EXPECT_EQ(Scenes::FindComponent<Witness>(), &inB);
}

// A load held back does its building while it waits, so that a scene that cannot be built says so in the frame it is
// asked for, and only once, not again when it is let in.
TEST_F(Lifecycle, AHeldBackLoadIsBuiltWhileItWaits) {
    testing::internal::CaptureStderr();
    const SceneOperation load = Scenes::Load("NoSuchScene");
    load.AllowActivation(false);
    runtime.Step();
    EXPECT_EQ(FailureCount(), 1);
    EXPECT_FALSE(load.IsDone());

    load.AllowActivation(true);
    runtime.Step();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(TakeFailureCount(), 1);
    EXPECT_FALSE(Scenes::IsLoaded("NoSuchScene"));
}

TEST_F(Lifecycle, DelayedCallsOutliveDeactivationButNotTheirOwner) {
    int calls = 0;
    // Adding 1, 10 and 100 lets the sum tell which calls ran. The node is inactive all the time,
    // which does not hold back the first one.
    inA.Invoke(0.5f, [&] { calls += 1; });
    inA.Invoke(0.5f, [&] { calls += 10; }, "cancelled");
    inB.Invoke(0.5f, [&] { calls += 100; });
    inA.CancelInvoke("cancelled");
    b.Destroy();
    runtime.StepFor(0.5f - Time::kStep);
    EXPECT_EQ(calls, 0);
    runtime.Step();
    EXPECT_EQ(calls, 1);
}

Routine Steps(Witness& witness) {
    // The pointer is null but still has a deleter, which runs when the coroutine's frame goes,
    // whether the routine ended or was stopped.
    const std::shared_ptr<void> held(nullptr, [](void*) { journal += "released "; });
    witness.Note("one");
    co_await Seconds(0.1f);
    witness.Note("two");
    co_await RealSeconds(0.1f);
    witness.Note("three");
}

Routine Outer(Witness& witness, Pending<int> answer) {
    co_await Steps(witness);
    witness.Note(std::to_string(co_await answer));
}

class Routines : public Lifecycle {
  protected:
    void SetUp() override {
        // With this component disabled and b inactive, no updates mix into the journal; the
        // routine runs all the same.
        inA.SetEnabled(false);
        b.SetActive(false);
        a.SetActive(true);
        Heard();
        id = inA.StartRoutine(Outer(inA, answer));
    }

    // Outer gets a copy, yet a value set here reaches it, so copies share their state.
    Pending<int> answer;
    RoutineId id{};
};

TEST_F(Routines, RunAtOnceAndWaitOnTheRightClock) {
    EXPECT_EQ(Heard(), "a.one ");
    // Seconds stands still at scale 0, so "two" is not heard until the scale is back at 1.
    // RealSeconds runs out at scale 0 too.
    Time::SetScale(0);
    runtime.StepFor(1);
    Time::SetScale(1);
    runtime.StepFor(0.1f);
    EXPECT_EQ(Heard(), "a.two ");

    Time::SetScale(0);
    answer.Setter()(42);
    runtime.StepFor(0.1f);
    EXPECT_EQ(Heard(), "a.three released a.42 ");
    EXPECT_FALSE(inA.IsRoutineRunning(id));
}

TEST_F(Routines, ReleaseWhatTheyHoldWhenTheNodeIsDeactivated) {
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_EQ(Heard(), "a.one released ");
    runtime.StepFor(1);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Routines, OneThatDeactivatesItsOwnNodeEndsAtItsNextWait) {
    // The routine is stopped while it runs, so it carries on to RealSeconds and is released there;
    // "three" is not heard.
    inA.hooks["two"] = [&] { a.SetActive(false); };
    runtime.StepFor(1);
    EXPECT_EQ(Heard(), "a.one a.two released ");
}

TEST_F(Routines, AFaultEndsTheWholeChainAndIsCounted) {
    inA.hooks["two"] = [] { throw std::runtime_error("on purpose"); };
    // The answer is ready, so only the fault in Steps keeps Outer from noting it. The two routines
    // count as one failure.
    answer.Set(1);
    runtime.StepFor(1);
    EXPECT_EQ(Heard(), "a.one a.two released ");
    EXPECT_EQ(TakeFailureCount(), 1);
}

Routine HoldUntil([[maybe_unused]] std::shared_ptr<int> held, std::function<bool()> condition) {
    co_await Until(condition);
    ADD_FAILURE() << "A stopped routine went on";
}

TEST_F(Lifecycle, ARoutineOutlastsTheConditionThatStopsIt) {
    a.SetActive(true);
    const auto held = std::make_shared<int>();
    const int64_t firstFrame = Time::Frame();
    inA.StartRoutine(HoldUntil(held, [&] {
        // After the first frame the condition deactivates the node and so stops the routine that
        // is asking it. The count of 2, the test's pointer and the routine's, shows that the
        // coroutine's frame outlives this call, and the true returned here does not resume it.
        a.SetActive(Time::Frame() == firstFrame);
        EXPECT_EQ(held.use_count(), 2);
        return !a.IsActive();
    }));
    runtime.StepFor(0.1f);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Lifecycle, WhatACancelledCallReleasesMayAskForAnother) {
    // Runs as a deleter when CancelInvoke drops the call that holds it, so Invoke is entered while
    // the cancelling is under way, and the new call must survive that.
    const auto askAgain = [&](void*) { inA.Invoke(0, [&] { inA.Note("again"); }); };
    inA.Invoke(1, [held = std::shared_ptr<void>(nullptr, askAgain)] {});
    inA.CancelInvoke();
    runtime.StepFor(0.1f);
    EXPECT_EQ(Heard(), "a.again ");
}

}  // namespace
}  // namespace engine
