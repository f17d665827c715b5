/*
 * Rebuilds an enum's names and values from its declaration text, numbering members as the language
 * does. Lookups take the first match, so of two members with one value the earlier gives the name.
 */
#include "engine/core/named_enum.h"

#include <algorithm>
#include <cctype>

#include "engine/core/parse.h"

namespace engine {
namespace {

bool EqualInAnyCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    std::string text(declaration);
    std::ranges::replace(text, ',', ';');
    std::ranges::replace(text, '=', ' ');
    // Without any semicolon SplitList would split at spaces, and a lone "A 5" would become two
    // members.
    text += ';';
    int next = 0;
    for (const std::string_view entry : SplitList(text)) {
        const auto words = SplitWords(entry);
        // "A = 5, B" gives 5 and 6. A value that isn't a plain number throws here.
        const int value = words.size() > 1 ? ParseInt(words[1]).value() : next;
        members.push_back({std::string(words[0]), value});
        next = value + 1;
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto member = std::ranges::find(members, value, &Member::value);
    return member == members.end() ? std::to_string(value) : member->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Member& member : members) {
        const std::string_view full = member.name;
        // Without an underscore, npos + 1 wraps to 0 and the full name is compared again.
        if (EqualInAnyCase(full, name) || EqualInAnyCase(full.substr(full.find('_') + 1), name)) {
            return member.value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
