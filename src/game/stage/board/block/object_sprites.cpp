/*
 * Turns a block's record into the sprites and visible parts that show it. SetSprite is the main
 * way in: it settles the colour of a mirror ball, asks MainPicture for the name of the main
 * sprite, and lets ShowOtherParts set up the extra parts of that kind. The short methods at the
 * end set single sprites directly, so a later SetSprite can replace what they show. Sprite names
 * are put together from enum names, link letters and numbers, and must match the names of the
 * pictures exactly.
 */
#include "game/stage/board/cell/cell.h"

namespace frizo {
namespace {

// The parts of a chocolate box's sweets; the first is eaten last.
constexpr int kSweetParts[] = {13, 19, 11, 17, 9, 15, 7, 5, 3};
// Part numbers have a meaning only within one kind of block, so they repeat: part 2 is the first
// pin, the safe's door, the upper thread or the bottle.
constexpr int kPartKingPinata = 3;
constexpr int kPartFirstPin = 2;
constexpr int kPartSafeDoor = 2;
constexpr int kPartSafeGem = 3;
constexpr int kPartSafeGlint = 4;
constexpr int kPartThreadUp = 2;
constexpr int kPartThreadLeft = 4;
constexpr int kPartLastThread = 5;
// Each is followed by its four colours.
constexpr int kPartBottle = 2;
constexpr int kPartDrink = 7;
constexpr int kSodaColours = 4;

// How the bottle and its drink are turned and shifted for one direction. A direction missing from
// the table leaves both parts as they are.
struct SodaPose {
    eSodaBottleDirection direction;
    float rotation;
    Vec2 position;
};

constexpr SodaPose kSodaPoses[] = {{eSodaBottleDirection_LEFT, 90, {30, -5}},
                                   {eSodaBottleDirection_RIGHT, -90, {-30, -5}},
                                   {eSodaBottleDirection_UP, 0, {0, -38}}};

// "LU" for a piece that is joined on its left and above.
std::string JoinCode(const FrizoBlockInfo& info) {
    // The order of this table is the order of the letters in the picture names. Swapping rows
    // would ask for "UL" where the picture is called "LU".
    constexpr std::pair<eLinkDirection, char> kLetters[] = {
        {eLinkDirection_LEFT, 'L'}, {eLinkDirection_RIGHT, 'R'}, {eLinkDirection_UP, 'U'}, {eLinkDirection_DOWN, 'D'}};
    std::string code;
    for (const auto& [side, letter] : kLetters) {
        // The link test serves as the repeat count, so the letter is added once or not at all.
        code.append(info.IsLinked(side), letter);
    }
    return code;
}

std::string StoneJoinCode(const FrizoBlockInfo& info) {
    const std::string code = JoinCode(info);
    // No joins give "N" and joins on all four sides give "A"; anything between, such as "LR",
    // keeps its letters.
    return code.empty() ? "N" : code == "LRUD" ? "A" : code;
}

// Only the mirror ball has a picture for each colour, so only its name carries one.
std::string SpecialPicture(const FrizoBlockInfo& info) {
    return EnumName(info.special) + (info.special == eSpecial_MIRRORBALL ? EnumName(info.colorType) : "");
}

// The picture of part 1. Nothing for the kinds whose template or clips draw it.
std::optional<std::string> MainPicture(const FrizoBlockBase& block, eSpriteType look, int nHP) {
    const FrizoBlockInfo& info = block.blockInfo;
    const std::string type = EnumName(info.type);
    const std::string colour = EnumName(info.colorType);
    // Zero and negative hit points add nothing to the name.
    const std::string hp = nHP > 0 ? std::to_string(nHP) : "";
    const int colourNumber = info.colorType;
    switch (info.type) {
        case eBlockType_DOLL:
            // Inside this range the colour's number plus one is appended; any other colour uses
            // the plain picture.
            return colourNumber >= eColorType_RED && colourNumber <= eColorType_GREEN
                       ? type + std::to_string(colourNumber + 1)
                       : type;
        case eBlockType_PIGEON:
            return block.HasPart(kPartOverlay) ? std::optional(type + colour) : std::nullopt;
        case eBlockType_BUBBLE_GUM:
        case eBlockType_TOXIC_SLIME:
            return type;
        case eBlockType_SAFE:
            return nHP == 1 ? "locker_2" : "locker_1";
        case eBlockType_BILLBOARD:
            // The number is written even when it is zero, unlike `hp`. A piece joined on its left
            // and above with 2 hit points ends in "LU2".
            return type + JoinCode(info) + std::to_string(nHP);
        case eBlockType_STONE_WALL:
            return type + StoneJoinCode(info) + hp;
        case eBlockType_PEA:
            return type + std::to_string(block.bIsPeaCan ? info.nHP : block.nPeaIndex);
        case eBlockType_DOLLBOX:
        case eBlockType_DINOEGG:
            // Uses the record's hit points, so the number passed to SetSprite makes no difference
            // to the picture of these kinds.
            return type + std::to_string(info.nHP);
        case eBlockType_BUTTON:
            // The first digit tells whether there is a colour and the second gives the hit points:
            // a coloured button with 2 ends in "12", a colourless one with none in "0".
            return type + (colourNumber ? "1" : "0") + hp;
        case eBlockType_MONEY_JAR:
            return info.nHP == 1 ? type : type + colour;
        case eBlockType_VIMP:
            return type + "1";
        case eBlockType_NONE:
        case eBlockType_CHOCOLATE:
        case eBlockType_KING_PINATA:
        case eBlockType_BOWLINGPIN:
        case eBlockType_SODA_BOTTLE:
        case eBlockType_SNAILBRO:
        case eBlockType_BUBBLE_GUN:
        case eBlockType_BALL_BASKET:
        case eBlockType_CRAZYCOW:
        case eBlockType_BERRYBUSH:
        case eBlockType_CHEESE:
        case eBlockType_CRAB:
        case eBlockType_MAX:
            return std::nullopt;
        // Kinds without a case above follow the general rule below, so a new kind drawn by its
        // template has to join the list that returns nothing.
        default:
            break;
    }
    // Tested before the special, so a caller that asks for the colour look gets it even on a block
    // with a special.
    if (look == eSpriteType_COLOR) {
        return type + colour + hp;
    }
    return info.special != eSpecial_NONE ? SpecialPicture(info) : type + hp;
}

// A negative count leaves the sweets untouched. A count of 3 shows parts 13, 19 and 11 and hides
// the other six.
void ShowSweets(const FrizoBlockBase& box, int count) {
    for (int index = 0; count >= 0 && index < std::ssize(kSweetParts); ++index) {
        box.ShowPart(kSweetParts[index], index < count);
    }
}

// Goes through the parts from 2 up to the first missing number. The first nHP pins take the
// block's colour, so 3 hit points fill parts 2, 3 and 4. An entry in lColorBottleInfo overrides
// this for its own pin, and may also hide it with no colour. Its nIndex is compared with the part
// number, not with a count from zero.
void ShowPins(const FrizoBlockBase& alley) {
    const FrizoBlockInfo& info = alley.blockInfo;
    for (int part = kPartFirstPin; alley.HasPart(part); ++part) {
        eColorType colour = part - kPartFirstPin < info.nHP ? info.colorType : eColorType_NONE;
        if (const auto pin = std::ranges::find(alley.lColorBottleInfo, part, &cColorBottleInfo::nIndex);
            pin != alley.lColorBottleInfo.end()) {
            colour = pin->eColor;
        }
        alley.ShowPart(part, colour != eColorType_NONE);
        // A hidden pin keeps its old sprite, since there is no colour to build a name from.
        if (colour != eColorType_NONE) {
            alley.SetPartSprite(part, EnumName(info.type) + EnumName(colour));
        }
    }
}

void ShowSoda(FrizoBlockBase& bottle) {
    const FrizoBlockInfo& info = bottle.blockInfo;
    // Both counts are taken from the record each time the bottle is drawn.
    bottle.nMaxHP = info.nHP;
    bottle.nNowHp = info.nHP;
    const int colour = FourColourNumber(info.colorType);
    // Colour 2 shows part 4 of the bottle and part 9 of the drink. A colour number of 0 matches
    // none, so all eight parts are hidden and the gauge is not set.
    for (int number = 1; number <= kSodaColours; ++number) {
        bottle.ShowPart(kPartBottle + number, number == colour);
        bottle.ShowPart(kPartDrink + number, number == colour);
    }
    if (colour > 0) {
        bottle.SetPartSprite(kPartBottle + colour, fmt::format("eBlockType_soda{}_e", colour));
        bottle.SetPartSprite(kPartDrink + colour, fmt::format("eBlockType_soda{}", colour));
        bottle.uiSodaBottleGauge = bottle.PartSprite(kPartDrink + colour);
    }
    const auto pose = std::ranges::find(kSodaPoses, info.eSodaType, &SodaPose::direction);
    if (pose == std::end(kSodaPoses)) {
        return;
    }
    for (const int part : {kPartBottle, kPartDrink}) {
        bottle.PartNode(part).rotation = pose->rotation;
        bottle.PartNode(part).position = pose->position;
    }
}

// Each thread is drawn by the piece below it or to its right.
void ShowThreads(const FrizoBlockBase& button) {
    // Hides all four threads first; only the upper and left ones can come back, as the other two
    // belong to the neighbouring pieces.
    for (int part = kPartThreadUp; part <= kPartLastThread; ++part) {
        button.ShowPart(part, false);
    }
    button.ShowPart(kPartThreadUp, button.blockInfo.IsLinked(eLinkDirection_UP));
    button.ShowPart(kPartThreadLeft, button.blockInfo.IsLinked(eLinkDirection_LEFT));
}

void ShowOtherParts(FrizoBlockBase& block, int nHP) {
    const FrizoBlockInfo& info = block.blockInfo;
    switch (info.type) {
        case eBlockType_PIGEON:
        case eBlockType_BULB:
        case eBlockType_BUBBLE_GUM:
        case eBlockType_TOXIC_SLIME:
        case eBlockType_MONEY_JAR:
            if (block.HasPart(kPartOverlay)) {
                block.ShowPart(kPartRoot, true);
                // Of these five kinds only the bulb ever shows the overlay, and not while it has 2
                // hit points. For the rest this hides what a clip may have left on.
                block.ShowPart(kPartOverlay, info.type == eBlockType_BULB && nHP != 2);
            }
            break;
        case eBlockType_COLORBULB:
            block.ShowPart(kPartGlow, nHP != 2);
            break;
        case eBlockType_DINOEGG:
            block.ShowPart(kPartGlow, info.nHP == 1);
            if (info.nHP == 1) {
                block.PlayAnimation("MissionObj_49_DinoEgg_3", 0, false, true);
            }
            break;
        case eBlockType_SAFE:
            block.SetPartSprite(kPartSafeDoor, "locker_6");
            // The door, gem and glint appear together at 1 hit point, when MainPicture also
            // switches the body to "locker_2".
            for (const int part : {kPartSafeDoor, kPartSafeGem, kPartSafeGlint}) {
                block.ShowPart(part, nHP == 1);
            }
            break;
        case eBlockType_KING_PINATA:
            // MainPicture returns nothing for this kind; its picture sits on part 3 and follows
            // the hit points.
            block.SetPartSprite(kPartKingPinata, EnumName(info.type) + std::to_string(nHP));
            break;
        case eBlockType_CHOCOLATE:
            ShowSweets(block, nHP);
            break;
        case eBlockType_BOWLINGPIN:
            ShowPins(block);
            break;
        case eBlockType_SODA_BOTTLE:
            ShowSoda(block);
            break;
        case eBlockType_BUTTON:
            ShowThreads(block);
            break;
        default:
            break;
    }
}

void ShowSummoned(const FrizoBlockBase& block, std::string_view suffix) {
    const FrizoBlockInfo& info = block.blockInfo;
    // A mirror ball without a colour is skipped, because its picture name needs one.
    if (info.special != eSpecial_NONE && (info.special != eSpecial_MIRRORBALL || info.colorType != eColorType_NONE)) {
        block.SetPartSprite(kPartPicture, SpecialPicture(info).append(suffix));
    }
}

}  // namespace

// Does nothing for an object without a linked block. The number of hit points is passed in and may
// differ from the record's, which some kinds use instead.
void FrizoObjectBase::SetSprite(eSpriteType eType, int nHP) {
    const Handle<FrizoBlockBase> block = LinkedBlock();
    if (!block) {
        return;
    }
    FrizoBlockInfo& info = block->blockInfo;
    // Must come before the picture is chosen, since the mirror ball's name includes its colour.
    // This changes the block's record, not only its look.
    if (info.IsMatchBlock() && info.special == eSpecial_MIRRORBALL) {
        info.colorType = ColourOf(info.type);
    }
    PartNode(kPartPicture).rotation = 0;
    // Without a name the main sprite stays as it was.
    if (const std::optional<std::string> picture = MainPicture(*block, eType, nHP)) {
        SetPartSprite(kPartPicture, *picture);
    }
    ShowOtherParts(*block, nHP);
}

// Puts the same full picture on the bottle and the drink of the shown colour. Needs a linked
// block; a colour number of 0 changes nothing.
void FrizoObjectBase::SodaBurst() {
    if (const int colour = FourColourNumber(LinkedBlock()->blockInfo.colorType); colour > 0) {
        const std::string full = fmt::format("eBlockType_soda{}_f", colour);
        SetPartSprite(kPartBottle + colour, full);
        SetPartSprite(kPartDrink + colour, full);
    }
}

void FrizoObjectBase::SetSpriteInAnimationForLockerGold() {
    SetPartSprite(kPartSafeGem, "locker_3");
    SetPartSprite(kPartSafeGlint, "locker_4");
}

void FrizoObjectBase::SetSpriteInAnimationForLockerBase(const std::string& strSpriteName) {
    SetPartSprite(kPartPicture, strSpriteName);
}

void FrizoObjectBase::SetSpriteInAnimationForLockerDoor(const std::string& strSpriteName) {
    SetPartSprite(kPartSafeDoor, strSpriteName);
}

void FrizoObjectBase::SnailHide() {
    SetPartSprite(kPartPicture, "eBlockType_SNAILBRO2");
}

void FrizoObjectBase::SnailOut() {
    SetPartSprite(kPartPicture, "eBlockType_SNAILBRO1");
}

void FrizoObjectBase::BubbleGunSpriteChange() {
    SetPartSprite(kPartPicture, "eBlockType_BUBBLE_GUN0");
}

void FrizoObjectBase::CrazyCowSpriteSet(int nSetp) {
    SetPartSprite(kPartPicture, fmt::format("eBlockType_CRAZYCOW{}", nSetp));
}

void FrizoObjectBase::HitCrazyCowSpriteSet() {
    // With 2 hit points left the cow gets picture 1, with any other number picture 3.
    CrazyCowSpriteSet(LinkedBlock()->blockInfo.nHP == 2 ? 1 : 3);
}

void FrizoObjectBase::SetBoosterBigSprite() {
    // Shows the large version of the special's picture; ChangeBoosterSprite puts the normal one
    // back by the same path without the suffix.
    ShowSummoned(*LinkedBlock(), "_b");
}

void FrizoObjectBase::ChangeBoosterSprite() {
    ShowSummoned(*LinkedBlock(), "");
}

}  // namespace frizo
