#pragma once

#include <utility>

#include "engine/data/json.h"

namespace frizo {

// Two values under the names that tables and saved records use for them.
template <class T1, class T2>
struct Pair {
    T1 First{};
    T2 Second{};

    Pair() = default;
    Pair(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}

    Pair Clone() const { return *this; }
    bool operator==(const Pair&) const = default;

    JSON_FIELDS(First, Second)
};

// The whole numbers from First to Second, both included.
struct Range : Pair<int, int> {
    using Pair::Pair;

    bool IsIncluded(int num) const { return First <= num && num <= Second; }
};

}  // namespace frizo
