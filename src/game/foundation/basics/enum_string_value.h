#pragma once

#include <optional>
#include <string_view>

namespace frizo {

// The text attached to one member of an enumeration. An enumeration that has such texts keeps a table of these and
// offers `GetStringValue(member)` on top of FindStringValue.
template <class Enum>
struct EnumStringValue {
    Enum member;
    std::string_view Value;
};

// Nothing for a member, or a number, that the table does not list.
template <class Table, class Enum>
constexpr std::optional<std::string_view> FindStringValue(const Table& table, Enum member) {
    for (const EnumStringValue<Enum>& row : table) {
        if (row.member == member) {
            return row.Value;
        }
    }
    return std::nullopt;
}

}  // namespace frizo
