/*
 * Checks eases and curves as plain functions, then tweens, sequences and paths by stepping the
 * runtime and reading the node. The fixture's Note makes callbacks that append a text to a list,
 * which shows which of them ran and in what order. Where a callback must stay silent, the test
 * steps past the time at which it would have run.
 */
#include "engine/motion/tween.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
  protected:
    std::function<void()> Note(std::string text) {
        return [this, text] { calls.push_back(text); };
    }

    Node& node = Spawn("<node/>");
    std::vector<std::string> calls;
};

TEST(Eases, RunFromZeroToOneWithoutJumps) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i) {
            ASSERT_NEAR(ApplyEase(ease, i / 1000.0f), ApplyEase(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease);
        }
    }
    // The first half of this ease is 16 * t^5, and 16 / 1024 is 1/64. The next two points are the
    // peak of the overshoot and the low point of a bounce.
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuint, 0.25f), 1.0f / 64);
    EXPECT_NEAR(ApplyEase(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
    EXPECT_NEAR(ApplyEase(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-4f);
}

TEST(Curves, SmoothKeysFollowTheirTangents) {
    // A slope of 3 at both ends and a rise of 6 over 2 make a straight line, so 0.5 gives 1.5.
    // Tangents are per unit of time, not per span.
    EXPECT_FLOAT_EQ(Curve({{0, 0, Ease::Smooth, 0, 3}, {2, 6, Ease::Smooth, 3, 0}}).Evaluate(0.5f), 1.5f);
    // Tangents left out count as zero: the smooth step at 0.25 is 0.15625, and 32 times that is 5.
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {1, 32, Ease::Smooth}}).Evaluate(0.25f), 5);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndGoesThereAndBack) {
    Tween::MoveY(node, 110, 0.2f).SetEase(Ease::Linear).SetDelay(0.1f).SetYoyo(2).OnComplete([this] {
        calls.push_back(Tween::IsTweening(node) ? "busy" : "done");
    });
    runtime.Step();
    node.position.y = 10;
    node.SetActive(false);
    // With the step above this makes 0.35 s: 0.1 s of delay, 0.2 s from 10 up to 110 and 0.05 s
    // back, hence 85. A start of 0, read at creation, would give 82.5.
    runtime.StepFor(0.35f - Time::kStep);
    EXPECT_NEAR(node.position.y, 85, 1e-2f);
    EXPECT_TRUE(Tween::IsTweening(node));
    runtime.StepFor(0.15f);
    EXPECT_EQ(node.position.y, 10);
    runtime.StepFor(1);
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwnerOrWhenKilled) {
    Node& doomed = Spawn("<node/>");
    Node& other = Spawn("<node/>");
    Tween::Scale(doomed, 2, 0.1f).OnComplete(Note("target"));
    Tween::Scale(other, 2, 0.1f).SetOwner(doomed).OnComplete(Note("owner"));
    // The sequence targets other, yet killing the tweens of node ends it, because one of its parts
    // works on node.
    Tween::Sequence(other).Append(Tween::Scale(node, 2, 0.1f)).OnComplete(Note("killed"));
    Tween::Rotate(other, 90, 0.1f).OnComplete(Note("kept"));
    doomed.Destroy();
    Tween::KillAll(node);
    runtime.StepFor(1);
    EXPECT_THAT(calls, ElementsAre("kept"));
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderEachFromWhereTheLastEnded) {
    const Tween sequence = Tween::Sequence(node)
                               .Append(Tween::MoveX(node, 100, 0.11f).OnComplete(Note("first")))
                               .Join(Tween::Rotate(node, 90, 0.05f).OnComplete(Note("joined")))
                               .Append(Tween::MoveX(node, 200, 0.18f).SetEase(Ease::Linear))
                               .AppendInterval(0.11f)
                               .AppendCallback(Note("last"))
                               .InsertCallback(0, Note("inserted"))
                               .OnComplete(Note("done"));
    // The second move starts at 0.11 s from where the first left x, so 0.09 of its 0.18 s puts it
    // halfway from 100 to 200.
    runtime.StepFor(0.2f);
    EXPECT_NEAR(node.position.x, 150, 1e-2f);
    EXPECT_THAT(calls, ElementsAre("inserted", "joined", "first"));
    runtime.StepFor(0.2f);
    EXPECT_THAT(calls, ElementsAre("inserted", "joined", "first", "last", "done"));
    EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallbacksUntilAPartReplacesIt) {
    Tween sequence;
    const auto replaceInThirdRound = [&] {
        if (calls.size() == 2) {
            // This runs inside a part of the very sequence that it kills, so the callback behind
            // that part is not reached and no third "round" is noted.
            sequence.Kill();
            sequence = Tween::Sequence(node).AppendCallback(Note("new"));
        }
    };
    sequence = Tween::Sequence(node).SetLoops(Tween::kForever);
    sequence.Append(Tween::Delay(node, 0.11f, replaceInThirdRound)).AppendCallback(Note("round"));
    runtime.StepFor(1);
    EXPECT_THAT(calls, ElementsAre("round", "round", "new"));
}

TEST_F(TweenTest, PathsPassThroughTheirWaypointsAtAnEvenSpeed) {
    // The path is 400 long and its repeated point adds nothing, so half the time ends 200 along
    // it, at (100, 100).
    Tween::MoveAlong(node, {{100, 0}, {100, 0}, {100, 300}}, 1, PathKind::Linear).SetEase(Ease::Linear);
    Node& flier = Spawn("<node/>");
    // A world unit is 640 of the node's own, and the curve is symmetric about (1, 1), so its
    // middle is (640, 640).
    Tween::MoveAlongWorld(flier, {{1, 1}, {2, 0}}, 1, PathKind::CatmullRom).SetEase(Ease::InOutQuint);
    runtime.StepFor(0.5f);
    EXPECT_LT(Distance(node.position, {100, 100}), 0.1f);
    EXPECT_LT(Distance(flier.position, {640, 640}), 0.1f);
    runtime.StepFor(0.5f);
    EXPECT_LT(Distance(flier.WorldPosition(), {2, 0}), 1e-4f);
}

Routine AwaitMove(Handle<Node> node) {
    co_await Tween::MoveX(*node, 50, 0.1f).SetUnscaled();
    node->position.y = node->position.x;
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPauseAndARoutineCanAwaitOne) {
    Time::SetScale(0);
    runtime.Step();
    Tween::Rotate(node, 90, 0.1f);
    node.AddComponent<Component>().StartRoutine(AwaitMove(node));
    runtime.StepFor(0.2f);
    EXPECT_EQ(node.position, Vec2(50, 50));
    EXPECT_EQ(node.rotation, 0);
}

TEST_F(TweenTest, ATweenMayCompleteItselfAndWhatItReleasesMayMakeAnother) {
    int completions = 0;
    const auto moveUp = [&](void*) { Tween::MoveY(node, 20, 0.1f); };
    const Tween tween = Tween::MoveX(node, 50, 10);
    tween.OnUpdate([&] { tween.Complete(); });
    // A shared_ptr made from null still calls its deleter, so letting go of this callback starts
    // MoveY while the finished tween is being cleared away.
    tween.OnComplete([&, held = std::shared_ptr<void>(nullptr, moveUp)] { ++completions; });
    runtime.StepFor(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node.position, Vec2(50, 20));
}

}  // namespace
}  // namespace engine
