/*
 * Turns the text of a stage file into a StageFile, or refuses it with a reason. Control runs down
 * through Read: the text is cut into lines, two of them are deciphered and parsed, and then the
 * grid and the walls are checked. Each helper reports trouble by throwing through Refuse, without
 * knowing the file's name, which Read adds at the end. The board builder indexes the grid without
 * bounds checks of its own, so it leans on what is refused here.
 */
#include "game/stage/board/stage_file.h"

#include "game/foundation/util.h"

namespace frizo {
namespace {

// The ice template has this many pieces on each side of its middle 2 x 2.
constexpr int kMaxIceExtent = 7;

// A number read from a file need not be the value of any member.
template <NamedEnum E>
bool IsEnumMember(E value) {
    return std::ranges::count(EnumTableOf<E>().Members(), static_cast<int>(value), &EnumTable::Member::value) > 0;
}

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw StageFileError(fmt::format(reason, std::forward<Args>(args)...));
}

std::vector<std::string> LinesOf(std::string_view text) {
    return Split(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
}

// Line numbers count from 1, as in the messages, so number 2 reads lines[1].
template <class Record>
Record ReadLine(const std::vector<std::string>& lines, size_t number) {
    if (lines.size() < number) {
        Refuse("line {} is missing", number);
    }
    const std::optional<std::string> json = Util::Decrypt(lines[number - 1], VALUE::SECRET_KEY);
    if (!json) {
        Refuse("line {} does not decipher", number);
    }
    std::string error;
    std::optional<Record> record = FromJson<Record>(*json, &error);
    if (!record) {
        Refuse("line {} does not parse: {}", number, error);
    }
    return std::move(*record);
}

StartGrid ParsingStageDisposeInfos(const std::vector<FrizoStageDisposeInfo>& elements) {
    StartGrid grid;
    // Too few cells are refused before the loop indexes them; elements beyond the grid's size are
    // ignored.
    if (elements.size() < grid.values.size()) {
        Refuse("it has {} cells in place of {}", elements.size(), grid.values.size());
    }
    for (size_t index = 0; index < grid.values.size(); ++index) {
        grid.values[index] = elements[index].Clone();
    }
    return grid;
}

void CheckGrid(const StartGrid& grid) {
    if (std::ranges::all_of(grid.values, [](const auto& info) { return info.frizoCellInfo.type == eCellType_EMPTY; })) {
        Refuse("it has no real cell");
    }
    for (const Point at : kAllPoints) {
        const FrizoBlockInfo& block = grid[at].blockInfo;
        const FrizoCellInfo& cell = grid[at].frizoCellInfo;
        // eBlockType_MAX is a member of the enum's table, so it needs a test of its own.
        const bool isKnown = IsEnumMember(block.type) && block.type != eBlockType_MAX &&
                             IsEnumMember(block.colorType) && IsEnumMember(block.special) &&
                             IsEnumMember(block.eSodaType) && IsEnumMember(cell.type) && IsEnumMember(cell.subType);
        if (!isKnown) {
            Refuse("what stands at {} is of no known kind", at.ToString());
        }
        const auto isOffGrid = [at](Point offset) { return !(at + offset).IsOnBoard(); };
        // FormLargeGroups writes to each follower's place without a bounds check, so a piece off
        // the grid has to be caught here.
        if (block.bIsLargeStart && std::ranges::any_of(FollowerOffsets(block), isOffGrid)) {
            Refuse("the large object at {} has pieces off the grid", at.ToString());
        }
    }
}

void CheckWall(const FrizoWallInfo& wall) {
    // The braces choose the overload that returns a pair of values, not references to temporaries.
    const auto [least, most] = std::minmax({wall.nLeftXCount, wall.nRightXCount, wall.nUpYCount, wall.nDownYCount});
    // The last case takes blinds and also eWallType_NONE, so a wall without a kind must still have
    // a blind's hit points.
    const bool sizeFits = wall.eType == eWallType_ICEWALL        ? least >= 0 && most <= kMaxIceExtent
                          : wall.eType == eWallType_CONCREREWALL ? true
                                                                 : wall.nHP >= 1 && wall.nHP <= yCellCount;
    if (!sizeFits || !wall.pCoord.IsOnBoard() || !wall.TopLeft().IsOnBoard() || !wall.BottomRight().IsOnBoard()) {
        Refuse("the wall at {} does not fit the grid", wall.pCoord.ToString());
    }
}

}  // namespace

StageFile StageFile::Read(std::string_view name, std::string_view text) {
    try {
        const std::vector<std::string> lines = LinesOf(text);
        StageFile file{ReadLine<FrizoStageInfo>(lines, 2),
                       ParsingStageDisposeInfos(ReadLine<std::vector<FrizoStageDisposeInfo>>(lines, 3))};
        CheckGrid(file.stageDisposeInfos);
        std::ranges::for_each(file.stageInfo.lWallInfo, CheckWall);
        return file;
    } catch (const StageFileError& reason) {
        Refuse("The stage file {} is refused: {}", name, reason.what());
    }
}

}  // namespace frizo
