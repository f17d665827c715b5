#pragma once

#include <string>

namespace platform {

// Puts a notification on the desktop through the session bus's notification service. False, and nothing shown, when
// there is no session bus or no such service on it.
bool ShowOnDesktop(const std::string& title, const std::string& text);

}  // namespace platform
