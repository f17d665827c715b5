#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/foundation/basics/pair.h"

namespace frizo {

// The parameters of an analytics event, as in {{"Touch", 1}, {"Area", "World"}}.
using LogValue = std::variant<bool, int64_t, double, std::string>;
using LogPair = Pair<std::string, LogValue>;
using LogPairs = std::vector<LogPair>;

// The pairs, followed by those that describe the player (FrizoUserInfoManager::GetUserInfoForLog).
LogPairs WithUserInfo(LogPairs pairs = {});

}  // namespace frizo
