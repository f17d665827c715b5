#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Enums whose member names are data (sprite names, template names, attribute values), from one declaration:
//
//     NAMED_ENUM(eFruit, eFruit_APPLE, eFruit_PEAR = 5, eFruit_PLUM);
//     EnumName(eFruit_PLUM) == "eFruit_PLUM"
//
// Values must be plain decimal numbers. Inside a class write NESTED_ENUM; the _CLASS forms make an `enum class`.
#define NAMED_ENUM(Name, ...) ENGINE_DECLARE_ENUM(enum, inline, Name, __VA_ARGS__)
#define NAMED_ENUM_CLASS(Name, ...) ENGINE_DECLARE_ENUM(enum class, inline, Name, __VA_ARGS__)
#define NESTED_ENUM(Name, ...) ENGINE_DECLARE_ENUM(enum, friend, Name, __VA_ARGS__)
#define NESTED_ENUM_CLASS(Name, ...) ENGINE_DECLARE_ENUM(enum class, friend, Name, __VA_ARGS__)

#define ENGINE_DECLARE_ENUM(kind, linkage, Name, ...)                           \
    kind Name : int{__VA_ARGS__};                                               \
    [[maybe_unused]] linkage constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                                    \
    }                                                                           \
    static_assert(true)

namespace engine {

// The members of one enum, read from the text of its declaration.
class EnumTable {
  public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& Members() const { return members; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

  private:
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

// The member's full name; the number as text when no member has that value.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

// Takes the full name, or what follows its first underscore, in any case: "eFruit_PLUM", "PLUM" or "plum".
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf<E>().Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

}  // namespace engine
