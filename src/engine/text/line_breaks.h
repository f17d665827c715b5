#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Whether `next` belongs to the character before it, as an accent or a part of an emoji does.
bool ContinuesCharacter(char32_t previous, char32_t next);

struct BrokenLines {
    struct Line {
        size_t begin;
        size_t end;
        float width;
    };

    std::vector<Line> lines;
    bool splitWord = false;  // A word was wider than a line.
};

// Fills lines of at most `maxWidth` with one paragraph, given the width of each character.
// The spaces at a break belong to no line.
BrokenLines BreakLines(std::u32string_view paragraph, std::span<const float> widths, float maxWidth);

}  // namespace engine
