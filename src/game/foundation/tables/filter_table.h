#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/foundation/tables/table_manager.h"

namespace frizo {

// The words, in lower case, that names and chat may not hold.
class FrizoFilterTable : public FrizoTableObject {
  public:
    static constexpr auto kFile = "word_filter.json";

    std::vector<std::string> filters;

    bool IsSafeString(std::string_view msg) const {
        const std::string lowered = ToLower(msg);
        return std::ranges::none_of(filters, [&lowered](const std::string& word) { return Contains(lowered, word); });
    }

    JSON_FIELDS(filters)
};

}  // namespace frizo
