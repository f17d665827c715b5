#pragma once

#include <string>
#include <string_view>

#include "engine/text/strings.h"

namespace frizo {

// Drops the white space and the plus sign that people, and other programs, put around a number, so that the engine's
// strict parsers take it: ParseInt(BareNumber(" +5 ")).
inline std::string BareNumber(std::string_view text) {
    const std::string trimmed = engine::Trim(text);
    return trimmed.starts_with('+') && !trimmed.starts_with("+-") ? trimmed.substr(1) : trimmed;
}

}  // namespace frizo
