#pragma once

#include <map>

#include "bake/files.h"

namespace bake {

// A line of a recipe: "word... name=value...: notes".
struct Statement {
    explicit Statement(const Line& line);

    // The option's value, which must be a number.
    double Number(std::string_view option, double fallback) const;
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    Line line;
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> options;
    std::string notes;
};

// The source of one sound: its "sound" or "music" line and the layers below it. See docs/content.md.
struct Recipe {
    const std::string& Name() const { return heading.words[1]; }
    bool IsMusic() const { return heading.words[0] == "music"; }
    // All that decides how it sounds.
    std::string Text() const;

    Statement heading;
    std::vector<Statement> layers;
};

std::vector<Recipe> ParseRecipes(const std::vector<Line>& lines);

// The pieces between the separators, trimmed, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);
// Fails at the line unless the whole text is a number.
double ParseNumber(std::string_view text, const Line& line);

}  // namespace bake
