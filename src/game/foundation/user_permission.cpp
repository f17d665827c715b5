/*
 * Turns named options into switches that other code asks about: on/off flags, blocked ranges of
 * levels and stages, and blocked bundles. SetPermissions resets the flags and hands each option to
 * the setter that its name selects. The checks only read the stored result, and whatever is not
 * blocked is allowed.
 */
#include "game/foundation/user_permission.h"

#include <algorithm>
#include <limits>

#include "game/foundation/basics/lenient_parse.h"

namespace frizo {
namespace {

constexpr int kLargestInt = std::numeric_limits<int>::max();
constexpr int kLastOfAllLevels = 9998;
constexpr int kLastOfAllStages = kLargestInt - 1;

// "all" gives one range from 0 to lastOfAll. Otherwise each piece between commas is read by
// GetLevels, and malformed ones are dropped: "5,10~3,4~0" blocks 5 and 10 to 12.
std::vector<Range> ReadBlocked(std::string_view values, int lastOfAll) {
    if (EqualsIgnoringCase(values, "all")) {
        return {Range(0, lastOfAll)};
    }
    std::vector<Range> blocked;
    for (const std::string& piece : Split(values, ',')) {
        if (const std::optional<Range> range = UserPermission::GetLevels(piece)) {
            blocked.push_back(*range);
        }
    }
    return blocked;
}

bool IsOpen(const std::vector<Range>& blocked, int number) {
    return std::ranges::none_of(blocked, [number](const Range& range) { return range.IsIncluded(number); });
}

}  // namespace

REGISTER_COMPONENT(UserPermission);

bool UserPermission::Allows(Permission permission) {
    const Handle<UserPermission> switches = SceneInstance<UserPermission>();
    // A scene without this component allows everything.
    return !switches || switches->PermissionCheck(permission);
}

// Switches each flag on. The three kinds left out hold lists instead of flags, and those lists
// stay as they are.
void UserPermission::Reset() {
    for (const Permission kind : EnumValues<Permission>()) {
        if (kind != Permission::Bundles && kind != Permission::Level && kind != Permission::Stage) {
            boolean[ToLower(EnumName(kind))] = true;
        }
    }
}

void UserPermission::SetPermissions(const OrderedMap<std::string, std::string>& options) {
    // Has to come first: it creates the entries by which HasBoolean recognises a flag's name.
    Reset();
    for (const auto& [name, value] : options) {
        if (HasBoolean(name)) {
            // The number 1 allows and any other forbids; a value that does not parse leaves the
            // flag on.
            if (const std::optional<int> number = ParseInt(BareNumber(value))) {
                SetBooleanPermission(name, *number == 1);
            }
        } else if (Has(Permission::Level, name)) {
            SetLevelPermission(value);
        } else if (Has(Permission::Stage, name)) {
            SetStagePermission(value);
        } else if (Has(Permission::Bundles, name, true)) {
            // Bundles are the one kind whose option name carries the "aos_" prefix.
            SetBundles(value);
        }
    }
}

bool UserPermission::PermissionCheck(Permission permission) const {
    const auto found = boolean.find(ToLower(EnumName(permission)));
    // A kind without an entry counts as allowed, as do all kinds before the first Reset.
    return found == boolean.end() || found->second;
}

bool UserPermission::PermissionLevelCheck(int stageID) const {
    return IsOpen(levels, stageID);
}

bool UserPermission::PermissionStageCheck(int stageID) const {
    return IsOpen(Stages, stageID);
}

bool UserPermission::EnableBundles(std::string_view key) const {
    // The list names the bundles that are switched off, and is compared with case.
    return std::ranges::find(bundles, key) == bundles.end();
}

bool UserPermission::HasBoolean(std::string_view permission) const {
    return boolean.contains(ToLower(permission));
}

void UserPermission::SetBooleanPermission(std::string_view permission, bool flag) {
    // Without this check, operator[] would add an entry for an unknown name.
    if (HasBoolean(permission)) {
        boolean[ToLower(permission)] = flag;
    }
}

void UserPermission::SetLevelPermission(std::string_view values) {
    levels = ReadBlocked(values, kLastOfAllLevels);
}

void UserPermission::SetStagePermission(std::string_view values) {
    Stages = ReadBlocked(values, kLastOfAllStages);
}

void UserPermission::SetBundles(std::string_view values) {
    bundles = Split(values, ',');
}

// Reads "first~count", or a single number as a count of 1: "10~3" is 10 to 12, and "7" is 7 to 7.
// More than two parts, or a count below 1, give no range.
std::optional<Range> UserPermission::GetLevels(std::string_view values) {
    const std::vector<std::string> parts = Split(values, '~');
    const std::optional<int> first = ParseInt(BareNumber(parts[0]));
    const std::optional<int> count = parts.size() == 1 ? 1 : ParseInt(BareNumber(parts[1]));
    if (parts.size() > 2 || !first || !count || *count <= 0) {
        return std::nullopt;
    }
    // Added in 64 bits and then capped, since the sum can pass the largest int: 2147483000 with a
    // count of 1000 ends at 2147483647.
    return Range(*first, static_cast<int>(std::min<int64_t>(int64_t{*first} + *count - 1, kLargestInt)));
}

bool UserPermission::Has(Permission type, std::string_view permission, bool platform) {
    return EqualsIgnoringCase(permission, (platform ? "aos_" : "") + EnumName(type));
}

}  // namespace frizo
