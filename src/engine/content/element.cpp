/*
 * Looks up, changes and checks an element's attributes by a linear scan in stored order. Find is
 * the lookup that Require builds on. Failed checks end in Fail, which puts the element's source
 * position before the message.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/content/markup.h"

namespace engine {

const std::string* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) {
            return &attribute.value;
        }
    }
    return nullptr;
}

const std::string& Element::Require(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) {
        Fail(fmt::format("<{}> needs the attribute \"{}\"", tag, name));
    }
    return *value;
}

// Replacing keeps the attribute's place and a new one goes last, so names that come in through
// here stay unique.
void Element::Set(std::string_view name, std::string value) {
    for (Attribute& attribute : attributes) {
        if (attribute.name == name) {
            attribute.value = std::move(value);
            return;
        }
    }
    attributes.push_back({std::string(name), std::move(value)});
}

void Element::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(names, attribute.name) == names.end()) {
            Fail(fmt::format("<{}> has no attribute \"{}\"", tag, attribute.name));
        }
    }
}

void Element::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", where, message));
}

}  // namespace engine
