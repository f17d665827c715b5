/*
 * Drives a skeleton built from markup through animations and skins and checks what it reports and
 * how its arm looks. The fixture's listeners write starts as "+name", completions as "-name" and
 * events as the bare name into one list, so a single comparison covers both content and order.
 */
#include "engine/motion/skeleton.h"

#include "engine/draw/sprite.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class SkeletonTest : public EngineTest {
  protected:
    SkeletonTest() {
        skeleton.started.Add(nullptr, [this](const TrackEntry& entry) { calls.push_back("+" + entry.name); });
        skeleton.completed.Add(nullptr, [this](const TrackEntry& entry) { calls.push_back("-" + entry.name); });
        skeleton.event.Add(nullptr, [this](const std::string& name) { calls.push_back(name); });
    }

    Node& root = Spawn(R"(<Skeleton name="Hero" mix="0.1">
        <clip name="wave" length="0.2"><rot node="Arm" value="90"/><event at="0.1" name="hello"/></clip>
        <clip name="idle" length="0.5"/>
        <clip name="blink" length="0.1"><sprite node="Arm" value="fx_ring"/></clip>
        <skin name="plain"/>
        <skin name="fancy"><sprite node="Arm" value="fx_star"/></skin>
        <Sprite name="Arm" rot="10" sprite="fx_dot"/></Skeleton>)");
    Skeleton& skeleton = *root.GetComponent<Skeleton>();
    Node& arm = *root.Find("Arm");
    std::vector<std::string> calls;
};

TEST_F(SkeletonTest, PlaysItsQueueAndCompletesOnEveryLoop) {
    // At double speed the 0.2 s wave ends at 0.1 s. Idle's delay of 0.2 s counts from there, so it
    // starts at 0.3 s and is not yet heard at 0.25 s.
    skeleton.AddAnimation(0, "wave", false).timeScale = 2;
    skeleton.AddAnimation(0, "idle", true, 0.2f);
    runtime.StepFor(0.25f);
    EXPECT_THAT(calls, ElementsAre("+wave", "hello", "-wave"));
    runtime.StepFor(1.1f);
    // Idle has ended loops at 0.8 and 1.3 s; blink waits for the one that ends at 1.8 s, which
    // gives the third "-idle".
    skeleton.AddAnimation(0, "blink", false);
    runtime.StepFor(2);
    EXPECT_THAT(calls, ElementsAre("+wave", "hello", "-wave", "+idle", "-idle", "-idle", "-idle", "+blink", "-blink"));
}

TEST_F(SkeletonTest, WhatACompletionListenerQueuesFollowsAtOnceAndSettingDropsTheQueue) {
    skeleton.SetAnimation(0, "idle", true);
    skeleton.AddAnimation(0, "wave", false);
    // Idle ends at 0.5 s and blink takes 0.1 s, so both fit into the 0.6 s below only if no time
    // is lost between them.
    skeleton.SetAnimation(0, "idle", true).onComplete = [this] { skeleton.AddAnimation(0, "blink", false); };
    runtime.StepFor(0.6f);
    EXPECT_THAT(calls, ElementsAre("+idle", "-idle", "+blink", "-blink"));
}

TEST_F(SkeletonTest, BonesBlendBackToTheirPoseAndOrdersWaitWhileItIsHidden) {
    root.SetActive(false);
    skeleton.SetAnimation(0, "wave", false);
    runtime.StepFor(1);
    root.SetActive(true);
    runtime.StepFor(0.2f);
    EXPECT_THAT(calls, ElementsAre("+wave", "hello", "-wave"));
    skeleton.SetAnimation(0, "idle", true);
    runtime.StepFor(0.05f);
    // Half of the 0.1 s mix has passed, so the arm is midway between the clip's 90 and its own 10.
    EXPECT_NEAR(arm.rotation, 50, 0.1f);
    runtime.StepFor(0.1f);
    EXPECT_EQ(arm.rotation, 10);
}

TEST_F(SkeletonTest, ASkinOutlastsAnimationsAndGivesWayToTheNext) {
    const auto sprite = arm.GetComponent<Sprite>();
    skeleton.SetSkin("fancy");
    skeleton.SetAnimation(1, "blink", false);
    EXPECT_EQ(sprite->SpriteName(), "fx_ring");
    skeleton.ClearTracks();
    EXPECT_EQ(sprite->SpriteName(), "fx_star");
    // This skin names no sprite for the arm, which therefore returns to the one from its markup.
    skeleton.SetSkin("plain");
    EXPECT_EQ(sprite->SpriteName(), "fx_dot");
}

}  // namespace
}  // namespace engine
