/*
 * Compiles the text of a stage into the game's stage file. SplitStages cuts a source at its
 * headings, and CompileStage takes one piece, picks its series, fills a StageDraft through
 * ReadBody and adds the usual values where the text is silent. ReadBody sorts the lines into rows,
 * legend and settings, and sends each setting through a table of keywords to its reader. The
 * readers take their words from a Words object and write into the shared draft. Their order
 * matters: the grid comes first, then the settings, the automatic cells and the goals, and last
 * the rules.
 */
#include <fmt/format.h>

#include "bake/stages/stage_draft.h"
#include "engine/core/parse.h"

namespace bake {
namespace {

using namespace frizo;

struct Series {
    std::string_view keyword;
    std::string_view bundle;
    std::string_view filePrefix;
};

constexpr Series kSeries[] = {
    {"stage", "frizostage", "FrizoStage"}, {"boss", "bossstage", "BossGame"}, {"checkmate", "checkmate", "CheckMate"}};

constexpr std::pair<std::string_view, eGoodsType> kItems[] = {{"hammer", eGoodsType_GAME_HAMMER},
                                                              {"car", eGoodsType_GAME_PUNCH},
                                                              {"weight", eGoodsType_GAME_IRON},
                                                              {"fan", eGoodsType_GAME_SHUFFLE}};

constexpr char kRowMark = ':';
constexpr int kUsualMoves = 25;
constexpr int kUsualWeight = 100;
// Multiplied by the moves of the stage: with the usual 25 moves the stars come at 500, 3000 and
// 6000.
constexpr std::array kUsualStarScoresPerMove{20, 120, 240};
// Written as a setting line, so that it goes through the same reader as a line of the source.
constexpr std::string_view kUsualColours = "colours R Y G B";

// The words of a line after its keyword, taken one by one.
class Words {
  public:
    // Keeps a reference to the line and views into its text, so the line must outlive this object.
    // It needs at least one word, which Keyword takes untested.
    explicit Words(const Line& line) : line(line), words(engine::SplitWords(line.text)) {}

    std::string_view Keyword() const { return words.front(); }
    bool AtEnd() const { return next == words.size(); }
    std::string_view Peek() const { return AtEnd() ? "" : words[next]; }

    std::string_view Word() {
        if (AtEnd()) {
            line.Fail("the line ends too early");
        }
        return words[next++];
    }

    // Fails on a missing word, on one that is no number and on a number below the least.
    int Number(int least = 1) {
        const std::optional<int> number = engine::ParseInt(Word());
        if (!number || *number < least) {
            line.Fail(fmt::format("expected a number from {} up", least));
        }
        return *number;
    }

    // "3,5" is column 3 of row 5.
    Point Place(std::string_view word) const {
        const auto isDigit = [](char symbol) { return symbol >= '1' && symbol <= '9'; };
        if (word.size() != 3 || !isDigit(word[0]) || word[1] != ',' || !isDigit(word[2])) {
            line.Fail(fmt::format("expected a cell from 1,1 to 9,9, not \"{}\"", word));
        }
        return {word[0] - '0', word[2] - '0'};
    }

    // The corners of "3,5" or "3,5-4,7".
    std::pair<Point, Point> Area(std::string_view word) const {
        const size_t dash = word.find('-');
        // Without a dash both corners are the whole word, which makes an area of one cell.
        // "3,5-4,7" is cut into "3,5" and "4,7".
        const std::pair corners{Place(word.substr(0, dash)), Place(dash == word.npos ? word : word.substr(dash + 1))};
        if (corners.first.x > corners.second.x || corners.first.y > corners.second.y) {
            line.Fail("an area goes from its top left to its bottom right cell");
        }
        return corners;
    }

    const Line& line;

