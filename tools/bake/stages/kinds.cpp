/*
 * Keeps the rules that a stage's blocks are held to: whether they fall, their hit points, colours
 * and shape. KindOf answers with a row of a constant table, or with one shared plain row for the
 * types that have none. LeavesThroughExit is a separate list, which helps decide whether a stage
 * needs exits.
 */
#include "bake/stages/kinds.h"

namespace bake {
namespace {

using namespace frizo;
using enum Kind::Gravity;
using enum Kind::Shape;
using enum Kind::Colours;

// Takes the defaults of Kind: exactly 1 hit point, no colour and a single cell.
constexpr Kind kPlain{eBlockType_NONE, Falls};

// The kinds that are not listed are plain.
constexpr Kind kKinds[] = {
    {eBlockType_DOLL, Falls, 1, 1, 1, AnyOrNone},
    {eBlockType_GIANT_DOLL, Falls, 1, 1, 1, NoColour, Square},
    {eBlockType_PIGEON, Fixed, 1, 1, 1, AnyOrNone},
    {eBlockType_COLOR_BALL, Falls, 1, 1, 1, OneOfSix},
    {eBlockType_BULB, Falls, 2, 1, 2},
    {eBlockType_BUBBLE_GUM, Fixed},
    {eBlockType_COLOR_BOX, Fixed, 1, 1, 1, OneOfSix},
    {eBlockType_LAYERBOX, Fixed, 1, 1, 4},
    {eBlockType_CHOCOLATE, Fixed, 9, 1, 9, NoColour, Square},
    {eBlockType_PAINT, Falls, 1, 1, 1, AnyOrNone},
    {eBlockType_KING_PINATA, Fixed, 5, 1, 5, NoColour, Square},
    {eBlockType_SNAILBRO, Falls, 2, 2, 2},
    {eBlockType_BOWLINGPIN, Fixed, 4, 1, 4, OneOfFour, Square},
    {eBlockType_AVOCADO, Falls, 3, 1, 3},
    {eBlockType_METALBOX, Fixed},
    {eBlockType_BUBBLE_GUN, Fixed},
    {eBlockType_JAR, Falls, 2, 1, 2},
    {eBlockType_SAFE, Falls, 2, 1, 2},
    {eBlockType_BILLBOARD, Fixed, 1, 1, 2, NoColour, Joined},
    {eBlockType_BALL_BASKET, Fixed},
    {eBlockType_CLAWCRANE, Fixed, 1, 1, 1, NoColour, Square},
    {eBlockType_CRAZYCOW, Fixed},
    {eBlockType_SODA_BOTTLE, Fixed, 10, 1, 99, OneOfFour, Bottle},
    {eBlockType_CAKE, Fixed, 1, 1, 1, NoColour, Square},
    {eBlockType_STONE_WALL, Fixed, 5, 1, 5, NoColour, Joined},
    {eBlockType_BERRYBUSH, Fixed},
    {eBlockType_PEA, Falls, 3, 1, 3},
    {eBlockType_CHEESE, Fixed, 2, 2, 2},
    {eBlockType_DOLLBOX, Falls, 4, 1, 4},
    {eBlockType_DINOEGG, Falls, 4, 1, 4},
    {eBlockType_BUTTON, Fixed, 3, 1, 3, AnyOrNone, Joined},
    {eBlockType_TOXIC_SLIME, Fixed},
    {eBlockType_MONEY_JAR, Fixed, 2, 2, 2, OneOfSix},
    {eBlockType_COLORBULB, Falls, 2, 1, 2, OneOfFour},
};

}  // namespace

// The reference stays valid, as both the table and the plain row are static. For an unlisted type
// the answer's own type is eBlockType_NONE and not the type asked for, so a check on Kind::type
// works just for listed kinds.
const Kind& KindOf(eBlockType type) {
    const Kind* const kind = std::ranges::find(kKinds, type, &Kind::type);
    return kind != std::end(kKinds) ? *kind : kPlain;
}

bool LeavesThroughExit(eBlockType type) {
    // Adding a type here also makes stages that hold it ask for an exit, through
    // StageDraft::NeedsExit.
    constexpr eBlockType kLeavers[] = {eBlockType_DOLL, eBlockType_GIANT_DOLL, eBlockType_DOLLBOX, eBlockType_TOYROCKET,
                                       eBlockType_VIMP};
    return std::ranges::count(kLeavers, type) > 0;
}

}  // namespace bake
