#pragma once

#include <cstddef>

namespace frizo {

// How long the names and texts that players write may be, in characters. The game's fields stop there and the server
// refuses anything longer, so that every label that shows one is laid out for the longest.
struct NameLimits {
    static constexpr size_t kShortestName = 3;
    static constexpr size_t kLongestNickname = 16;
    static constexpr size_t kLongestTeamName = 30;
    static constexpr size_t kLongestTeamDescription = 200;
    static constexpr size_t kLongestChatMessage = 200;
};

}  // namespace frizo
