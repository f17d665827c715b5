/*
 * Turns the symbols of a stage's grid into block records. Legend maps a symbol to words, Read
 * feeds the words of a token's symbols to WrittenCell::AddWord, and the cell gathers what they
 * say. Nothing is judged while the words come in, beyond whether they are known, since a colour
 * may come before or after its kind. WrittenCell::Block then settles the type, looks up its rules
 * with KindOf and checks hit points, colours and direction against them.
 */
#include "bake/stages/legend.h"

#include <fmt/format.h>

#include "bake/stages/kinds.h"
#include "engine/core/parse.h"

namespace bake {
namespace {

using namespace frizo;

constexpr size_t kMaxPins = 4;
constexpr std::string_view kDigits = "0123456789";

// The meanings are words for AddWord. An empty one adds nothing, so "." leaves a cell without a
// block, and it can still fill a place in a row.
constexpr std::pair<char, std::string_view> kUsualSymbols[] = {
    {'.', ""},           {'_', "hole"},   {'+', "piece"},      {'^', "spawn"},    {'~', "plain"},
    {'!', "exit"},       {'R', "red"},    {'O', "orange"},     {'Y', "yellow"},   {'G', "green"},
    {'B', "blue"},       {'P', "purple"}, {'-', "horizontal"}, {'|', "vertical"}, {'*', "bomb"},
    {'@', "mirrorball"}, {'<', "left"},   {'>', "right"},      {'o', "bubble"},   {'j', "jail"},
    {'g', "goldcage"},   {'x', "box"},    {'b', "ball"},       {'d', "doll"},     {'m', "metalbox"},
};

constexpr std::pair<std::string_view, eCellType> kCellWords[] = {
    {"hole", eCellType_EMPTY}, {"plain", eCellType_BASE}, {"spawn", eCellType_CREATE}, {"exit", eCellType_OUT}};

// What a kind turns into when it is given a colour.
constexpr std::pair<eBlockType, eBlockType> kColouredKinds[] = {{eBlockType_LAYERBOX, eBlockType_COLOR_BOX},
                                                                {eBlockType_BALL, eBlockType_COLOR_BALL},
                                                                {eBlockType_BULB, eBlockType_COLORBULB}};

// Leaves the value as it was when the word does not match, so AddWord can try one enum after
// another without losing what earlier words have set.
template <class Enum>
bool ReadEnum(std::string_view word, Enum& value) {
    const std::optional<Enum> read = engine::ParseEnum<Enum>(word);
    value = read.value_or(value);
    return read.has_value();
}

void CheckColours(const WrittenCell& cell, const Kind& kind, const std::string& name, const Line& line) {
    // Bowling pins may name a colour for each pin; the other coloured kinds take one.
    const size_t most = kind.colours == Kind::NoColour ? 0 : kind.type == eBlockType_BOWLINGPIN ? kMaxPins : 1;
    if (cell.colours.size() > most) {
        line.Fail(fmt::format("{} takes at most {} colours", name, most));
    }
    // "mixed" is stored as eColorType_NONE. It counts towards the limit above but not as a colour
    // here, so a kind with AnyOrNone accepts it and one with OneOfSix does not.
    const bool hasColour = !cell.colours.empty() && cell.colours.front() != eColorType_NONE;
    if (!hasColour && (kind.colours == Kind::OneOfSix || kind.colours == Kind::OneOfFour)) {
        line.Fail(name + " needs a colour");
    }
    const auto isUndrawn = [](eColorType colour) { return FourColourNumber(colour) < 0; };
    if (kind.colours == Kind::OneOfFour && std::ranges::any_of(cell.colours, isUndrawn)) {
        line.Fail(name + " comes only in red, yellow, green and blue");
    }
}

void SetHitPointsAndGravity(FrizoBlockInfo& block, const WrittenCell& cell, const Kind& kind, const Line& line) {
    const std::string name = engine::EnumName(block.type);
    // Without a number a soda bottle gets 10 hit points, and a written one must lie between 1 and
    // 99.
    block.nHP = cell.number.value_or(kind.usualHP);
    if (block.nHP < kind.minHP || block.nHP > kind.maxHP) {
        line.Fail(fmt::format("{} has {} to {} hit points, not {}", name, kind.minHP, kind.maxHP, block.nHP));
    }
    // An absent value does not equal true, so this refuses a written "falls" and lets a silent
    // cell pass. The reverse, "fixed" on a kind that falls, is allowed.
    if (kind.gravity == Kind::Fixed && cell.falls == true) {
        line.Fail(name + " is fixed and cannot fall");
    }
    // A jar written with 1 hit point stays put unless the cell says "falls", while one with the
    // usual 2 falls.
    const bool isSpiltJam = block.type == eBlockType_JAR && block.nHP == 1;
    block.bIsGravity = cell.falls.value_or(kind.gravity == Kind::Falls && !isSpiltJam);
    // A money jar is a fixed kind, so bIsGravity is false for it. This second flag is set unless
    // the cell says "fixed".
    block.bAfterGravity = block.type == eBlockType_MONEY_JAR && cell.falls.value_or(true);
}

void SetDirection(FrizoBlockInfo& block, eSodaBottleDirection direction, const Line& line) {
    // These two kinds store their facing in colorType: red for right, none for left or for no
    // direction. They take no colours, so nothing is overwritten. Up is left to the last branch,
    // which refuses it.
    const bool facesASide = block.type == eBlockType_CRAZYCOW || block.type == eBlockType_BUBBLE_GUN;
    if (block.type == eBlockType_SODA_BOTTLE) {
        block.eSodaType = direction;
        if (direction == eSodaBottleDirection_NONE) {
            line.Fail("a soda bottle needs a direction: left, right or up");
        }
    } else if (facesASide && direction != eSodaBottleDirection_UP) {
        block.colorType = direction == eSodaBottleDirection_RIGHT ? eColorType_RED : eColorType_NONE;
    } else if (direction != eSodaBottleDirection_NONE) {
        line.Fail(engine::EnumName(block.type) + " cannot face that way");
    }
}

}  // namespace

// Later words replace earlier ones, except colours, which add up. The order of the tests matters:
// eBlockType has a RED of its own, so colours are tried before kinds, and "red" lands among the
// colours, where BlockType looks for it.
void WrittenCell::AddWord(std::string_view word, const Line& line) {
    const auto cellWord = std::ranges::find(kCellWords, word, [](const auto& row) { return row.first; });
    if (const std::optional<int> value = engine::ParseInt(word)) {
        number = value;
    } else if (cellWord != std::end(kCellWords)) {
        cellType = cellWord->second;
    } else if (const auto colour = engine::ParseEnum<eColorType>(word)) {
        colours.push_back(*colour);
    } else if (word == "steel") {
        colours.push_back(eColorType_PURPLE);
    } else if (word == "mixed") {
        colours.push_back(eColorType_NONE);
    } else if (word == "falls" || word == "fixed") {
        falls = word == "falls";
    } else if (word == "end") {
        isEnd = true;
    } else if (word == "piece") {
        isPiece = true;
    } else if (!ReadEnum(word, front) && !ReadEnum(word, special) && !ReadEnum(word, direction) &&
               (!ReadEnum(word, kind) || kind == eBlockType_MAX)) {
        line.Fail(fmt::format("unknown word \"{}\"", word));
    }
}

eBlockType WrittenCell::BlockType() const {
    if (kind == eBlockType_NONE) {
        // A special needs a colour block to carry it, so "bomb" with no colour gives a red one.
        const eBlockType colourless = special != eSpecial_NONE ? eBlockType_RED : eBlockType_NONE;
        // The cast relies on the colours having the same numbers in eColorType as in eBlockType.
        return colours.empty() ? colourless : static_cast<eBlockType>(colours.front());
    }
    const eBlockType plain = kind == eBlockType_BOX ? eBlockType_LAYERBOX : kind;
    const auto coloured = std::ranges::find(kColouredKinds, plain, [](const auto& row) { return row.first; });
    // A box without a colour is a LAYERBOX, and with red it becomes a COLOR_BOX. Kinds without a
    // row in the table keep their type, whatever the colour.
    return !colours.empty() && coloured != std::end(kColouredKinds) ? coloured->second : plain;
}

FrizoBlockInfo WrittenCell::Block(const Line& line) const {
    FrizoBlockInfo block(BlockType());
    // Looked up by the final type, since a coloured box has other rules than a plain one: 1 hit
    // point instead of up to 4.
    const Kind& rules = KindOf(block.type);
    SetHitPointsAndGravity(block, *this, rules, line);
    // Relies on the order of the enum, in which the colour blocks come no later than PURPLE.
    if (block.type <= eBlockType_PURPLE) {
        block.special = special;
    } else if (special != eSpecial_NONE) {
        line.Fail("only a colour block can carry a special");
    } else {
        CheckColours(*this, rules, engine::EnumName(block.type), line);
    }
    // One colour goes to colorType and leaves the hit points alone, so bowling pins in a single
    // colour keep their usual 4. With several, the list is stored and its length replaces the hit
    // points: three colours give 3.
    if (colours.size() == 1) {
        block.colorType = colours.front();
    } else if (block.type == eBlockType_BOWLINGPIN) {
        block.lColorBottle = colours;
        block.nHP = static_cast<int>(colours.size());
    } else if (!colours.empty()) {
        line.Fail("a block has one colour");
    }
    if (block.type == eBlockType_COLORBULB) {
        block.colorTypeBulb = block.colorType;
    }
    SetDirection(block, direction, line);
    block.bIsLarge = rules.shape != Kind::Single;
    block.bIsLargeStart = block.bIsLarge;
    block.nXScale = block.nYScale = rules.shape == Kind::Square ? 2 : 1;
    return block;
}

Legend::Legend() : meanings(std::begin(kUsualSymbols), std::end(kUsualSymbols)) {}

void Legend::Define(char symbol, std::string_view words, const Line& line) {
    if (kDigits.find(symbol) != kDigits.npos) {
        line.Fail("a digit cannot be a symbol");
    }
    // A trial cell that is thrown away. It makes an unknown word fail at the line that defines the
    // symbol and not at a grid row that uses it.
    WrittenCell tried;
    for (const std::string_view word : engine::SplitWords(words)) {
        tried.AddWord(word, line);
    }
    meanings[symbol] = words;
}

WrittenCell Legend::Read(std::string_view token, const Line& line) const {
    WrittenCell cell;
    while (!token.empty()) {
        // Takes a whole run of digits at once, so "x3" is a box with the number 3, and "12" is
        // twelve and not a 1 replaced by a 2.
        if (const std::string_view digits = token.substr(0, token.find_first_not_of(kDigits)); !digits.empty()) {
            cell.AddWord(digits, line);
            token.remove_prefix(digits.size());
            continue;
        }
        const auto meaning = meanings.find(token.front());
        if (meaning == meanings.end()) {
            // The loop below uses the meaning without another check, so it relies on Fail not
            // returning.
            line.Fail(fmt::format("the legend has no symbol '{}'", token.front()));
        }
        const eBlockType kindBefore = cell.kind;
        for (const std::string_view word : engine::SplitWords(meaning->second)) {
            cell.AddWord(word, line);
        }
        // Remembers the symbol that changed the kind, so a colour symbol beside it does not affect
        // which pieces are joined later.
        cell.kindSymbol = cell.kind != kindBefore ? token.front() : cell.kindSymbol;
        token.remove_prefix(1);
    }
    return cell;
}

}  // namespace bake
