/*
 * Turns one hit on a small obstacle into its effects: lost hit points, particles, sounds,
 * animations and removal. HitObstacle() looks the block type up in three tables in turn: kRules
 * for kinds with a reaction of their own, kLayered for kinds that wear down, and kBrittle for
 * kinds that a single hit breaks. HitToughObstacle() is a second way in, which breaks the pickier
 * brittle kinds without asking about the colour. What must last between hits is kept in the
 * block's info, chiefly nHP and colorType, and in the board and game objects.
 */
#include "game/stage/board/obstacles/hit.h"
#include "game/stage/board/stage_manager.h"
#include "game/stage/effects/goals/object_make_effect.h"
#include "game/stage/effects/stage_tools.h"

namespace frizo {
namespace {

// What an obstacle sounds like when it is hurt, and when it breaks.
struct Sounds {
    int hurt;
    int broken;
};

constexpr Sounds kPaintSounds{27, 28};
constexpr Sounds kSnailSounds{32, 33};
constexpr Sounds kJarSounds{40, 41};
constexpr Sounds kCheeseSounds{54, 55};
constexpr Sounds kPeaCanSounds{113, 114};
constexpr Sounds kDollBoxSounds{117, 118};
constexpr Sounds kMoneyJarSounds{160, 161};
constexpr int kSoundPigeon = 19;
constexpr int kSoundBubbleGun = 39;
constexpr int kSoundBasket = 46;
constexpr int kSoundCrab = 52;
constexpr int kSoundBerry = 56;
constexpr int kSoundCowHit = 91;
constexpr int kSoundCowRun = 92;
constexpr int kSoundPeaFlight = 115;
constexpr int kSoundPeaPicked = 116;

// Let the hurt and the broken obstacles of one kind each sound once in a move.
constexpr int kHurtType = 100;
constexpr int kBrokenType = 200;

// Obstacles that one hit breaks, if it is of the right sort.
enum class Needs { AnyHit, MatchOfItsColour, Special };

struct Brittle {
    eBlockType type;
    Needs needs;
    int sound;
    // The game flag to raise when one breaks, or null for a kind that has none.
    bool FrizoGameManager::* stopsSpreading = nullptr;
};

// HitObstacle() never gets to the SAFE row, because kRules lists that type too and is searched
// first. The row is still needed: HitSafe() takes its sound from it.
constexpr Brittle kBrittle[] = {
    {eBlockType_BALL, Needs::AnyHit, 14},
    {eBlockType_BUBBLE_GUM, Needs::AnyHit, 23, &FrizoGameManager::bIsRemoveBubbleGum},
    {eBlockType_TOXIC_SLIME, Needs::AnyHit, 131, &FrizoGameManager::bIsRemoveSewage},
    {eBlockType_SAFE, Needs::AnyHit, 43},
    {eBlockType_COLOR_BALL, Needs::MatchOfItsColour, 14},
    {eBlockType_COLOR_BOX, Needs::MatchOfItsColour, 18},
    {eBlockType_PINATA, Needs::Special, 24},
    {eBlockType_METALBOX, Needs::Special, 38},
};

// Obstacles that lose a layer with each hit.
struct Layered {
    eBlockType type;
    Sounds sounds;
    eSpriteType look = eSpriteType_NONE;  // One with a colour yields only to that colour and to specials.
};

constexpr Layered kLayered[] = {
    {eBlockType_BULB, {20, 21}},     {eBlockType_COLORBULB, {20, 21}, eSpriteType_COLOR},
    {eBlockType_LAYERBOX, {17, 18}}, {eBlockType_AVOCADO, {36, 37}},
    {eBlockType_DINOEGG, {49, 50}},
};

// Works for any table whose rows have a `type` member. Gives the first row that matches, or null,
// so callers must test the result unless the type is known to be in the table.
template <class Row, size_t count>
const Row* FindRow(const Row (&table)[count], eBlockType type) {
    const Row* const row = std::ranges::find(table, type, &Row::type);
    return row != std::end(table) ? row : nullptr;
}

void Shatter(const Hit& hit, const Brittle& rule) {
    hit.Particle(1);
    hit.Sound(rule.sound);
    if (rule.stopsSpreading) {
        // A pointer to member lets the table name the flag, while the object is looked up at the
        // time of the break. The flag is only raised here, not cleared.
        Game().*rule.stopsSpreading = true;
    }
    hit.TakeAway();
}

// Kinds that need a special always return false here and stay whole; HitToughObstacle() breaks
// them. The same goes for a colour box hit by a special: only a match of its own colour breaks it
// on this path.
bool HitBrittle(const Hit& hit, const Brittle& rule) {
    const bool isOwnMatch = !hit.BySpecial() && hit.ByOwnColour();
    if (rule.needs == Needs::AnyHit || (rule.needs == Needs::MatchOfItsColour && isOwnMatch)) {
        Shatter(hit, rule);
        return true;
    }
    return false;
}

bool HitLayered(const Hit& hit, const Layered& rule) {
    if (rule.look == eSpriteType_COLOR && !hit.ByOwnColour()) {
        return false;
    }
    // The hit point goes first, so particle, sprite and sound all follow the layers that are left.
    // From 2, a hit gives particle 1 and the hurt sound; the next gives particle 0, the broken
    // sound and removal.
    hit.Particle(--hit.info.nHP);
    if (hit.info.nHP > 0) {
        hit.Sound(rule.sounds.hurt, kHurtType);
        hit.block.SetSprite(rule.look, hit.info.nHP);
    } else {
        hit.Sound(rule.sounds.broken, kBrokenType);
        hit.TakeAway();
    }
    return true;
}

// Only an open one can be emptied.
bool HitSafe(const Hit& hit) {
    // At any other count the hit changes nothing, yet it is still reported as true.
    if (hit.info.nHP == 1) {
        Shatter(hit, *FindRow(kBrittle, eBlockType_SAFE));
    }
    return true;
}

// Counts nHP upwards, unlike the other obstacles here, and returns false for every hit.
bool HitCow(const Hit& hit) {
    const int charge = ++hit.info.nHP;
    if (charge < FrizoBlockBase::kCowRunningHP) {
        hit.Sound(kSoundCowHit);
        hit.ForceAnimate(hit.block.CowClip("hit"));
    } else if (charge == FrizoBlockBase::kCowRunningHP) {
        hit.cell.StartRoutine(hit.cell.WaitCrayCowEndSpecial(hit.cell, hit.overlap));
    }
    return false;
}

// Orange and purple mark the steel box, which only specials open.
bool HitPigeonBox(const Hit& hit) {
    const eColorType colour = hit.info.colorType;
    const bool isSteel = colour == eColorType_ORANGE || colour == eColorType_PURPLE;
    // Read as two cases: steel refuses all but specials, and another coloured box refuses hits
    // that are not its own colour. A box with no colour opens to any hit. A refused hit also
    // returns true, but scores and counts nothing.
    if (isSteel ? !hit.BySpecial() : colour != eColorType_NONE && !hit.ByOwnColour()) {
        return true;
    }
    hit.block.AddScore();
    ++Board().stageInfo.missionInfo.nCarrotCount;
    // The board's count and list are updated before CountsForGoal() is asked, so they grow even
    // when no opening is shown. The box itself is not taken away.
    Board().lFrizoBlock.push_back(hit.info);
    Game().AddCheckPraiseBlockInfo(hit.cell);
    if (hit.CountsForGoal()) {
        hit.Sound(kSoundPigeon);
        if (!isSteel) {
            hit.block.ShowPart(kPartRoot, false);
            hit.block.ShowPart(kPartOverlay, true);
        }
        hit.Animate(isSteel ? "MissionObj_SurpBox_special_Open" : "SurpBox_Open");
    }
    return true;
}

// Like the pigeon box, the bush stays in place and each hit adds to the board's count, whether or
// not it counts for the goal. nHP plays no part.
bool HitBerryBush(const Hit& hit) {
    hit.block.AddScore();
    ++Board().stageInfo.missionInfo.nBerryCount;
    Board().lFrizoBlock.push_back(hit.info);
    Game().AddCheckPraiseBlockInfo(hit.cell);
    if (hit.CountsForGoal()) {
        hit.Sound(kSoundBerry);
        hit.Particle(0);
        hit.Animate("MissionObj_52_BerryBush_hit");
    } else {
        FrizoGameStageManager::I()->CheckBerryBush();
    }
    return true;
}

bool HitPaint(const Hit& hit) {
    if (hit.info.colorType == eColorType_NONE) {
        // The first hit gives the paint a colour and a later one of that colour removes it. A
        // special brings no colour of its own to use, so one is picked from the stage's table
        // without regard to weight. If that yields NONE, the next hit colours the paint again.
        hit.info.colorType = hit.BySpecial() ? Board().stageInfo.createMatchBlockInfo.PickColour() : hit.matched;
        hit.Sound(kPaintSounds.hurt);
        hit.Particle(0);
        hit.block.SetSprite(eSpriteType_COLOR, -1);
    } else if (hit.ByOwnColour()) {
        hit.Sound(kPaintSounds.broken);
        hit.Particle(1);
        hit.TakeAway();
    }
    return true;
}

// A snail or mouse comes out, and hides again after a move that spares it.
bool HitShyCreature(const Hit& hit) {
    const bool isMouse = hit.info.type == eBlockType_CHEESE;
    const Sounds sounds = isMouse ? kCheeseSounds : kSnailSounds;
    hit.block.bMetamorphosisFrag = true;
    // Held at 0 so that the particle index cannot go negative. With 2 hit points the first hit
    // brings the creature out and the second removes it; with 1 it is removed at once.
    hit.info.nHP = std::max(hit.info.nHP - 1, 0);
    hit.Particle(hit.info.nHP);
    if (hit.info.nHP > 0) {
        hit.Sound(sounds.hurt);
        hit.ForceAnimate(isMouse ? "MissionObj_51_CheeseMouse_Appear" : "MissionObj_32_snail_out");
    } else {
        hit.Sound(sounds.broken);
        hit.TakeAway();
    }
    return true;
}

bool HitBubbleGun(const Hit& hit) {
    if (Game().IsMakeBubble()) {
        // colorType serves as the side here: NONE fires to the left, any other value to the right.
        const bool facesRight = hit.info.colorType != eColorType_NONE;
        hit.Particle(-1);
        hit.ForceAnimate(facesRight ? "MissionObj_42_BubbleGun_fire_R" : "MissionObj_42_BubbleGun_fire_L");
        hit.Sound(kSoundBubbleGun);
    }
    return true;
}

bool HitBallBasket(const Hit& hit) {
    if (Game().IsMakeBallon()) {
        hit.Particle(-1);
        hit.ForceAnimate("MissionObj_47_BallBag_Jump");
        hit.Sound(kSoundBasket);
    }
    return true;
}

// The spilt jam sticks where it is.
bool HitJar(const Hit& hit) {
    hit.Particle(--hit.info.nHP);
    if (hit.info.nHP <= 0) {
        hit.Sound(kJarSounds.broken);
        hit.TakeAway();
        return true;
    }
    hit.Sound(kJarSounds.hurt);
    hit.ShowHP();
    // At one hit point the jar is gone and the jam is left, so it must stop falling.
    // FallsWhenFreed() applies the same limit to a jar, and the two must agree.
    if (hit.info.nHP == 1) {
        hit.block.SetFalls(false);
        hit.Animate("MissionObj_43_Jam_Appear");
    }
    return true;
}

// Sends up to three peas from the can's cell. A try for which CreateRandomPea() gives no target is
// skipped, without a flight or a sound, and the others go on.
void ScatterPeas(const Hit& hit) {
    constexpr int kPeasInCan = 3;
    for (int pea = 0; pea < kPeasInCan; ++pea) {
        if (const Handle<FrizoBlockBase> target = Game().CreateRandomPea()) {
            const Handle<Node> flight =
                FrizoGameStageManager::I()->Spawn("Effect", "FrizoObjecMakeEffect", hit.cell.Position());
            flight->GetComponent<FrizoObjecMakeEffect>()->InitPea(target, hit.cell, flight->WorldPosition(), pea);
            FrizoCell::PlayFX(kFxPlain, eBlockType_PEA, kSoundPeaFlight, hit.overlap);
        }
    }
}

// Handles both a loose pea, which goes in one hit, and a can, which wears down first. Both are
// removed only if CountsForGoal() agrees; a can that is refused stays at 0 or below, so a later
// hit asks again.
bool HitPea(const Hit& hit) {
    constexpr int kPickedStage = 2;
    if (!hit.block.bIsPeaCan) {
        if (hit.CountsForGoal()) {
            hit.Particle(kPickedStage);
            hit.Sound(kSoundPeaPicked);
            hit.TakeAway();
        }
    } else if (--hit.info.nHP > 0) {
        hit.Sound(kPeaCanSounds.hurt);
        hit.Particle(0);
        hit.Animate("MissionObj_64_PeaCan_shake");
        hit.ShowHP();
    } else if (hit.CountsForGoal()) {
        hit.Particle(1);
        hit.Sound(kPeaCanSounds.broken);
        hit.Remove();
        ScatterPeas(hit);
    }
    return true;
}

// What is left at one hit point is the doll, which leaves through an exit.
bool HitDollBox(const Hit& hit) {
    constexpr int kWrappedHP = 3;
    // From 4, the hits leave 3 with the hurt sound, then 2 and 1 with the broken sound. At 1
    // further hits change nothing, so the doll cannot be destroyed here.
    if (hit.info.nHP > 1) {
        --hit.info.nHP;
        hit.Sound(hit.info.nHP < kWrappedHP ? kDollBoxSounds.broken : kDollBoxSounds.hurt);
        hit.ShowHP();
        hit.Particle(hit.info.nHP);
    }
    return true;
}

bool HitCrab(const Hit& hit) {
    constexpr std::string_view kBlowing = "MissionObj_50_Crab_bubble";
    // A crab whose last clip is the blowing one ignores hits, so one burst costs a single hit
    // point. At 0 it stays on the board but blows no more.
    if (hit.info.nHP < 1 || hit.block.strLastPlayedAniName == kBlowing) {
        return true;
    }
    --hit.info.nHP;
    hit.block.SetGravity(false);
    // Covers the three by three square around the crab, its own cell included. Each accepted cell
    // is noted twice: with the game under its name, and in the crab's own list.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (const Handle<FrizoCell> near = hit.cell.GetNearCell(dx, dy); near && Game().CheckCrabMakeBubble(near)) {
                Game().dMakeBubble.emplace(near->strCellName, near);
                hit.block.lCrabBubbleMake.push_back(near);
            }
        }
    }
    hit.Sound(kSoundCrab);
    hit.ForceAnimate(kBlowing);
    return true;
}

