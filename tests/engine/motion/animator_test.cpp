/*
 * Plays clips on a small tree of nodes and checks the poses they write, the events they fire and
 * the states they move through. Make builds the tree from a template, with an EventProbe beside
 * the Animator to record what the clips call. The probe can also run a reaction in the middle of
 * an event, which is how the tests restart or switch off the animator while it is firing. Time
 * moves just through the runtime's steps, sixty to the second, so events can be expected in an
 * exact frame. The last tests cover movies and the errors of faulty clips.
 */
#include "engine/motion/animator.h"

#include "engine/content/markup.h"
#include "engine/core/time.h"
#include "engine/draw/sprite.h"
#include "engine/motion/movie.h"
#include "engine/scene/schema.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EventProbe : public Component {
  public:
    static void Describe(Schema<EventProbe>& schema);

    std::vector<std::string> heard;
    std::function<void(const std::string&)> react;

    // The text is recorded before the reaction runs, so whatever the reaction sets off is heard
    // after it.
    void Note(const std::string& text) {
        heard.push_back(text);
        if (react) {
            react(text);
        }
    }
};

COMPONENT(EventProbe) {
    // Clip events find their method by the name listed here.
    HANDLERS(Note);
}

class AnimatorTest : public EngineTest {
  protected:
    // The attributes go on the Animator and the clips inside it. Part starts at 10, 20 and Extra
    // starts inactive, which the rebind test relies on.
    static Handle<Node> Template(std::string_view clips, std::string_view attributes = "") {
        return Templates::FromText(fmt::format(R"(<node><EventProbe/><Animator {}>{}</Animator>
            <Sprite name="Part" pos="10 20" sprite="fx_dot"/><node name="Extra" active="false"/></node>)",
                                               attributes, clips));
    }

    // Points the four handles at a fresh copy. A tree made by an earlier call is not removed.
    void Make(std::string_view clips, std::string_view attributes = "") {
        root = Instantiate(Template(clips, attributes));
        animator = root->GetComponent<Animator>();
        probe = root->GetComponent<EventProbe>();
        part = root->Find("Part");
    }

    // Slide has no length of its own and ends with its last key at 0.3. Its events are listed out
    // of order on purpose: they fire by time, and the two at 0.15 in the order they are written.
    static constexpr std::string_view kSlide = R"(
        <clip name="Slide"><x node="Part" keys="0 100; 0.3 400"/>
            <event at="end" call="Note" arg="end"/><event call="Note" arg="start"/>
            <event at="0.15" call="Note" arg="a"/><event at="0.15" call="Note" arg="b"/></clip>
        <clip name="Other" length="1"><event call="Note" arg="other"/></clip>)";

    Handle<Node> root;
    Handle<Node> part;
    Handle<Animator> animator;
    Handle<EventProbe> probe;
};

TEST_F(AnimatorTest, ShowsTheFirstPoseAtOnceAndFiresEachEventOnceInItsFrame) {
    Make(kSlide);
    EXPECT_EQ(animator->CurrentState(), "New State");
    std::vector<int64_t> frames;
    float timeAtLastEvent = 0;
    probe->react = [&, start = Time::Frame()](auto&) {
        frames.push_back(Time::Frame() - start);
        timeAtLastEvent = animator->NormalisedTime();
    };
    animator->Play("Slide");
    // An unknown state is ignored, and Slide goes on playing.
    animator->Play("Unknown");
    EXPECT_EQ(part->position.x, 100);
    EXPECT_THAT(probe->heard, IsEmpty());
    runtime.StepFor(0.9f);
    EXPECT_THAT(probe->heard, ElementsAre("start", "a", "b", "end"));
    // Play itself fires nothing, so "start" comes with the first step. At sixty steps to the
    // second, 0.15 is frame 9 and 0.3 is frame 18.
    EXPECT_THAT(frames, ElementsAre(1, 9, 9, 18));
    EXPECT_GE(timeAtLastEvent, 1);
    EXPECT_EQ(part->position.x, 400);
    // The time goes on counting after the end: 0.9 / 0.3 = 3.
    EXPECT_NEAR(animator->NormalisedTime(), 3, 1e-3f);

    part->position.x = 7;
    runtime.Step();
    EXPECT_EQ(part->position.x, 7) << "an ended clip must not write";
}

