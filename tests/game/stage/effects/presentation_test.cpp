/*
 * Tests effects that need no stage: the shaking of the board, a trace that follows a node, and the
 * mask over the background. Each test spawns a small node from markup, starts its component and
 * steps the runtime to fixed times. The checks then read the node's position, alpha or active
 * state just before and just after a change is due.
 */
#include "game/stage/effects/presentation/backgrounds.h"
#include "game/stage/effects/presentation/particle_effect_object.h"
#include "game/stage/effects/presentation/root_shake_effect.h"
#include "support/engine_test.h"

namespace frizo {
namespace {

using Presentation = EngineTest;

constexpr std::string_view kShaker = R"(<node><Animator clips="effects/shakes"/><FrizoRootShakeEffect/></node>)";

// A bomb's shake does not replace the hammer's while that one runs, but a big bomb's does.
TEST_F(Presentation, AShakeGivesWayOnlyToAStrongerOne) {
    const auto shake = Spawn(kShaker).GetComponent<FrizoRootShakeEffect>();
    shake->PlayRootEffect(eRootShake_ITEM_HAMMER);
    shake->PlayRootEffect(eRootShake_BOMB);
    EXPECT_EQ(shake->sShakeState, eRootShake_ITEM_HAMMER);
    shake->PlayRootEffect(eRootShake_BIGBOMB);
    EXPECT_EQ(shake->sShakeState, eRootShake_BIGBOMB);
}

TEST_F(Presentation, EveryShakeMovesTheBoardPutsItBackAndEnds) {
    Node& board = Spawn(kShaker);
    const auto shake = board.GetComponent<FrizoRootShakeEffect>();
    for (int kind = eRootShake_SUPERCANDY; kind > eRootShake_NONE; --kind) {
        shake->PlayRootEffect(static_cast<eRootShake>(kind));
        runtime.StepFor(0.05f);
        EXPECT_NE(board.position, Vec2()) << kind;
        // One second is enough for the shake to end. The next kind could be refused if this one
        // were still running, so the state must be back at none before the loop goes on.
        runtime.StepFor(1);
        EXPECT_EQ(board.position, Vec2()) << kind;
        EXPECT_EQ(shake->sShakeState, eRootShake_NONE) << kind;
    }
}

TEST_F(Presentation, ATraceFollowsUntilItsLastParticleHasGone) {
    Node& leader = Spawn("<node/>");
    // The one particle appears after 0.3 seconds and lives for 0.5, so it is gone at 0.8. The
    // trace must still be there at 0.7 and hidden at 0.9, even though emission lasts just 0.1
    // seconds.
    Node& trace = Spawn(
        R"(<node><FrizoEffectTrace/><Particles name="Late" burst="1" duration="0.1" delay="0.3" life="0.5"/></node>)");
    trace.GetComponent<FrizoEffectTrace>()->Init(leader);
    // The leader moves after Init, so the trace has to follow it and not just copy the place where
    // it began.
    leader.position = {64, 0};
    runtime.StepFor(0.7f);
    EXPECT_TRUE(trace.IsActive());
    EXPECT_FLOAT_EQ(trace.position.x, 64);
    runtime.StepFor(0.2f);
    EXPECT_FALSE(trace.IsActive());
}

TEST_F(Presentation, TheMaskDimsByHalfAndHidesItselfAfterFadingOut) {
    Node& node = Spawn(
        R"(<Sprite name="Mask" sprite="white" color="#00000000" active="false"><FrizoBGMask spriteRenderer="."/></Sprite>)");
    const auto mask = node.GetComponent<FrizoBGMask>();
    mask->SetEnable(true);
    runtime.StepFor(0.3f);
    EXPECT_FLOAT_EQ(node.GetComponent<Sprite>()->Alpha(), 0.5f);
    mask->SetEnable(false);
    // The fade out takes between 0.2 and 0.3 seconds. Until it is over the node has to stay
    // active, or the mask would vanish at a stroke.
    runtime.StepFor(0.2f);
    EXPECT_TRUE(node.IsActive());
    runtime.StepFor(0.1f);
    EXPECT_FALSE(node.IsActive());
}

}  // namespace
}  // namespace frizo
