#pragma once

#include "game/foundation/user_permission.h"
#include "game/server/login_platform.h"

namespace frizo {

// What sets Google, Apple and Facebook apart when a sign-in is refused or fails.
struct SocialPlatform {
    eLoginPlatform platform;
    UserPermission::Permission permission;
    ErrorType failed;
    ErrorType blocked;
    std::string_view nameInKeys;

    // Null for a guest or no platform.
    static const SocialPlatform* Of(eLoginPlatform platform);
    // Its failed code; a guest's sign-in fails for want of a network.
    static ErrorType FailureOf(eLoginPlatform platform);
    // The one whose failed or blocked code this is, if any.
    static const SocialPlatform* Reporting(ErrorType code);

    // The key of one of its out-game texts: TextKey("Failed_Title").
    std::string TextKey(std::string_view ending) const;
};

}  // namespace frizo
