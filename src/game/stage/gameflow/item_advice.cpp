/*
 * Picks the item to recommend by playing it out on lists of cells, without changing a block on the
 * board. JudgeBestItem asks for the hammer first, then the shuffle, and compares rows and columns
 * only when neither applies. A line is scored in two ways: by the cells it strikes itself, or with
 * everything that the struck specials and the toy rocket set off after it. In both, AddStruck
 * builds the list of cleared cells that the later steps search and add up.
 */
#include "game/stage/gameflow/item_advice.h"

#include "game/stage/gameflow/board_queries.h"
#include "game/stage/gameflow/game_manager.h"
#include "game/stage/gameflow/mission_board.h"
#include "game/stage/gameflow/rules/colour_group.h"

namespace frizo {

using namespace flow;

namespace {

using Advice = eIngmaeItemRecommandState;

// Each item joins the judgement from its own level on. At level 13 only the hammer is tried, at 15
// the hammer and the rows, and from 21 on everything.
constexpr int kCarLevel = 14;
constexpr int kIronLevel = 18;
constexpr int kShuffleLevel = 21;

bool Has(const CellList& cells, Handle<FrizoCell> cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// A null handle means that no cell passed the test, so callers check the result before they use
// it.
template <class Test>
Handle<FrizoCell> First(const CellList& cells, Test test) {
    const auto found = std::ranges::find_if(cells, test);
    return found != cells.end() ? *found : nullptr;
}

Handle<FrizoCell> FirstHolding(const CellList& cells, eBlockType type) {
    return First(cells, [type](Handle<FrizoCell> cell) { return Is(BlockIn(cell), type); });
}

int PlainScore(const FrizoBlockInfo& info) {
    return FrizoGameManager::GetScoreWithBlock(info, eSpecialMatchType_NONE);
}

// Only a goal with exactly one item left qualifies. A count of 0 or below is turned away just like
// a count of 2.
bool OneBlowFinishes(const FrizoMissionBoard::MissionBoardInfo& goal) {
    if (goal.snRemainCount != 1) {
        return false;
    }
    // A cell goal needs a cell of its kind that also holds a block for the hammer to hit.
    if (goal.CellInfo) {
        return AnyCell(
            [&](Handle<FrizoCell> cell) { return BlockIn(cell) && cell->cellInfo.subType == goal.CellInfo->subType; });
    }
    // BlockInfo can be read without a check here, since a row without CellInfo has it set.
    switch (const eBlockType type = goal.BlockInfo->type) {
        case eBlockType_DOLL:
        case eBlockType_DOLLBOX:
        case eBlockType_VIMP:
        case eBlockType_GIANT_DOLL:
            return false;
        case eBlockType_PIGEON:
            return true;
        default:
            // The first block of the type speaks for the goal: it has to be on its last hit point.
            const Handle<FrizoCell> cell = FirstHolding(AllCells(), type);
            return cell && cell->linkBlock->blockInfo.nHP == 1;
    }
}

bool CheckIngameItemRecommand_Hammer(const FrizoMissionBoard& goals) {
    return std::ranges::any_of(goals.lMissionBoardInfo, OneBlowFinishes);
}

// When the board offers one group at most.
bool CheckIngameItemRecommand_Shuffle() {
    // Counts the plain blocks that belong to some group, then compares that with the size of the
    // first group. If both are equal, that group is the only one. Groups of 3 and 2 give 5 against
    // 3, so no shuffle is advised. The test for an empty list has to come before front().
    const CellList plain = CellsWhere([](Handle<FrizoCell> cell) { return IsPlain(FreeBlockIn(cell)); });
    CellList grouped = plain;
    std::erase_if(grouped, [](Handle<FrizoCell> cell) { return ColourGroup(cell).Size() == 0; });
    return !plain.empty() && (grouped.empty() || ColourGroup(grouped.front()).Size() == std::ssize(grouped));
}

// A coloured block counts whatever its hit points, while another block counts only on its last
// one, so an obstacle with nHP 2 adds 0. Dolls add nothing here because CheckGettableObjectScore
// scores them by whether they get out.
int ExpextSocre(Handle<FrizoCell> bCell) {
    const FrizoBlockBase* const block = FreeBlockIn(bCell);
    if (!block || Is(block, eBlockType_DOLL) || Is(block, eBlockType_GIANT_DOLL) || Is(block, eBlockType_TOYROCKET)) {
        return 0;
    }
    return IsColour(block) || block->blockInfo.nHP == 1 ? PlainScore(block->blockInfo) : 0;
}

// Whether clearing those cells lets an object in that place reach an exit of its column.
bool OpensWayOut(const CellList& cleared, int x, int y) {
    const Handle<FrizoCell> exit = First(
        cleared, [x](Handle<FrizoCell> cell) { return cell->pCoord.x == x && cell->cellInfo.type == eCellType_OUT; });
    if (!exit || exit->pCoord.y >= y) {
        return static_cast<bool>(exit);
    }
    // Every row between the object and the exit has to be cleared, the object's own included. From
    // y 3 with the exit at 0, rows 3, 2 and 1 are looked up; the exit was found among the cleared
    // cells already.
    for (int row = y; row > exit->pCoord.y; --row) {
        if (!Has(cleared, CellAt(x, row))) {
            return false;
        }
    }
    return true;
}

// The cell must hold a block, which is true of the cells that AddStruck lets into a list. A bomb
// at (4, 4) strikes columns 3 to 5 of rows 3 to 5, and a mirror ball strikes the blocks of its own
// type.
CellList StruckBySpecial(Handle<FrizoCell> cell) {
    const auto [x, y] = cell->pCoord;
    const FrizoBlockInfo& info = cell->linkBlock->blockInfo;
    switch (info.special) {
        case eSpecial_HORIZONTAL:
            return Row(y);
        case eSpecial_VERTICAL:
            return Column(x);
        case eSpecial_BOMB:
            return CellsIn(x - 1, y - 1, x + 1, y + 1);
        case eSpecial_MIRRORBALL:
            return CellsWhere([&](Handle<FrizoCell> other) { return Is(BlockIn(other), info.type); });
        default:
            return {};
    }
}

// Keeps each cell in the list once. That stops a block from being scored twice, and it ends the
// chain of specials, since two rockets that strike each other add nothing new the second time.
void AddStruck(CellList& cleared, const CellList& struck) {
    for (const Handle<FrizoCell> cell : struck) {
        if (OpenBlockIn(cell) && !Has(cleared, cell)) {
            cleared.push_back(cell);
        }
    }
}

// Adds what the specials and the toy rocket among the cleared cells would clear in their turn.
void CheckUseItemAfterRemoveExtraBlock(CellList& cleared) {
    // The list grows while it is walked, so the loop goes by index and reads the size anew;
    // iterators would not survive push_back.
    for (size_t next = 0; next < cleared.size(); ++next) {
        // Looked up again on every pass, because cells added by a special may have opened the
        // rocket's way since. Any addition brings at least one more pass, so the last look sees
        // the complete list.
        const Handle<FrizoCell> rocket = FirstHolding(cleared, eBlockType_TOYROCKET);
        if (rocket && OpensWayOut(cleared, rocket->pCoord.x, rocket->pCoord.y)) {
            AddStruck(cleared, Column(rocket->pCoord.x));
        }
        AddStruck(cleared, StruckBySpecial(cleared[next]));
    }
}

// The anchor is the corner with the lowest x and y of a 2 by 2 doll. One struck piece is enough to
// touch it, but both of its columns need a way out: for an anchor at (3, 5), the ways from (3, 6)
// and (4, 6).
bool FreesGiantDoll(const CellList& cleared, const FrizoCell& anchor) {
    const auto [x, y] = anchor.pCoord;
    const bool isStruck =
        std::ranges::any_of(CellsIn(x, y, x + 1, y + 1), [&](Handle<FrizoCell> piece) { return Has(cleared, piece); });
    return isStruck && OpensWayOut(cleared, x, y + 1) && OpensWayOut(cleared, x + 1, y + 1);
}

// The dolls that would reach an exit.
int CheckGettableObjectScore(const CellList& cleared) {
    int score = 0;
    const Handle<FrizoCell> doll = FirstHolding(cleared, eBlockType_DOLL);
    if (doll && OpensWayOut(cleared, doll->pCoord.x, doll->pCoord.y)) {
        score += PlainScore(doll->linkBlock->blockInfo);
    }
    for (const Handle<FrizoCell> cell : AllCells()) {
        const FrizoBlockBase* const giant = OpenBlockIn(cell);
        // Only the piece flagged as the start is judged, so a doll that spans several cells scores
        // once.
        if (Is(giant, eBlockType_GIANT_DOLL) && giant->blockInfo.bIsLargeStart && FreesGiantDoll(cleared, *cell)) {
            score += PlainScore(giant->blockInfo);
        }
    }
    return score;
}

int ScoreOfLine(const CellList& line, bool bIsImmediately) {
    CellList cleared;
    AddStruck(cleared, line);
    int score = 0;
    // The chain has to be followed before the dolls are judged, as the cells it adds may be the
    // ones that open their way.
    if (!bIsImmediately) {
        CheckUseItemAfterRemoveExtraBlock(cleared);
        score = CheckGettableObjectScore(cleared);
    }
    for (const Handle<FrizoCell> cell : cleared) {
        score += ExpextSocre(cell);
    }
    return score;
}

// Takes Row or Column as the line and returns the best score among all indices, or 0 if no line
// scores above that.
int BestScore(CellList (*line)(int), bool bIsImmediately) {
    int best = 0;
    for (int index = 0; index < kBoardSize; ++index) {
        best = std::max(best, ScoreOfLine(line(index), bIsImmediately));
    }
    return best;
}

int CheckScore_CarItem(int level, bool bIsImmediately) {
    return level >= kCarLevel ? BestScore(Row, bIsImmediately) : 0;
}

int CheckScore_IronItem(int level, bool bIsImmediately) {
    return level >= kIronLevel ? BestScore(Column, bIsImmediately) : 0;
}

// Of equal scores, the first wins.
Advice CheckIngameItemRecommand_CarNIron(int level) {
    using Choice = std::pair<Advice, int>;
    // NONE leads with 0, so an item must score above 0 to be recommended. An item whose level is
    // not reached scores 0 and drops out the same way.
    const Choice choices[] = {{Advice::NONE, 0},
                              {Advice::Car1, CheckScore_CarItem(level, false)},
                              {Advice::Iron1, CheckScore_IronItem(level, false)},
                              {Advice::Car2, CheckScore_CarItem(level, true)},
                              {Advice::Iron2, CheckScore_IronItem(level, true)}};
    return std::ranges::max(choices, {}, &Choice::second).first;
}

}  // namespace

Advice JudgeBestItem(int level, const FrizoMissionBoard& goals) {
    if (level >= kFirstAdvisedLevel && CheckIngameItemRecommand_Hammer(goals)) {
        return Advice::Hammer;
    }
    if (level >= kShuffleLevel && CheckIngameItemRecommand_Shuffle()) {
        return Advice::Shuffle;
    }
    // Needs no level check of its own, since both score functions return 0 below their item's
    // level.
    return CheckIngameItemRecommand_CarNIron(level);
}

}  // namespace frizo