TEST_F(AnimatorTest, AHandlerThatTakesTheLayerOverDropsTheRemainingEvents) {
    // The reaction runs on "a", while "b" is due in the same frame. Play on the same layer, Rebind
    // and switching the node off all drop "b" and "end". On layer 15 the other clip runs beside
    // Slide, which keeps its own events.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases = {
        {[this] { animator->Play("Other"); }, {"start", "a", "other"}},
        {[this] { animator->Rebind(); }, {"start", "a"}},
        {[this] { root->SetActive(false); }, {"start", "a"}},
        {[this] { animator->Play("Other", 15); }, {"start", "a", "b", "other", "end"}},
    };
    for (const auto& [reaction, expected] : cases) {
        Make(kSlide);
        // Both branches must have the same type, hence the empty void().
        probe->react = [&](const std::string& text) { text == "a" ? reaction() : void(); };
        animator->Play("Slide");
        runtime.StepFor(1);
        EXPECT_EQ(probe->heard, expected);
    }
}

TEST_F(AnimatorTest, AClipRestartedByItsEndEventRunsWholeAgain) {
    Make(kSlide, R"(play="Slide")");
    probe->react = [this](const std::string& text) { text == "end" ? animator->Play("Slide") : void(); };
    runtime.StepFor(0.6f);
    // The clip ends at 0.3 and again at 0.6. The second end restarts it too, but its "start" would
    // come with the next step.
    EXPECT_THAT(probe->heard, ElementsAre("start", "a", "b", "end", "start", "a", "b", "end"));
}

TEST_F(AnimatorTest, StartingLateSkipsEarlierEventsAndALoopMissesNoneAtAnySpeed) {
    Make(R"(<clip name="Loop" length="0.1" loop="true">
        <event call="Note" arg="s"/><event at="end" call="Note" arg="e"/></clip>)");
    animator->speed = 12;
    animator->Play("Loop", 0, 0.5f);
    runtime.Step();
    // One step at speed 12 is 12 / 60 = 0.2 seconds, two whole loops of 0.1. From 0.5 to 2.5 the
    // clip passes its end and its start twice, and the start before 0.5 is not made up for.
    EXPECT_THAT(probe->heard, ElementsAre("e", "s", "e", "s"));
    EXPECT_NEAR(animator->NormalisedTime(), 2.5f, 1e-3f);
}

TEST_F(AnimatorTest, RebindRestoresWhatClipsChangedButNotWhatCodeSetSince) {
    Make(R"(<clip name="Mess" node="Part"><pos value="1 2"/><sprite value="fx_star"/><color value="#f00"/>
        <active node="Extra" keys="0.1 true"/></clip><clip name="Unplayed"><rot node="Part" value="9"/></clip>)");
    const auto sprite = part->GetComponent<Sprite>();
    animator->Play("Mess");
    EXPECT_FALSE(root->Find("Extra")->IsActive());
    runtime.StepFor(0.1f);
    EXPECT_TRUE(root->Find("Extra")->IsActive());
    EXPECT_EQ(sprite->SpriteName(), "fx_star");
    // Code has the last word on the sprite, so Rebind must leave it, while the position and colour
    // still hold what the clip wrote and go back.
    sprite->SetSprite("fx_ring");
    // The clip Unplayed has a track for the rotation but never ran, so there is nothing to
    // restore.
    part->rotation = 45;
    animator->Rebind();
    EXPECT_EQ(part->position, Vec2(10, 20));
    EXPECT_EQ(sprite->color, Color());
    EXPECT_FALSE(root->Find("Extra")->IsActive());
    EXPECT_EQ(sprite->SpriteName(), "fx_ring");
    EXPECT_EQ(part->rotation, 45);
    EXPECT_EQ(animator->CurrentState(), "New State");
}

