#pragma once

#include <string>
#include <string_view>

#include "engine/text/strings.h"
#include "game/server/name_limits.h"

namespace engine {
class TextField;
}

namespace frizo {

// What a nickname may be: up to 16 letters and digits of the Latin alphabet, at least 3 of them to be sent, and no
// word of the filter table.
struct NicknameRule {
    static constexpr size_t kMaxLength = NameLimits::kLongestNickname;
    static constexpr size_t kMinLength = NameLimits::kShortestName;

    // The field refuses a character past the last silently, and any other it cannot take with a toast.
    static void Attach(engine::TextField& field);
    // Counts what shows, as the server does.
    static bool IsLongEnough(std::string_view name) { return engine::VisibleCharacterCount(name) >= kMinLength; }
    static bool IsClean(std::string_view name);
};

}  // namespace frizo
