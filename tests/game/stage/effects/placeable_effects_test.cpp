// The counted effects that only a designer's template would start.
#include "effects_test.h"
#include "game/stage/effects/changes/create_block_effect.h"
#include "game/stage/effects/changes/shuffle_effect.h"
#include "game/stage/effects/goals/mission_effect_base.h"

namespace frizo {
namespace {

// Starts effects from markup on a board that is already in play. Place makes the node and the test
// calls Init on the component, after which the static counts tell whether the effect is still at
// work.
class PlaceableEffects : public EffectsTest {
  protected:
    PlaceableEffects() { Begin(); }

    // The node starts inactive and holds the effect next to an animator, a sprite and particles.
    // The names Picture and Trail are fixed here because the attributes in the markup refer to
    // them; a markup with another name would not find its part.
    template <class Effect>
    static Handle<Effect> Place(std::string_view markup) {
        const std::string parts =
            R"(<Animator/><Sprite name="Picture" sprite="fx_star"/><Particles name="Trail" burst="1" life="1"/>)";
        return Spawn(fmt::format(R"(<node active="false">{}{}</node>)", markup, parts)).GetComponent<Effect>();
    }
};

TEST_F(PlaceableEffects, AFlyingBlockReplacesAPlainOneButNoSpecial) {
    const auto effect =
        Place<FrizoCreateBlockEffect>(R"(<FrizoCreateBlockEffect srSprite="Picture" particleEffect="Trail"/>)");
    FrizoBlockInfo info(eBlockType_RED);
    // The order matters. The bomb lands first on a plain block and replaces it; the vertical
    // rocket then lands on that bomb and must leave it as it is.
    for (const eSpecial special : {eSpecial_BOMB, eSpecial_VERTICAL}) {
        info.special = special;
        effect->Init(Cell({5, 5}), info, {0, 1}, Cell({5, 5}).GetNode().WorldPosition());
        EXPECT_EQ(FrizoCreateBlockEffect::nTotalCount(), 1);
        ASSERT_TRUE(runtime.StepUntil([] { return FrizoCreateBlockEffect::nTotalCount() == 0; }, 3));
        EXPECT_EQ(Block({5, 5}).special, eSpecial_BOMB);
    }
}

TEST_F(PlaceableEffects, AFlightKeepsItsPeakSizeForAWhileAndEndsAtItsDestination) {
    const auto effect = Place<FrizoMissionEffectBase>(
        R"(<FrizoMissionEffectBase srShadow="Picture" fMaxScaleRatio="2" fMoveTime="1"/>)");
    effect->Init({0, 0}, {0.5f, 0.5f}, {1, 1});
    // At 0.8 of a flight of 1 second the size is still at its peak of 2. The next 0.3 seconds take
    // it past the end, where the destination (1, 1) comes out as the node position (320, 320) and
    // the count has dropped to 0.
    runtime.StepFor(0.8f);
    EXPECT_EQ(effect->GetNode().scale, Vec2(2, 2));
    runtime.StepFor(0.3f);
    EXPECT_LT(Distance(effect->GetNode().position, {320, 320}), 0.01f);
    EXPECT_EQ(FrizoMissionEffectBase::nTotalCount(), 0);
}

TEST_F(PlaceableEffects, TheShuffleHoldLetsGoOfABoardAtRest) {
    // Init switches dropping off at once. With nothing moving on the board the hold has to end by
    // itself within 0.1 seconds and give back both flags; they are static, so one left off would
    // hold for blocks and cells alike.
    Place<FrizoBlockShuffleEffect>("<FrizoBlockShuffleEffect/>")->Init();
    EXPECT_FALSE(FrizoBlockBase::bEnableDrop);
    runtime.StepFor(0.1f);
    EXPECT_TRUE(FrizoBlockBase::bEnableDrop && FrizoCell::bEnableCreateBlock);
    EXPECT_EQ(FrizoBlockEffectBase::nTotalCount(), 0);
}

}  // namespace
}  // namespace frizo
