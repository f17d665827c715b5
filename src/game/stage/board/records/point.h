#pragma once

#include <array>
#include <compare>
#include <set>
#include <string>

#include "engine/data/json.h"

namespace frizo {

// The board always has this many columns and rows; a stage shapes it with holes.
inline constexpr int xCellCount = 11;
inline constexpr int yCellCount = 11;

// A place on the board: the column from the left and the row from the top.
struct Point {
    int x = 0;
    int y = 0;

    static const Point Zero;
    static const Point One;

    constexpr bool IsOnBoard() const { return x >= 0 && x < xCellCount && y >= 0 && y < yCellCount; }
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr auto operator<=>(const Point&) const = default;

    JSON_FIELDS(x, y)
};

inline constexpr Point Point::Zero{0, 0};
inline constexpr Point Point::One{1, 1};

inline constexpr Point kStepUp{0, -1};
inline constexpr Point kStepDown{0, 1};
inline constexpr Point kStepLeft{-1, 0};
inline constexpr Point kStepRight{1, 0};

// Every place, row by row from the top.
inline constexpr std::array<Point, xCellCount * yCellCount> kAllPoints = [] {
    std::array<Point, xCellCount * yCellCount> points;
    for (int index = 0; index < xCellCount * yCellCount; ++index) {
        points[index] = {index % xCellCount, index / xCellCount};
    }
    return points;
}();

// Cells that something has already dealt with, by their coordinates.
using CellSet = std::set<Point>;

// A value for each place on the board, stored column by column like the stage files.
template <class T>
struct BoardGrid {
    std::array<T, xCellCount * yCellCount> values{};

    T& operator[](Point at) { return values.at(at.x * yCellCount + at.y); }
    const T& operator[](Point at) const { return values.at(at.x * yCellCount + at.y); }
};

}  // namespace frizo