  private:
    std::vector<std::string_view> words;
    size_t next = 1;
};

// Null means that the line is no heading. SplitStages uses this to find where a stage starts, so
// no setting may share a keyword with a series.
const Series* SeriesOf(const Line& line) {
    const Series* const series = std::ranges::find(kSeries, Words(line).Keyword(), &Series::keyword);
    return series != std::end(kSeries) ? series : nullptr;
}

// The cells come in the order of kAllPoints, not in one set by the area, and ReadPortal pairs its
// cells by that order. One hole in the area makes the whole line fail.
std::vector<Point> RealCells(StageDraft& stage, const Words& words, std::string_view area) {
    const auto [first, last] = words.Area(area);
    std::vector<Point> cells;
    for (const Point at : kAllPoints) {
        if (at.x >= first.x && at.x <= last.x && at.y >= first.y && at.y <= last.y) {
            cells.push_back(at);
            if (!stage.IsReal(at)) {
                words.line.Fail(at.ToString() + " is a hole");
            }
        }
    }
    return cells;
}

// "R G B50": a colour may be followed by its weight.
CreateMatchBlockInfo ReadColourTable(Words& words) {
    CreateMatchBlockInfo table;
    do {
        // A fresh Legend reads the entry, so symbols that the stage defines for its grid have no
        // effect here. In "R G B50" red and green get the usual 100 and blue gets 50; a weight of
        // 0 is refused.
        const WrittenCell entry = Legend().Read(words.Word(), words.line);
        if (!IsColour(entry.BlockType()) || entry.colours.size() != 1 || entry.number == 0) {
            words.line.Fail("a colour table lists R O Y G B P, each perhaps with a weight");
        }
        table.blockDataList.push_back({entry.BlockType(), entry.number.value_or(kUsualWeight)});
    } while (!words.AtEnd());
    return table;
}

void ReadMoves(StageDraft& stage, Words& words) {
    stage.file.stageInfo.turn = words.Number();
}

void ReadColours(StageDraft& stage, Words& words) {
    stage.file.stageInfo.createMatchBlockInfo = ReadColourTable(words);
}

void ReadStars(StageDraft& stage, Words& words) {
    for (int least = 1; int& score : stage.file.stageInfo.nStarGetScore) {
        score = words.Number(least);
        // Each score must be higher than the one before: after 500 the next is at least 501. The
        // first is at least 1, which lets CompileStage take a 0 as the sign that there was no such
        // line.
        least = score + 1;
    }
}

void ReadGoals(StageDraft& stage, Words& words) {
    // A comma at the end of a word closes a goal, and the next word opens another. A comma after
    // the last word adds no empty goal, since the loop ends first.
    for (bool isNew = true; !words.AtEnd();) {
        std::string_view word = words.Word();
        if (isNew) {
            stage.goals.push_back({{}, words.line});
        }
        isNew = word.ends_with(',');
        // The flag counts as 1 or 0 here, so exactly the comma is cut off.
        word.remove_suffix(isNew);
        stage.goals.back().what.AddWord(word, words.line);
    }
}

void ReadUnfilled(StageDraft& stage, Words& /*words*/) {
    stage.file.stageInfo.startFillBlock = false;
}

void ReadSpawn(StageDraft& stage, Words& words) {
    const std::string_view area = words.Word();
    if (area == "none") {
        // AddAutomaticCells runs after all settings, so the line may stand anywhere among them.
        stage.hasAutomaticSpawns = false;
        return;
    }
    const CreateMatchBlockInfo table = ReadColourTable(words);
    for (const Point at : RealCells(stage, words, area)) {
        stage.Cell(at).type = eCellType_CREATE;
        // Makes Spawns, too, look at this table instead of the stage's.
        stage.Cell(at).bIndependent = true;
        stage.Cell(at).createMatchBlockInfo = table;
    }
}

void ReadPortal(StageDraft& stage, Words& words) {
    const std::vector<Point> entries = RealCells(stage, words, words.Word());
    const std::vector<Point> exits = RealCells(stage, words, words.Word());
    if (entries.size() != exits.size()) {
        words.line.Fail("there must be as many ways out as ways in");
    }
    // The first entry leads to the first exit and so on: with "1,9-3,9 1,1-3,1" a block that
    // enters at 2,9 comes out at 2,1.
    for (size_t index = 0; index < entries.size(); ++index) {
        const Point entry = entries[index];
        if (stage.IsReal(entry + kStepDown)) {
            words.line.Fail(fmt::format("the portal entry {} needs a hole under it", entry.ToString()));
        }
        for (const auto& [at, type] :
             {std::pair(entry, eCellType_WARPIN), std::pair(exits[index], eCellType_WARPOUT)}) {
            // The type is written first and the old one tested after. As the entry is written
            // before its exit, a portal that leads to its own cell fails as well.
            if (std::exchange(stage.Cell(at).type, type) != eCellType_BASE) {
                words.line.Fail(at.ToString() + " is a spawn cell, an exit or a portal already");
            }
            // Both ends get a number made from the entry's place, by which PortalExit finds the
            // way out.
            stage.Cell(at).nWarpGroup = entry.x * yCellCount + entry.y;
        }
    }
}

void ReadWall(StageDraft& stage, Words& words) {
    FrizoWallInfo& wall = stage.file.stageInfo.lWallInfo.emplace_back();
    // CheckWalls needs this line at the same position as the wall.
    stage.wallLines.push_back(words.line);
    const auto [first, last] = words.Area(words.Word());
    const Point size{last.x - first.x + 1, last.y - first.y + 1};
    wall.pCoord = first;
    if (words.Keyword() == "blind") {
        wall.eType = eWallType_BLIND;
        wall.nHP = size.y;
        wall.bIsBlindTop = true;
        wall.ePosType = eBlindPos_TOP;
    } else {
        wall.eType = words.Keyword() == "ice" ? eWallType_ICEWALL : eWallType_CONCREREWALL;
        wall.eColorType = engine::ParseEnum<eColorType>(words.Word()).value_or(eColorType_NONE);
        wall.nHP = words.Number();
        // Ice is anchored at its first cell, concrete one step further in. The counts below leave
        // out two cells, so a width of 5 gives 3, and a width of 1 is held at 0 instead of going
        // negative.
        wall.pCoord = wall.eType == eWallType_ICEWALL ? first : first + Point::One;
        wall.nLeftXCount = wall.nUpYCount = 0;
        wall.nRightXCount = std::max(size.x - 2, 0);
        wall.nDownYCount = std::max(size.y - 2, 0);
        if (FourColourNumber(wall.eColorType) < 0) {
            words.line.Fail("a wall is red, yellow, green or blue");
        }
    }
    // One comparison covers the size rules of all three kinds: a wall that cannot fill the written
    // area ends at another cell.
    if (wall.BottomRight() != last) {
        words.line.Fail("ice is at least 2 x 2, concrete 3 x 3, and a blind one column wide");
    }
}

void ReadAttack(StageDraft& stage, Words& words) {
    // This line makes a boss stage for the rules, not the heading "boss". SupplyOf reads the flag
    // to let a toxic slime goal grow.
    stage.file.stageInfo.bIsBoss = true;
    stage.file.stageInfo.nBossIntervalTurn = words.Number();
    stage.file.stageInfo.nBossSummonCount = words.Number();
}

void Highlight(FrizoNewTutorialInfo& step, Point at, bool hasFinger) {
    const std::string key = fmt::format("FrizoHighlightCell_{}({},{})", step.nGroupIndex, at.x, at.y);
    FrizoTutorialHighlightInfo& cell = step.dHighlightCellInfo[key];
    // A cell may be named twice in one step. The old flag is read before the entry is replaced, so
    // a finger stays even if the cell is later listed without "tap".
    cell = {step.nGroupIndex, at, hasFinger || cell.bIsTouch, key};
    step.bIsHightCell = true;
}

void ReadStep(StageDraft& stage, Words& words) {
    FrizoStageInfo& info = stage.file.stageInfo;
    info.bIsTutorial = true;
    FrizoNewTutorialInfo& step = info.lTutorialInfo.emplace_back();
    // Counted after the step is added, so the first step has index 0.
    step.nGroupIndex = static_cast<int>(info.lTutorialInfo.size()) - 1;
    step.eMsgType = words.Keyword() == "popup" ? eTutorialMsgType_POPUP : eTutorialMsgType_MSGBOX;
    step.eTextBoxPos = words.Keyword() == "popup" ? eTutorialTextBoxPos_MIDDLE : eTutorialTextBoxPos_TOP;
    step.strMSG = words.Word();
    while (!words.AtEnd()) {
        const std::string_view word = words.Word();
        const auto item = std::ranges::find(kItems, word, [](const auto& row) { return row.first; });
        if (const auto place = engine::ParseEnum<eTutorialTextBoxPos>(word)) {
            step.eTextBoxPos = *place;
        } else if (item != std::end(kItems)) {
            step.eItemType = item->second;
        } else if (word == "goals") {
            step.bIsHightUI = true;
        } else if (word == "result") {
            step.bIsHightCell = true;
        } else {
            // "tap" takes the following word as its area, and any word not known above is read as
            // an area itself.
            for (const Point at : RealCells(stage, words, word == "tap" ? words.Word() : word)) {
                Highlight(step, at, word == "tap");
            }
        }
    }
    // Only a message box has to give the player something to touch. The word "goals" is not
    // enough, since it lights the display and no cell.
    if (step.eMsgType == eTutorialMsgType_MSGBOX && !step.bIsHightCell && step.eItemType == eGoodsType_NONE) {
        words.line.Fail("a step needs cells, \"result\" or an item for the player to touch");
    }
}

// Where several keywords share a reader, it asks for the keyword again to tell them apart.
constexpr std::pair<std::string_view, void (*)(StageDraft&, Words&)> kSettings[] = {
    {"moves", ReadMoves},       {"colours", ReadColours}, {"stars", ReadStars},   {"goals", ReadGoals},
    {"unfilled", ReadUnfilled}, {"spawn", ReadSpawn},     {"portal", ReadPortal}, {"ice", ReadWall},
    {"concrete", ReadWall},     {"blind", ReadWall},      {"attack", ReadAttack}, {"step", ReadStep},
    {"popup", ReadStep},
};

void ReadSetting(StageDraft& stage, const Line& line) {
    Words words(line);
    const auto setting = std::ranges::find(kSettings, words.Keyword(), [](const auto& row) { return row.first; });
    if (setting == std::end(kSettings)) {
        line.Fail(fmt::format("unknown setting \"{}\"", words.Keyword()));
    }
    setting->second(stage, words);
    // Readers may stop early, as ReadMoves does after one number; what they leave over is refused
    // here for all of them.
    if (!words.AtEnd()) {
        line.Fail(fmt::format("\"{}\" is one word too many", words.Peek()));
    }
}

void ReadBody(StageDraft& stage, std::span<const Line> lines) {
    Legend legend;
    // The usual colours go first, so a "colours" line of the stage replaces them. They carry the
    // heading's place for messages.
    std::vector<Line> settings{{std::string(kUsualColours), stage.heading.where}};
    for (const Line& line : lines) {
        if (line.text.front() == kRowMark) {
            // Three kinds of line: a row starts with the mark, a definition is one symbol followed
            // by " = ", and the rest are settings. All are sorted before use, so a symbol may be
            // defined below the rows.
            stage.rows.push_back(line);
        } else if (std::string_view(line.text).substr(1).starts_with(" = ")) {
            legend.Define(line.text.front(), std::string_view(line.text).substr(4), line);
        } else {
            settings.push_back(line);
        }
    }
    // The readers of areas ask whether a cell is a hole, so the grid must be there before them.
    // Goals come last because they count blocks and spawn cells, the automatic ones included.
    const CellSet chosen = ReadGrid(stage, legend);
    for (const Line& line : settings) {
        ReadSetting(stage, line);
    }
    AddAutomaticCells(stage, chosen);
    AddGoals(stage);
}

}  // namespace

std::vector<std::vector<Line>> SplitStages(const std::vector<Line>& lines) {
    std::vector<std::vector<Line>> stages;
    for (const Line& line : lines) {
        // Lines ahead of the first heading form a piece of their own, which CompileStage then
        // refuses at its first line.
        if (stages.empty() || SeriesOf(line)) {
            stages.emplace_back();
        }
        stages.back().push_back(line);
    }
    return stages;
}

CompiledStage CompileStage(const std::vector<Line>& lines, StageRules rules) {
    const Line& heading = lines.at(0);
    const Series* const series = SeriesOf(heading);
    if (!series) {
        heading.Fail("a stage starts with \"stage\", \"boss\" or \"checkmate\" and its number");
    }
    const int number = Words(heading).Number(0);

    StageDraft stage;
    stage.heading = heading;
    stage.rules = rules;
    FrizoStageInfo& info = stage.file.stageInfo;
    info.turn = kUsualMoves;
    info.alignToCenter = true;
    ReadBody(stage, std::span(lines).subspan(1));
    // Done after ReadBody, because the scores depend on the moves that the stage may set.
    if (info.nStarGetScore.front() == 0) {
        std::ranges::transform(kUsualStarScoresPerMove, info.nStarGetScore.begin(),
                               [&](int score) { return score * info.turn; });
    }
    if (rules == StageRules::Enforced) {
        CheckStage(stage);
    }
    return {heading, std::string(series->bundle), fmt::format("{}{}.txt", series->filePrefix, number),
            std::move(stage.file)};
}

}  // namespace bake
