/*
 * Holds the rules for obstacles that cover several cells. A hit arrives on one cell and reaches
 * the others through Group, Anchor or lLargeLinkCell. Some objects lower the hit points of all
 * their pieces together, some count on each piece, and the bowling alley counts on its anchor.
 * Scores, goal records and particles read the block, so they come before its removal.
 */
#include "game/stage/board/obstacles/hit.h"
#include "game/stage/board/stage_manager.h"
#include "game/stage/gameflow/game_manager.h"

namespace frizo {
namespace {

constexpr int kSoundSweet = 25;
constexpr int kSoundChocolateGone = 26;
constexpr int kSoundPinataHit = 30;
constexpr int kSoundPinataGone = 31;
constexpr int kSoundPin = 34;
constexpr int kSoundAlleyGone = 35;
constexpr int kSoundHedgeHit = 44;
constexpr int kSoundHedgeGone = 45;
constexpr int kSoundStoneHit = 64;
constexpr int kSoundStoneGone = 65;
constexpr int kSoundCrane = 88;
constexpr int kSoundSlice = 111;
constexpr int kSoundCakeGone = 112;
constexpr int kSoundButtonHit = 121;
constexpr int kSoundButtonGone = 122;

constexpr int kFirstSlicePart = 2;

// So that one removal hits the object once, however many of its pieces it touches.
void MarkGroupAsHit(const Hit& hit) {
    for (const Handle<FrizoCell>& piece : hit.Group()) {
        FrizoGameStageManager::I()->dCheckCell.insert(piece->pCoord);
    }
}

// A piece without a block counts as not spent, and the test keeps an empty handle from being read.
bool AllSpent(const CellList& pieces) {
    return std::ranges::all_of(pieces,
                               [](const auto& cell) { return cell->linkBlock && cell->linkBlock->blockInfo.nHP <= 0; });
}

// The particle comes first, because its name and place are taken from the block.
void Burst(const Hit& piece) {
    piece.Particle(0);
    piece.Remove();
}

// A wall or button comes down as a whole, and every piece counts for the goal.
void BreakGroup(const Hit& hit) {
    // Two passes are needed: CollectBlock reads the block of the hit cell each time, and in a
    // single loop that block could be gone before the later pieces were counted.
    const CellList group = hit.Group();
    for (const Handle<FrizoCell>& piece : group) {
        hit.cell.CollectBlock(*piece);
    }
    for (const Handle<FrizoCell>& piece : group) {
        Burst(hit.On(*piece));
    }
}

struct FallenPin {
    eColorType colour;
    int place;
};

std::optional<FallenPin> TakePin(const Hit& alley) {
    if (alley.info.colorType != eColorType_NONE) {
        // The place is the count after the fall: with 4 pins left, nHP drops to 3 and the pin at
        // place 3 goes. A wrong colour leaves nHP untouched.
        return alley.ByOwnColour() ? std::optional(FallenPin{alley.info.colorType, --alley.info.nHP}) : std::nullopt;
    }
    // A special takes the last pin only when no other is left.
    std::vector<cColorBottleInfo>& pins = alley.block.lColorBottleInfo;
    if (pins.empty()) {
        return std::nullopt;
    }
    const auto pin = alley.BySpecial() ? pins.begin() + Random::Range(0, static_cast<int>(pins.size()) - 1)
                                       : std::ranges::find(pins, alley.matched, &cColorBottleInfo::eColor);
    if (pin == pins.end()) {
        return std::nullopt;
    }
    // Copied before the erase, which makes the iterator invalid.
    const FallenPin fallen{pin->eColor, pin->nIndex - 1};
    pins.erase(pin);
    return fallen;
}

}  // namespace

// Unlike the others, the box is hit by every block that touches it. The effects of specials eat from it themselves.
bool HitChocolate(const Hit& hit) {
    if (!hit.BySpecial()) {
        // Takes back the mark set by CheckFrizoProcessBlock, so the next matched block beside this
        // cell can eat another sweet in the same removal.
        FrizoGameStageManager::I()->dCheckCell.erase(hit.cell.pCoord);
        EatChocolate(hit, 1);
    }
    return true;
}

void EatChocolate(const Hit& hit, int sweets) {
    // Each piece keeps its own count, and all go down together. The anchor alone shows the sweets
    // being eaten.
    for (const Handle<FrizoCell>& cell : hit.Group()) {
        const Hit piece = hit.On(*cell);
        for (int eaten = 0; eaten < sweets; ++eaten) {
            --piece.info.nHP;
            piece.block.AddScore();
            if (piece.info.nHP > 0 && piece.info.bIsLargeStart) {
                piece.Sound(kSoundSweet);
                // The count before this sweet is the sweet's number. Going from 6 to 5 gives stage
                // 6, which is drawn at (-1, 0) * 50 from the centre, the left of the middle row.
                piece.Particle(piece.info.nHP + 1);
                piece.Animate("MissionObj_34_ChocoBox_Shake2");
                piece.ShowHP();
                hit.cell.CollectBlock(*cell);
            }
        }
        // Tested after the loop, as `sweets` can exceed what is left and take the count below
        // zero.
        if (piece.info.nHP <= 0) {
            piece.Sound(kSoundChocolateGone);
            Burst(piece);
        }
    }
}

bool HitBowlingAlley(const Hit& hit) {
    // Marked even if no pin falls, so the other pieces do not try again in this removal.
    MarkGroupAsHit(hit);
    KnockPin(hit);
    return true;
}

bool KnockPin(const Hit& hit) {
    // The anchor holds the pins, so the hit is moved there whichever piece was touched.
    const Handle<FrizoCell> anchor = hit.Anchor();
    if (!anchor) {
        return false;
    }
    const Hit alley = hit.On(*anchor);
    const std::optional<FallenPin> pin = TakePin(alley);
    if (!pin) {
        return false;
    }
    alley.Particle(FourColourNumber(pin->colour), pin->place);
    alley.Animate("MissionObj_39_bowling_shake");
    alley.block.AddScore();
    hit.cell.CollectBlock(*anchor);
    // An alley of one colour counts its pins in nHP, a mixed one in its list.
    if (alley.info.colorType != eColorType_NONE ? alley.info.nHP > 0 : !alley.block.lColorBottleInfo.empty()) {
        alley.Sound(kSoundPin);
        alley.block.SetSprite(eSpriteType_COLOR, -1);
    } else {
        alley.Sound(kSoundAlleyGone);
        Burst(alley);
    }
    return true;
}

bool HitClawCrane(const Hit& hit) {
    MarkGroupAsHit(hit);
    // The crane has no hit points here: a hit just sets it working, and only when the game manager
    // agrees to a doll.
    if (const Handle<FrizoCell> anchor = hit.Anchor(); anchor && FrizoGameManager::I()->IsMakeDoll()) {
        const Hit crane = hit.On(*anchor);
        crane.Particle(-1);
        crane.ForceAnimate("MissionObj_57_ClawCrane_play");
        crane.Sound(kSoundCrane);
    }
    return true;
}

// Each cell is a slice with hit points of its own; the anchor draws them all.
bool HitCake(const Hit& hit) {
    // A copy, still usable after blocks of the cake are removed.
    const CellList slices = hit.block.lLargeLinkCell;
    if (hit.info.nHP > 0) {
        const Hit plate = hit.On(*slices.at(0));
        plate.Animate("MissionObj_62_Cake_shake2");
        if (--hit.info.nHP == 0) {
            // Parts are numbered from 2 in the order of the linked cells, so the third slice is 2
            // + 2 = part 4. The plate, at index 0, draws that part and has to hide it.
            const int part =
                kFirstSlicePart +
                static_cast<int>(std::ranges::find(slices, &hit.cell, &Handle<FrizoCell>::Get) - slices.begin());
            plate.block.ShowPart(part, false);
            hit.block.AddScore();
            hit.cell.CollectBlock();
            hit.Particle(0, part);
            hit.Sound(kSoundSlice);
        }
    }
    // Also reached by a hit on a slice that is already gone, since the test looks at the whole
    // cake.
    if (AllSpent(slices)) {
        hit.Sound(kSoundCakeGone);
        hit.Particle(1);
        hit.block.Remove();
    }
    return true;
}

// A hedge stands until the last light on any of its pieces is out.
bool HitBillboard(const Hit& hit) {
    if (hit.info.nHP > 0) {
        hit.Sound(kSoundHedgeHit);
        --hit.info.nHP;
        // Stage 1 is the breaking light; the bush itself uses stage 0, through Burst.
        hit.Particle(1);
        hit.block.AddScore();
        hit.cell.CollectBlock();
        hit.ShowHP();
    }
    // The group is fetched once and kept, so removing pieces in the loop does not affect it.
    if (const CellList group = hit.Group(); AllSpent(group)) {
        hit.Sound(kSoundHedgeGone);
        for (const Handle<FrizoCell>& piece : group) {
            Burst(hit.On(*piece));
        }
    }
    return true;
}

bool HitStoneWall(const Hit& hit) {
    hit.Sound(kSoundStoneHit);
    // Lowers the count first and uses the result as the stage: from 3 to 2 shows
    // "56_stonewall_break3". Only the piece hit loses a point, but the first to reach zero brings
    // down the whole wall.
    hit.Particle(--hit.info.nHP);
    hit.block.AddScore();
    if (hit.info.nHP > 0) {
        hit.ShowHP();
    } else {
        hit.Sound(kSoundStoneGone);
        BreakGroup(hit);
    }
    return true;
}

bool HitButton(const Hit& hit) {
    constexpr int kFullHP = 3;
    hit.Sound(kSoundButtonHit);
    hit.block.AddScore();
    if (--hit.info.nHP > 0) {
        const int variant = hit.info.colorType != eColorType_NONE ? 2 : 1;
        // The clip counts the hits taken: from 3 to 2 plays "1-1" without a colour, or "2-1" with
        // one. From 2 to 1 the last digit becomes 2.
        hit.Animate(fmt::format("MissionObj_68_Button_{}-{}", variant, kFullHP - hit.info.nHP));
        hit.ShowHP();
    } else {
        hit.Sound(kSoundButtonGone);
        BreakGroup(hit);
    }
    return true;
}

// Each kind of special in a chain costs it one hit point.
void HitKingPinata(const Hit& hit, int nSpecialType) {
    // The set belongs to one kind of special. Marking every piece keeps that kind from costing
    // another point through a neighbouring piece, while a different kind finds its own set and can
    // take one more.
    CellSet& alreadyHit = FrizoGameStageManager::I()->dCheckCellSpecialFrizo.at(nSpecialType);
    if (alreadyHit.contains(hit.cell.pCoord)) {
        return;
    }
    for (const Handle<FrizoCell>& piece : hit.Group()) {
        alreadyHit.insert(piece->pCoord);
    }
    RemoveKingPinata(hit);
}

void RemoveKingPinata(const Hit& hit) {
    for (const Handle<FrizoCell>& cell : hit.Group()) {
        const Hit piece = hit.On(*cell);
        // Every piece is lowered so that all reach zero in the same call; the anchor alone gives
        // the sound, score and particle.
        const bool isBroken = --piece.info.nHP <= 0;
        if (piece.info.bIsLargeStart && isBroken) {
            piece.Sound(kSoundPinataGone);
            piece.block.AddScore();
            piece.Particle(1);
        } else if (piece.info.bIsLargeStart) {
            piece.Sound(kSoundPinataHit);
            piece.Particle(0);
            piece.Animate("MissionObj_37_bigPinata_wave");
            piece.ShowHP();
        }
        // Comes after the anchor's particle, which still needs the block.
        if (isBroken) {
            piece.Remove();
        }
    }
}

}  // namespace frizo
