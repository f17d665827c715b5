#include "game/startup/sign_in/social_platform.h"

namespace frizo {
namespace {

using enum ErrorType;
using enum UserPermission::Permission;

constexpr SocialPlatform kPlatforms[] = {
    {eLoginPlatform::google, GoogleLogin, GOOGLE_LOGIN_FAILED, GOOGLE_LOGIN_BLOCKED, "Google"},
    {eLoginPlatform::apple, AppleLogin, APPLE_LOGIN_FAILED, APPLE_LOGIN_BLOCKED, "Apple"},
    {eLoginPlatform::facebook, FaceBookLogin, FACEBOOK_LOGIN_FAILED, FACEBOOK_LOGIN_BLOCKED, "FaceBook"},
};

const SocialPlatform* Find(auto matches) {
    const SocialPlatform* const found = std::ranges::find_if(kPlatforms, matches);
    return found == std::end(kPlatforms) ? nullptr : found;
}

}  // namespace

ErrorType SocialPlatform::FailureOf(eLoginPlatform platform) {
    const SocialPlatform* const social = Of(platform);
    return social ? social->failed : ErrorType::REACHABILITY;
}

const SocialPlatform* SocialPlatform::Of(eLoginPlatform platform) {
    return Find([platform](const SocialPlatform& row) { return row.platform == platform; });
}

const SocialPlatform* SocialPlatform::Reporting(ErrorType code) {
    return Find([code](const SocialPlatform& row) { return row.failed == code || row.blocked == code; });
}

std::string SocialPlatform::TextKey(std::string_view ending) const {
    return fmt::format("Lobby_Settings_{}Sign_{}", nameInKeys, ending);
}

}  // namespace frizo
