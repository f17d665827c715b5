/*
 * Turns comma-separated text into rows that map column names to typed values. Whole text is first
 * cut into lines, each line into raw fields, and each field is then unescaped and read as an int,
 * a float or a string, in that order of preference. Both Read overloads share this path and differ
 * in which static member receives the first column's name, so a later read through the same
 * overload can replace what an earlier one left there.
 */
#include "game/foundation/resources/csv_reader.h"

#include <algorithm>

#include "game/foundation/basics/lenient_parse.h"
#include "game/foundation/prelude.h"

namespace frizo {
namespace {

constexpr char kQuote = '"';

// A comma separates when an even number of quotes follows it on the line.
std::vector<std::string> SplitFields(std::string_view line) {
    // Starting with one empty field gives even an empty line a front(), which ReadRows relies on.
    std::vector<std::string> fields(1);
    auto quotesAhead = std::ranges::count(line, kQuote);
    for (const char character : line) {
        quotesAhead -= character == kQuote;
        // For a,"b,c",d the first comma has 2 quotes ahead and splits, the second has 1 and is
        // kept as text, the third has 0 and splits. The quotes stay in the field.
        if (character == ',' && quotesAhead % 2 == 0) {
            fields.emplace_back();
        } else {
            fields.back() += character;
        }
    }
    return fields;
}

FrizoCSVReader::Value ReadValue(std::string text) {
    // For a text of nothing but quotes both searches find nothing, and the erasures leave it
    // empty.
    text.erase(0, text.find_first_not_of(kQuote));
    text.erase(text.find_last_not_of(kQuote) + 1);
    // Backslashes go first, so a tag written as <\/ br> is recognised too. The tag stands for a
    // line break because the text is cut into lines before any quote is looked at.
    for (const auto& [from, to] : {std::pair{"\\", ""}, {"</ br>", "\n"}, {"</ comma>", ","}, {"\"\"", "\""}}) {
        text = ReplaceAll(text, from, to);
    }
    // Whole numbers are tried first, since they would read as floats too.
    if (const std::optional<int> whole = ParseInt(BareNumber(text))) {
        return *whole;
    }
    if (const std::optional<float> number = ParseFloat(BareNumber(text))) {
        return *number;
    }
    return text;
}

std::vector<FrizoCSVReader::Row> ReadRows(const std::vector<std::string>& lines, std::string& firstColumn) {
    std::vector<FrizoCSVReader::Row> rows;
    const std::vector<std::string> columns = SplitFields(lines.empty() ? "" : lines.front());
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> fields = SplitFields(lines[line]);
        // This tests the raw field, so one that holds just a pair of quotes does not count as
        // empty.
        if (fields.front().empty()) {
            continue;
        }
        FrizoCSVReader::Row& row = rows.emplace_back();
        // A short line leaves its last columns out of the row, and fields beyond the header are
        // dropped.
        for (size_t i = 0; i < std::min(columns.size(), fields.size()); ++i) {
            row[columns[i]] = ReadValue(fields[i]);
        }
        // Set only once a row exists, so a text without rows leaves the previous name standing.
        firstColumn = columns.front();
    }
    return rows;
}

}  // namespace

std::vector<FrizoCSVReader::Row> FrizoCSVReader::Read(std::string_view data) {
    // A two-character line break leaves an empty line behind, which is skipped like any other.
    return ReadRows(Split(ReplaceAll(data, "\r", "\n"), '\n'), language);
}

std::vector<FrizoCSVReader::Row> FrizoCSVReader::Read(const std::vector<std::string>& lines) {
    return ReadRows(lines, code);
}

}  // namespace frizo
