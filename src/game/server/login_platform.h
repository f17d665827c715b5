#pragma once

#include <functional>

#include "engine/core/named_enum.h"
#include "game/server/error_type.h"

namespace frizo {

// The members' names are what the login request sends.
NAMED_ENUM_CLASS(eLoginPlatform, None, guest, google, apple, facebook);

// The name that analytics events carry for the platform.
std::optional<std::string_view> GetStringValue(eLoginPlatform platform);

// How a sign-in, link or sign-out ended, and whether the account differs from the one before.
using LoginCallback = std::function<void(ErrorType code, bool accountChanged)>;

}  // namespace frizo
