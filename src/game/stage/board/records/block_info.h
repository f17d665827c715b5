#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/data/json.h"

namespace frizo {

// The six colours come first; everything above them is an obstacle or a goal object.
NAMED_ENUM(eBlockType, eBlockType_NONE, eBlockType_RED, eBlockType_ORANGE, eBlockType_YELLOW, eBlockType_GREEN,
           eBlockType_BLUE, eBlockType_PURPLE, eBlockType_BALL, eBlockType_DOLL, eBlockType_GIANT_DOLL, eBlockType_BOX,
           eBlockType_PIGEON, eBlockType_COLOR_BALL, eBlockType_BULB, eBlockType_BUBBLE_GUM, eBlockType_COLOR_BOX,
           eBlockType_PINATA, eBlockType_LAYERBOX, eBlockType_CHOCOLATE, eBlockType_PAINT, eBlockType_KING_PINATA,
           eBlockType_SNAILBRO, eBlockType_BOWLINGPIN, eBlockType_AVOCADO, eBlockType_METALBOX, eBlockType_BUBBLE_GUN,
           eBlockType_JAR, eBlockType_SAFE, eBlockType_BILLBOARD, eBlockType_BALL_BASKET, eBlockType_CLAWCRANE,
           eBlockType_TOYROCKET, eBlockType_CRAZYCOW, eBlockType_SODA_BOTTLE, eBlockType_CAKE, eBlockType_STONE_WALL,
           eBlockType_BERRYBUSH, eBlockType_PEA, eBlockType_CHEESE, eBlockType_DOLLBOX, eBlockType_CRAB,
           eBlockType_DINOEGG, eBlockType_BUTTON, eBlockType_TOXIC_SLIME, eBlockType_MONEY_JAR, eBlockType_COLORBULB,
           eBlockType_VIMP, eBlockType_MAX);

// Numbered like the colour blocks.
NAMED_ENUM(eColorType, eColorType_NONE, eColorType_RED, eColorType_ORANGE, eColorType_YELLOW, eColorType_GREEN,
           eColorType_BLUE, eColorType_PURPLE);

NAMED_ENUM(eSpecial, eSpecial_NONE, eSpecial_VERTICAL, eSpecial_HORIZONTAL, eSpecial_BOMB, eSpecial_MIRRORBALL);

// The special that a block's present group would make.
NAMED_ENUM(eMathingState, eMathingState_NONE, eMathingState_FIREWORK, eMathingState_BOMB, eMathingState_MIRRORBALL);

NAMED_ENUM(eSodaBottleDirection, eSodaBottleDirection_NONE, eSodaBottleDirection_UP, eSodaBottleDirection_RIGHT,
           eSodaBottleDirection_LEFT);

NAMED_ENUM(eLinkDirection, eLinkDirection_NONE, eLinkDirection_UP, eLinkDirection_DOWN, eLinkDirection_LEFT,
           eLinkDirection_RIGHT);

constexpr bool IsColour(eBlockType type) {
    return type >= eBlockType_RED && type <= eBlockType_PURPLE;
}

// Large objects of any shape, whose pieces each have their own picture and hit points.
constexpr bool IsJoinedKind(eBlockType type) {
    return type == eBlockType_BILLBOARD || type == eBlockType_STONE_WALL || type == eBlockType_BUTTON;
}

// NONE for an obstacle.
constexpr eColorType ColourOf(eBlockType type) {
    return IsColour(type) ? static_cast<eColorType>(type) : eColorType_NONE;
}

// Bottles, pins and walls come in red, yellow, green and blue, numbered 1 to 4 in their pictures. -1 for the others.
constexpr int FourColourNumber(eColorType colour) {
    switch (colour) {
        case eColorType_RED:
            return 1;
        case eColorType_YELLOW:
            return 2;
        case eColorType_GREEN:
            return 3;
        case eColorType_BLUE:
            return 4;
        default:
            return -1;
    }
}

// What a block is. A stage file has one for each cell, and each block on the board owns a copy.
struct FrizoBlockInfo {
    eBlockType type = eBlockType_NONE;
    // An obstacle's colour, or its side or variant. A block that was drawn at random leaves it NONE: compare `type`.
    eColorType colorType = eColorType_NONE;
    eMathingState eMathing = eMathingState_NONE;
    eSodaBottleDirection eSodaType = eSodaBottleDirection_NONE;
    eColorType colorTypeBulb = eColorType_RED;
    eSpecial special = eSpecial_NONE;
    bool bIsLast = false;  // A special made by the end-of-stage bonus.
    bool bIsLarge = false;
    int nXScale = 1;
    int nYScale = 1;
    bool bIsGravity = true;
    int nHP = 1;
    std::vector<eColorType> lColorBottle;        // The pins of a bowling alley of several colours.
    std::vector<eLinkDirection> lLinkDirection;  // Where the other pieces of its hedge, wall or button touch it.
    int nGroupIndex = -1;                        // Shared by the pieces of a large object.
    bool bIsLargeStart = false;                  // The anchor of a large object.
    int nSodaIndex = -1;
    int nStoneWallIndex = -1;
    int nButtonIndex = -1;
    int nCreateUniqueKey = 0;    // A block's identity; its object is pooled, so its address is none.
    bool bAfterGravity = false;  // Whether a money jar falls once it is open.

    FrizoBlockInfo() = default;
    explicit FrizoBlockInfo(eBlockType bType) : type(bType), colorType(ColourOf(bType)) {}

    // Both keep the hit points, the indexes of bottles, walls and buttons, and the unique key.
    void Init() { Init(FrizoBlockInfo()); }
    void Init(const FrizoBlockInfo& info);
    FrizoBlockInfo Clone() const { return *this; }

    bool IsMatchBlock() const { return IsColour(type); }
    bool IsSpecial() const { return IsMatchBlock() && special != eSpecial_NONE; }
    // A piece of a large object other than its anchor.
    bool IsFollower() const { return bIsLarge && !bIsLargeStart; }
    bool DrawsItself() const { return !IsFollower() || IsJoinedKind(type); }
    bool IsLinked(eLinkDirection side) const { return std::ranges::count(lLinkDirection, side) > 0; }
    // Whether it falls once a jail or a wall lets it go. Fixed obstacles stay, and so do spilt jam and a shut money
    // jar.
    bool FallsWhenFreed() const;

    JSON_FIELDS(type, colorType, eMathing, eSodaType, colorTypeBulb, special, bIsLast, bIsLarge, nXScale, nYScale,
                bIsGravity, nHP, lColorBottle, lLinkDirection, nGroupIndex, bIsLargeStart, nSodaIndex, nStoneWallIndex,
                nButtonIndex, nCreateUniqueKey, bAfterGravity)
};

}  // namespace frizo
