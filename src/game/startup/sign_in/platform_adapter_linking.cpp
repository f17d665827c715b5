// Linking a guest's progress to a platform's account, and signing out: they come with the settings screen.
#include "game/startup/sign_in/platform_adapter.h"
#include "game/startup/sign_in/social_platform.h"

namespace frizo {

void FrizoPlatformAdapter::LinkWithPlatform(eLoginPlatform platformType, LoginCallback callback, bool /*isAppStart*/) {
    NotBuiltYet("FrizoPlatformAdapter::LinkWithPlatform");
    if (callback) {
        callback(SocialPlatform::FailureOf(platformType), false);
    }
}

void FrizoPlatformAdapter::LogOut(bool /*isAppStart*/, LoginCallback callback) {
    NotBuiltYet("FrizoPlatformAdapter::LogOut");
    if (callback) {
        callback(SocialPlatform::FailureOf(CurrentPlatform()), false);
    }
}

}  // namespace frizo
