#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/files.h"
#include "game/stage/board/records/stage_info.h"

namespace bake {

// What the words of a legend or a goal say about one cell.
struct WrittenCell {
    std::optional<frizo::eCellType> cellType;  // Absent: the stage decides, by the cell's place.
    frizo::eSubCellType front = frizo::eSubCellType_None;
    frizo::eBlockType kind = frizo::eBlockType_NONE;
    char kindSymbol = 0;  // Touching pieces of one symbol make one hedge, stone wall or button.
    std::vector<frizo::eColorType> colours;
    frizo::eSpecial special = frizo::eSpecial_NONE;
    frizo::eSodaBottleDirection direction = frizo::eSodaBottleDirection_NONE;
    std::optional<int> number;
    std::optional<bool> falls;
    bool isEnd = false;
    bool isPiece = false;  // Covered by a large object that is written in another cell.

    void AddWord(std::string_view word, const Line& line);
    // The kind, with regard to the colour: a red box is a COLOR_BOX, and a colour alone is a colour block.
    frizo::eBlockType BlockType() const;
    frizo::FrizoBlockInfo Block(const Line& line) const;
};

// The meanings of the symbols in a grid: the usual ones, and those that a stage adds or replaces.
class Legend {
  public:
    Legend();

    void Define(char symbol, std::string_view words, const Line& line);
    // A cell is written as any number of symbols, and perhaps a number.
    WrittenCell Read(std::string_view token, const Line& line) const;

  private:
    std::map<char, std::string> meanings;
};

}  // namespace bake