bool HitMoneyJar(const Hit& hit) {
    // A jar at its last hit point breaks from any hit. Above that, the hit must pass
    // ByOwnColour(), or nothing changes.
    if (hit.info.nHP <= 1) {
        hit.info.nHP = 0;
        hit.Particle(0);
        hit.Sound(kMoneyJarSounds.broken);
        hit.TakeAway();
    } else if (hit.ByOwnColour()) {
        --hit.info.nHP;
        hit.Sound(kMoneyJarSounds.hurt);
        hit.block.ShowPart(kPartRoot, false);
        hit.block.SetFalls(hit.info.bAfterGravity);
        hit.ForceAnimate("missionObj_71_MoneyJar_Appear");
        hit.Particle(hit.info.nHP);
    }
    return true;
}

struct Rule {
    eBlockType type;
    bool (*react)(const Hit& hit);
};

// Searched before the other tables, so a type listed here never gets the common layered or brittle
// treatment.
constexpr Rule kRules[] = {
    {eBlockType_SAFE, HitSafe},
    {eBlockType_CRAZYCOW, HitCow},
    {eBlockType_PIGEON, HitPigeonBox},
    {eBlockType_BERRYBUSH, HitBerryBush},
    {eBlockType_PAINT, HitPaint},
    {eBlockType_SNAILBRO, HitShyCreature},
    {eBlockType_CHEESE, HitShyCreature},
    {eBlockType_BUBBLE_GUN, HitBubbleGun},
    {eBlockType_BALL_BASKET, HitBallBasket},
    {eBlockType_JAR, HitJar},
    {eBlockType_PEA, HitPea},
    {eBlockType_DOLLBOX, HitDollBox},
    {eBlockType_CRAB, HitCrab},
    {eBlockType_MONEY_JAR, HitMoneyJar},
    {eBlockType_CHOCOLATE, HitChocolate},
    {eBlockType_BOWLINGPIN, HitBowlingAlley},
    {eBlockType_CLAWCRANE, HitClawCrane},
    {eBlockType_CAKE, HitCake},
    {eBlockType_BILLBOARD, HitBillboard},
    {eBlockType_STONE_WALL, HitStoneWall},
    {eBlockType_BUTTON, HitButton},
};

}  // namespace

// A type found in none of the tables gives false and is left untouched, as with the king pinata,
// which HitToughObstacle() handles.
bool HitObstacle(const Hit& hit) {
    if (const Rule* const rule = FindRow(kRules, hit.info.type)) {
        return rule->react(hit);
    }
    if (const Layered* const rule = FindRow(kLayered, hit.info.type)) {
        return HitLayered(hit, *rule);
    }
    const Brittle* const rule = FindRow(kBrittle, hit.info.type);
    return rule && HitBrittle(hit, *rule);
}

// Does not check the hit itself: the caller must already have decided that it is strong enough.
// Kinds that any hit breaks are passed over here.
void HitToughObstacle(const Hit& hit, int nSpecialType) {
    if (hit.info.type == eBlockType_KING_PINATA) {
        HitKingPinata(hit, nSpecialType);
    } else if (const Brittle* const rule = FindRow(kBrittle, hit.info.type); rule && rule->needs != Needs::AnyHit) {
        Shatter(hit, *rule);
    }
}

void SetCowOff(const Hit& hit) {
    hit.Sound(kSoundCowRun);
    hit.ForceAnimate(hit.block.CowClip("run"));
}

}  // namespace frizo
