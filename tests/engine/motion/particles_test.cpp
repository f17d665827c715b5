/*
 * Spawns particle effects from markup, steps the runtime by chosen times and checks how many
 * particles live and when an effect is over.
 */
#include "engine/motion/particles.h"

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, AnEffectEndsWithItsLastEmitterAndStartsAfreshWhenReused) {
    Node& effect = Spawn(R"(<Particles name="Burst" burst="5" life="0.2" deactivate="true">
        <Particles name="Smoke" rate="20" delay="0.3" duration="0.5" life="0.4"/></Particles>)");
    for (int use = 0; use < 2; ++use) {
        effect.SetActive(true);
        EXPECT_TRUE(Particles::AnyAlive(effect));
        runtime.Step();
        EXPECT_EQ(effect.GetComponent<Particles>()->ParticleCount(), 5);
        runtime.StepFor(0.6f);
        // Smoke waits 0.3 s, so about 0.3 s of emission at 20 a second gives 6, none older than
        // its life of 0.4 s.
        EXPECT_EQ(effect.Find("Smoke")->GetComponent<Particles>()->ParticleCount(), 6);
        runtime.StepFor(0.5f);
        EXPECT_TRUE(effect.IsActive());
        // Smoke stops emitting at 0.8 s and its last particle may live until 1.2 s, so the effect
        // is still on at 1.1 s and off by 1.25 s.
        runtime.StepFor(0.15f);
        EXPECT_FALSE(effect.IsActive());
    }
}

TEST_F(ParticlesTest, ALoopLivesUntilStoppedAndLeavesTheGamesGeneratorAlone) {
    Random::Seed(7);
    const float expected = Random::Value();
    Random::Seed(7);
    const auto loop = Spawn(R"(<Particles burst="3" life="0.1 0.2" loop="true"/>)").GetComponent<Particles>();
    runtime.StepFor(2.5f);
    EXPECT_TRUE(loop->IsAlive());
    loop->Stop();
    EXPECT_FALSE(loop->IsAlive());
    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace engine
