/*
 * Looks up the analytics name of a login platform in a fixed table.
 */
#include "game/server/login_platform.h"

#include "game/foundation/basics/enum_string_value.h"

namespace frizo {
namespace {

// The member None has no entry, so the table offers no name for it.
constexpr EnumStringValue<eLoginPlatform> kAnalyticsNames[] = {
    {eLoginPlatform::guest, "Guest"},
    {eLoginPlatform::google, "Google"},
    {eLoginPlatform::apple, "Apple"},
    {eLoginPlatform::facebook, "Facebook"},
};

}  // namespace

std::optional<std::string_view> GetStringValue(eLoginPlatform platform) {
    return FindStringValue(kAnalyticsNames, platform);
}

}  // namespace frizo
