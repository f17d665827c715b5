/*
 * Decides how a colour block leaves its cell. Remove scores and bursts a plain block, sets off a
 * special alone when something else removes it, and hands a tapped special to FireTapped, which
 * looks for neighbouring specials to combine with. Both special paths end in Fire, which spawns
 * the effect named in the table and starts it on this cell.
 */
#include "game/stage/effects/block_match.h"

#include <array>

#include "game/player/records/daily_mission_info.h"
#include "game/stage/effects/specials/special_effect_base.h"
#include "game/stage/effects/stage_tools.h"

namespace frizo {
namespace {

constexpr int kSoundCombination = 10;
constexpr Vec2 kDailyMissionOffset{0, 0.2f};
constexpr float kDailyMissionDelay = 0.5f;

// By eSpecialMatchType; {0} is the mirror ball's colour.
constexpr std::array<std::string_view, 11> kEffectTemplates{
    "",
    "FrizoBlockSpecialMatch-H",
    "FrizoBlockSpecialMatch-V",
    "FrizoBlockSpecialMatch-B",
    "FrizoBlockSpecialEffect-Candy_{0}",
    "FrizoBlockSpecialMatch-C",
    "FrizoBlockSpecialMatch-CB",
    "FrizoBlockSpecialMatch-BB",
    "FrizoBlockSpecialEffect-CandyCross_{0}",
    "FrizoBlockSpecialEffect-CandyBomb_{0}",
    "FrizoBlockSpecialEffect-SuperCandy",
};

// Of the last mirror ball among the cells.
eBlockType BallColour(const CellList& cells) {
    // Stays eBlockType_NONE when no cell holds a mirror ball; templates without {0} come out the
    // same whatever the colour.
    eBlockType colour = eBlockType_NONE;
    for (const Handle<FrizoCell> cell : cells) {
        if (cell->linkBlock && cell->linkBlock->blockInfo.special == eSpecial_MIRRORBALL) {
            colour = cell->BlockType();
        }
    }
    return colour;
}

}  // namespace

REGISTER_COMPONENT(FrizoBlockMatch);

void FrizoBlockMatch::Remove(bool bIsDirect, bool bIsSpecial) {
    // Types after purple are not colour blocks, so the order of the block type enum matters here.
    if ((cLink && cLink->bIsProtection) || blockInfo.type > eBlockType_PURPLE) {
        return;
    }
    if (blockInfo.special == eSpecial_NONE) {
        AddScore();
        if (!bIsSpecial) {
            CreateDestroyEffect();
        }
        FrizoBlockBase::Remove();
    } else if (bIsDirect) {
        // The base Remove is left to FireTapped, since a combination must not take this block away
        // itself.
        FireTapped();
    } else if (blockInfo.special <= eSpecial_MIRRORBALL) {
        Fire(FrizoGameStageManager::GetMatchTypeWithSpecial(blockInfo.special), blockInfo.type);
        FrizoBlockBase::Remove();
    }
}

void FrizoBlockMatch::CreateDestroyEffect() {
    SpawnParticle(Format("Particle_block_{0}", static_cast<int>(blockInfo.type)), GetNode().position);
}

void FrizoBlockMatch::PlaySpecialEffect() {
    SpawnParticle("Game_cheerUp_firework", {});
    PlayEffectSound(kSoundCombination);
}

void FrizoBlockMatch::FireTapped() {
    Stage().dCheckOverlapSoundSpecail.clear();
    // The match type and the neighbours are read before anything is removed, because both depend
    // on the specials still standing around this cell.
    const eSpecialMatchType type = Stage().GetSpecialMatchType(cLink);
    Game().AddScore(FrizoGameManager::GetScoreWithBlock(blockInfo, type));
    const CellList specials = Stage().GetNearSpecialCell(cLink);
    cLink->DisableDrop();
    Game().GetExtraSpecialAddScore(specials, type);
    if (type == eSpecialMatchType_NONE) {
        CreateDestroyEffect();
        return;
    }
    // The enum's order carries meaning: values up to eSpecialMatchType_MIRRORBALL stand for one
    // special, later ones for combinations.
    if (type <= eSpecialMatchType_MIRRORBALL) {
        Fire(type, blockInfo.type);
        FrizoBlockBase::Remove();
        return;
    }

    // A combination gathers and destroys its specials itself, this one among them.
    const Handle<Node> effect = Fire(type, BallColour(specials));
    PlaySpecialEffect();
    if (effect && type == eSpecialMatchType_SUPERMIRROR) {
        Game().AddDailyMissionCount(effect->WorldPosition() + kDailyMissionOffset, kDailyMissionDelay,
                                    eDailyMissionType::MakeDoubleMirrorBall);
    }
}

// Returns the spawned node, which can be null, so callers must test it. The type indexes the table
// through `at`, so a new match type needs a row there.
Handle<Node> FrizoBlockMatch::Fire(eSpecialMatchType type, eBlockType ballColour) {
    const std::string name = Format(kEffectTemplates.at(type), static_cast<int>(ballColour));
    const Handle<Node> effect = SpawnEffect(name, GetNode().position);
    if (effect) {
        effect->GetComponent<FrizoBlockSpecialEffectBase>()->Init(cLink, FrizoBlockInfo(ballColour));
    }
    return effect;
}

}  // namespace frizo