TEST_F(AnimatorTest, OffsetsCountFromWhereCodePutTheNodeAndDoNotPileUp) {
    Make(R"(<clip name="Hop"><dy node="Part" keys="0 0; 0.1 5"/></clip>)");
    part->position.y = 100;
    for (int i = 0; i < 2; ++i) {
        animator->Play("Hop");
        runtime.StepFor(0.2f);
        // The second run must start from 100 again. Counting from the 105 that the first one left
        // behind would give 110.
        EXPECT_EQ(part->position.y, 105);
    }
}

TEST_F(AnimatorTest, EachEnableStartsTheDefaultStateWhichLeadsToItsNext) {
    Make(R"(<clip name="In" length="0.1" next="Idle"/><clip name="Idle" length="1" loop="true"/>)", R"(play="In")");
    runtime.StepFor(0.2f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    root->SetActive(false);
    // Play on an inactive node does not last: enabling it starts the default state.
    animator->Play("Idle");
    root->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "In");
    runtime.StepFor(0.2f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AReplacedCurveAffectsOnlyThatCopy) {
    const Handle<Node> original = Template(kSlide);
    const Handle<Node> changed = Instantiate(original);
    const Handle<Node> plain = Instantiate(original);
    // The copies come from one template, so the new curve must not reach the clip that the plain
    // copy plays.
    changed->GetComponent<Animator>()->SetCurve("Slide", "Part", Property::Kind::X, Curve({{0, 0}, {0.3f, -50}}));
    changed->GetComponent<Animator>()->Play("Slide");
    plain->GetComponent<Animator>()->Play("Slide");
    runtime.StepFor(0.3f);
    EXPECT_EQ(changed->Find("Part")->position.x, -50);
    EXPECT_EQ(plain->Find("Part")->position.x, 400);
}

TEST_F(AnimatorTest, AMovieEndsOnceAndRemovesItself) {
    int ends = 0;
    const Handle<Movie> movie = Movie::Show("tarvolin.mp4", [&] { ++ends; });
    runtime.StepFor(1);
    EXPECT_EQ(ends, 0);
    // The handle turns empty once the movie has removed itself, which is what ends the wait.
    EXPECT_TRUE(runtime.StepUntil([&] { return !movie; }, 10));
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorTest, MistakesAreReportedWithTheirLine) {
    for (const auto& [track, message] : std::map<std::string, std::string>{
             {R"(<x node="Nope" value="1"/>)", "no node Nope"},
             {R"(<sprite node="Part" value="nope"/>)", "no sprite called nope"},
             {R"(<alpha node="Extra" value="1"/>)", "no Drawable"},
             {R"(<x keys="1 0; 0 1"/>)", "order"},
             {R"(<x keys="0 0; 1 1 outBak"/>)", "outBak"},
         }) {
        // The line break puts the track on the second line, which the error has to name.
        const auto build = [&] { Template("<clip name=\"C\">\n" + track + "</clip>"); };
        EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(":2"), HasSubstr(message))));
    }
    // The question mark allows the node to be missing, so the clip loads here where a plain "Nope"
    // is an error. The missing handler does not stop the load either; it is counted as a failure
    // when the event fires.
    Make(R"(<clip name="C"><x node="Nope?" value="1"/><event call="Nope"/></clip>)", R"(play="C")");
    runtime.StepFor(0.1f);
    EXPECT_EQ(TakeFailureCount(), 1);
}

TEST_F(AnimatorTest, AMissingHandlerIsFoundWithoutPlayingItsClip) {
    Make(R"(<clip name="A"><event call="Note"/><event call="Deactivate" node="Part"/><event call="Nope"/></clip>)");
    HandlerSurvey survey;
    animator->SurveyHandlers(survey);
    // The survey is keyed by source, line and handler name and tells whether the handler was
    // found. Deactivate is looked for on Part, which has nothing of that name.
    EXPECT_EQ(survey, HandlerSurvey({{"text:1: Note", true}, {"text:1: Deactivate", false}, {"text:1: Nope", false}}));
}

}  // namespace
}  // namespace engine
