#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace frizo {

// Reads comma-separated text whose first line names the columns. A line with an empty first field is skipped.
class FrizoCSVReader {
  public:
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value>;

    // The name of the first column of the last lines, and of the last whole text, that had a row.
    static inline std::string code;
    static inline std::string language;

    static std::vector<Row> Read(std::string_view data);
    static std::vector<Row> Read(const std::vector<std::string>& lines);
};

}  // namespace frizo
